"""The names and descriptions of skills."""

import skill_book
from phrase import tsv


def generate(out):
    """Writes them under the ids that the skill table gives."""
    entries = list(skill_book.entries())
    names = [(entry.row["Name"], entry.name) for entry in entries]
    notes = [(entry.row["Note"], entry.note) for entry in entries]
    out("texts/skills.tsv", tsv(names + notes))
