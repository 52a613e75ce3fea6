"""The badges of the careers."""

import roster


def rows():
    """One row per career."""
    return [{"ID": career, "JobIconPath": f"Assets/ArtRes/UI/Badges/career_{career}.png"}
            for career in roster.CAREERS]
