"""The three buffs that the skill harness puts into its reports."""

import buffs


def rows():
    """Copies of ordinary buffs, under the ids that the harness uses."""
    for key, buff in ((1381, buffs.MIGHT), (1349, buffs.BURN), (1347, buffs.SILENCE)):
        yield buff.row() | {"ID": key}
