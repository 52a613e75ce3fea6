"""Who is in the game: the camps, the careers and every figure that has a model and a portrait.

The tables take their names and paths from here, and the figure kit builds one model per entry.
"""

from dataclasses import dataclass

HUMAN, UNDEAD, MACHINE, BEAST, ANGEL, DEMON = range(1, 7)
WARRIOR, RANGER, SWORDSMAN, MAGE = range(1, 5)

CAMPS = {HUMAN: "Human", UNDEAD: "Undead", MACHINE: "Machine", BEAST: "Beast", ANGEL: "Angel", DEMON: "Demon"}
CAREERS = {WARRIOR: "Warrior", RANGER: "Ranger", SWORDSMAN: "Swordsman", MAGE: "Mage"}

_FOLDERS = {"hero": "Hero", "monster": "Monster", "boss": "Monster", "pet": "Pet", "merchant": "Npc"}


@dataclass(frozen=True)
class Figure:
    """One model with its portrait. `kind` is hero, monster, boss, pet or merchant."""

    kind: str
    key: str
    name: str
    camp: int
    career: int
    look: str

    @property
    def prefab(self):
        """The model's template, below "Assets/" and without its ending, as the tables' Prefab columns hold it."""
        return f"Prefabs/{_FOLDERS[self.kind]}/{self.key}"

    @property
    def portrait(self):
        """The name of the 128 x 128 bust sprite."""
        return f"Heads/{self.key}"

    @property
    def weapon(self):
        """The template of a hero's awakened weapon, for the Weapon column of high stars; others have none."""
        return f"Prefabs/Weapon/{self.key}" if self.kind == "hero" else ""

    @property
    def skin(self):
        """The template of a hero's regalia, for the Skin column of the highest stars; others have none."""
        return f"Prefabs/Skin/{self.key}" if self.kind == "hero" else ""

    @property
    def melee(self):
        """Whether the figure runs up to its target; the others shoot or cast from their place."""
        return self.career in (WARRIOR, SWORDSMAN)


def _figures(kind, *rows):
    return [Figure(kind, *row) for row in rows]


HEROES = _figures(
    "hero",
    ("aldric", "Sir Aldric", HUMAN, WARRIOR, "plumed knight; hammer blows behind a shield"),
    ("wren", "Wren Swiftbow", HUMAN, RANGER, "forester in a feathered cap; quick arrows"),
    ("rowan", "Captain Rowan", HUMAN, SWORDSMAN, "red-haired duellist; sabre flurries"),
    ("orrin", "Orrin the Wise", HUMAN, MAGE, "white-bearded wizard; fireballs"),
    ("morgrim", "Ashen Warden", UNDEAD, WARRIOR, "skeleton in a horned helm; axe and tombstone shield"),
    ("vesper", "Vesper Hollow", UNDEAD, RANGER, "hooded skull; poisoned arrows"),
    ("sable", "Count Sable", UNDEAD, SWORDSMAN, "pale vampire; life-draining rapier"),
    ("nyx", "Frost Lich Nyx", UNDEAD, MAGE, "crowned lich; freezing spells"),
    ("bulwark", "Bulwark IX", MACHINE, WARRIOR, "boiler-bellied automaton; stunning steam hammer"),
    ("sprocket", "Sprocket", MACHINE, RANGER, "one-eyed robot; hand cannon"),
    ("volt", "Volt Edge", MACHINE, SWORDSMAN, "visored android; twin energy blades"),
    ("dynamo", "Doctor Dynamo", MACHINE, MAGE, "bulb-headed inventor; chain lightning"),
    ("bruno", "Bruno Ironhorn", BEAST, WARRIOR, "bull chieftain; earth-shaking axe"),
    ("fenna", "Fenna Redtail", BEAST, RANGER, "fox huntress; bleeding shots"),
    ("kiba", "Kiba Moonfang", BEAST, SWORDSMAN, "grey wolf; twin blades"),
    ("hoot", "Elder Hoot", BEAST, MAGE, "antlered owl druid; healing and petrifying vines"),
    ("aurelia", "Aurelia Dawnshield", ANGEL, WARRIOR, "paladin in a winged helm; mace and sun shield"),
    ("cael", "Cael Starshot", ANGEL, RANGER, "curly cherub; arrows of light"),
    ("seraph", "Seraph Lumen", ANGEL, SWORDSMAN, "silver-haired archangel; sword of judgement"),
    ("elowen", "Saint Elowen", ANGEL, MAGE, "veiled priestess with a lantern; heals and revives"),
    ("gorath", "Gorath the Brute", DEMON, WARRIOR, "huge-horned fiend; spiked club"),
    ("zix", "Zix Emberwing", DEMON, RANGER, "grinning imp; burning arrows"),
    ("kain", "Kain Hellblade", DEMON, SWORDSMAN, "dark prince; flaming greatsword"),
    ("lilith", "Lilith Nightsong", DEMON, MAGE, "ram-horned sorceress; silencing curses"),
)

MONSTERS = _figures(
    "monster",
    ("slime", "Bog Slime", BEAST, WARRIOR, "green blob with a sprout; body slams"),
    ("goblin", "Goblin Raider", BEAST, SWORDSMAN, "big-eared thief; dagger"),
    ("shroom", "Sporeling", BEAST, MAGE, "walking toadstool; poison spores"),
    ("skeleton", "Rattlebones", UNDEAD, RANGER, "bare skeleton; crooked bow"),
    ("wisp", "Grave Wisp", UNDEAD, MAGE, "floating ghost; chilling wail"),
    ("drone", "Scrap Drone", MACHINE, RANGER, "hovering eye; bolts"),
    ("bat", "Cinder Bat", DEMON, SWORDSMAN, "round bat; diving bites"),
    ("bandit", "Road Bandit", HUMAN, WARRIOR, "masked robber; cudgel"),
) + _figures(
    "boss",
    ("golem", "Ancient Colossus", MACHINE, WARRIOR, "mossy stone giant; crushing fists"),
    ("dragon", "Emberlord Vyrax", DEMON, MAGE, "red dragon; fire breath"),
    ("reaper", "The Pale King", UNDEAD, SWORDSMAN, "crowned reaper; sweeping scythe"),
)

PETS = _figures(
    "pet",
    ("ember", "Ember", DEMON, MAGE, "dragon whelp; burns"),
    ("frost", "Frost", BEAST, MAGE, "snow cub; freezes"),
    ("sprout", "Sprout", BEAST, MAGE, "antlered leaf spirit; heals"),
    ("zap", "Zap", MACHINE, MAGE, "thunder chick; stuns"),
    ("glim", "Glim", ANGEL, MAGE, "lantern moth; blesses"),
)

MERCHANTS = _figures(
    "merchant",
    ("base", "Pedlar Pip", HUMAN, MAGE, "straw hat and a bundle"),
    ("normal", "Trader Tamsin", BEAST, MAGE, "cat in a fez with a heavy pack"),
    ("high", "Magnate Midas", HUMAN, MAGE, "jewelled turban and a sack of gold"),
)

FIGURES = HEROES + MONSTERS + PETS + MERCHANTS
BY_KEY = {figure.key: figure for figure in FIGURES}
