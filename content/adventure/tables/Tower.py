"""The floors of the tower."""

import battlefields
import enemies
import items

_FLOORS = 220
_FIRST_STRENGTH = 10
_PRIZE_EVERY = 5
_PRIZES = ((items.HEROIC_SCROLL, 2), (items.DIAMOND, 50), (items.star_chip(5), 10), (items.star_chip(4), 30))


def rows():
    """Monsters and heroes take turns, and every fifth floor has a third reward."""
    for floor in range(1, _FLOORS + 1):
        strength = _FIRST_STRENGTH + floor // 2
        foes = enemies.rivals(strength) if floor % 2 else enemies.monsters(strength)
        prize, count = _PRIZES[floor // _PRIZE_EVERY % len(_PRIZES)] if floor % _PRIZE_EVERY == 0 else (0, 0)
        yield {"ID": floor, "Level": floor, "Power": foes.power, "EnemyGroupId": foes.id, "Gold": 4000 + 1000 * floor,
               "Stone": 20 + 4 * floor, "ItemId": prize, "Number": count, "MapId": battlefields.TOWER}
