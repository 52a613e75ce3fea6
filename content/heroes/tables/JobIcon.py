"""The badges of the careers."""

import roster


def rows():
    """One row per career."""
    return [{"ID": career, "JobIconPath": f"Badges/career_{career}"} for career in roster.CAREERS]
