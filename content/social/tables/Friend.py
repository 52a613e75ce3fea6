"""The bosses that a search finds: one for every ten player levels."""

import battlefields
import enemies
import items

FIRST_LEVEL, BAND, BANDS = 25, 10, 10
FIELDS = (battlefields.LAIR, battlefields.SWAMP, battlefields.RUINS)


def rows():
    """Groups of a strength that is a multiple of ten have a boss in their first place."""
    return [{"ID": band + 1, "Type": 1,
             "LvMin": FIRST_LEVEL + band * BAND, "LvMax": FIRST_LEVEL + (band + 1) * BAND - 1,
             "EnemyGroupId": enemies.monsters(20 + band * BAND).id, "MapId": FIELDS[band % len(FIELDS)],
             "Item": [{"ItemId": items.DIAMOND, "Num": 50 + 10 * band}]} for band in range(BANDS)]
