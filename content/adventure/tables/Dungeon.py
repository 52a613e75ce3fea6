"""The floors of the dungeon: twenty for each of the five facilities."""

import battlefields
import enemies

_FLOORS = 20
_FIRST_STRENGTH = 10
_BATTLEFIELDS = (battlefields.DUNGEON, battlefields.DUNGEON, battlefields.RUINS, battlefields.VOLCANO,
                 battlefields.LAIR)


def rows():
    """Group is the enemy group from which the floor's enemies are taken."""
    for index in range(len(_BATTLEFIELDS) * _FLOORS):
        facility, floor = divmod(index, _FLOORS)
        yield {"ID": index + 1, "Facility": facility + 1, "Floor": floor + 1, "Map": _BATTLEFIELDS[facility],
               "Group": enemies.monsters(_FIRST_STRENGTH + index).id}
