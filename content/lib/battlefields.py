"""The keys of the battle scenes, for the tables that say where a fight takes place."""

MEADOW, FOREST, DESERT, SNOW, VOLCANO, SWAMP, RUINS, DUNGEON, TOWER, LAIR = range(1, 11)

# The client knows this one, and falls back to it.
ARENA = 9999999
