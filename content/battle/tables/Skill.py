"""The skills of heroes, monsters and pets."""

import skill_book


def rows():
    """One row per skill and level."""
    return (entry.row for entry in skill_book.entries())
