"""The stages of the three activity challenges: gold, experience and hero chips."""

import battlefields
import enemies
import items

_LEVELS = (1, 20, 30, 45, 60, 75, 90, 105)

# The battlefield, and the two rewards of the first stage.
_KINDS = {
    1: (battlefields.DESERT, (items.GOLD, 20000), (0, 0)),
    2: (battlefields.FOREST, (items.EXP_STONE, 8000), (items.GRADE_STONE, 30)),
    3: (battlefields.RUINS, (items.star_chip(3), 10), (items.star_chip(4), 3)),
}


def rows():
    """Rewards grow with the stage's number."""
    for kind, (battlefield, first, second) in _KINDS.items():
        for number, level in enumerate(_LEVELS, 1):
            foes = enemies.monsters(level + kind)
            yield {"ID": kind * 100 + number, "Type": kind, "Lv": level, "Power": foes.power, "EnemyGroupId": foes.id,
                   "ItemId1": first[0], "Num1": first[1] * number, "ItemId2": second[0], "Num2": second[1] * number,
                   "MapId": battlefield}
