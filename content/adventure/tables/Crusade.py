"""The fifteen nodes of the expedition."""

import battlefields
import items

_NODES_PER_BOX = 3

# For each stretch of three nodes: where it is fought, and the rare thing in its box.
_STRETCHES = (
    (battlefields.MEADOW, items.BASIC_SCROLL, 3),
    (battlefields.FOREST, items.GRADE_STONE, 200),
    (battlefields.SWAMP, items.star_chip(4), 30),
    (battlefields.SNOW, items.HEROIC_SCROLL, 2),
    (battlefields.VOLCANO, items.star_chip(5), 25),
)


def rows():
    """One line serves every player level."""
    for index in range(len(_STRETCHES) * _NODES_PER_BOX):
        node = index + 1
        battlefield, prize, count = _STRETCHES[index // _NODES_PER_BOX]
        box = {"BoxDrop1": items.EXPEDITION_MEDAL, "BoxNum1": 40 * node, "BoxDrop2": prize, "BoxNum2": count}
        yield {"ID": node, "LvMin": 1, "LvMax": 999, "Reward1": items.GOLD, "Num1": 10000 * node,
               "Reward2": items.EXPEDITION_MEDAL, "Num2": 20 + 10 * node, "Map": battlefield,
               **(box if node % _NODES_PER_BOX == 0 else {})}
