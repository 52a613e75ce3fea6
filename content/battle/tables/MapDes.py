"""The battle scenes."""

import battlefields as fields

# The painting, the music and how dark the fighters' shadows are.
_SCENES = {
    fields.MEADOW: ("meadow", "battle", 0.4),
    fields.FOREST: ("forest", "battle", 0.35),
    fields.DESERT: ("desert", "battle", 0.45),
    fields.SNOW: ("snow", "battle", 0.3),
    fields.VOLCANO: ("volcano", "battle", 0.5),
    fields.SWAMP: ("swamp", "battle", 0.35),
    fields.RUINS: ("ruins", "battle", 0.4),
    fields.DUNGEON: ("dungeon", "battle", 0.5),
    fields.TOWER: ("tower", "battle", 0.4),
    fields.LAIR: ("volcano", "boss", 0.5),
    fields.ARENA: ("arena", "battle", 0.4),
}


def rows():
    """One painting serves both levels of detail."""
    for key, (painting, music, shadow) in _SCENES.items():
        back, fore = (f"Assets/ArtRes/Map/{layer}_{painting}.jpg" for layer in ("battle", "fore"))
        yield {"ID": key, "FightMap": back, "FightMapHD": back, "ForeFightMap": fore, "ForeFightMapHD": fore,
               "ShadowAlpha": shadow, "Music": f"bgm_{music}"}
