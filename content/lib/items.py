"""Item ids by name, and how the ids of chips, equipment, artifacts and crystals are put together.

The client itself knows the ids 1 to 14, 16 to 18, 21, 24, 25 and 2001 to 2005.
"""

import heroes

WHITE, GREEN, BLUE, PURPLE, ORANGE, RED = QUALITIES = range(1, 7)

# The Type column: the bag that holds an item.
PROP, EQUIPMENT, ARTIFACT, CHIP = range(1, 5)

# The ClassID column. Using a pack gives ClassValue2 of the item ClassValue1. Using a chest gives one item at random
# of the bag ClassValue1 and the quality ClassValue2; an artifact chip gives one of the quality ClassValue1.
PACK, CHEST, HERO_CHIP, ARTIFACT_CHIP = 33, 34, 2001, 2002

GOLD = 1
DIAMOND = 2
ARENA_TICKET = 3
WHEEL_COIN = 4
ROYAL_WHEEL_COIN = 5
EXP_STONE = 6
GRADE_STONE = 7
BASIC_SCROLL = 8
HEROIC_SCROLL = 9
PROPHET_ORB = 10
BLESSING = 11
MAGIC_DUST = 12
SOUL_SHARD = 13
HEART = 14
PLAYER_EXP = 15
GUILD_COIN = 16
TASK_SCROLL = 17
ELITE_TASK_SCROLL = 18
EXPEDITION_MEDAL = 19
LUCKY_CLOVER = 20
STAMINA = 21
FESTIVAL_LANTERN = 22
VIP_EXP = 23
PET_FOOD = 24
PET_GEM = 25
HEALTH_POTION = 26
POWER_POTION = 27
SWIFT_POTION = 28
GOLD_POUCH = 31
STONE_CRATE = 32
DIAMOND_PURSE = 33
GEAR_CHEST = 34
RELIC_CHEST = 35
VIGOUR_BOOST = 41
MIGHT_BOOST = 42
GUARD_BOOST = 43

WEAPON, ARMOR, ACCESSORY, SHOES = SLOTS = range(1, 5)
ARTIFACT_SLOT = 5
TIERS = range(1, 13)
CAMP_CHIP_STARS = (4, 5)
ARTIFACT_CHIP_QUALITIES = (PURPLE, ORANGE)


def star_chip(star):
    """Chips of a random hero of 1 to 5 stars."""
    return 2000 + star


def camp_chip(camp, star):
    """Chips of a random hero of one camp, of 4 or 5 stars."""
    return 2100 + camp * 10 + star


def artifact_chip(quality):
    """Chips of a random purple or orange artifact."""
    return 2900 + quality


def hero_chip(key):
    """Chips of one five-star hero."""
    return 3000 + heroes.number(key)


def equipment(slot, tier):
    """A piece of one of the twelve tiers, two to a quality. Each is fused from the tier below."""
    return 4000 + slot * 100 + tier


def career_weapon(career):
    """The red weapon that has a bonus for one career."""
    return 4500 + career


def artifact(camp, greater=False, level=1):
    """A camp's lesser (purple, 3 levels) or greater (orange, 6 levels) artifact."""
    return 5000 + camp * 100 + greater * 10 + level


def crystal(kind, level):
    """A crystal of kind 1 to 4 and level 1 to 18. Crystals are no items, but the details tip needs the ids apart."""
    return 20000 + kind * 100 + level


def name_id(item):
    """The text id of an item's name."""
    return 100000 + item


def description_id(item):
    """The text id of an item's description."""
    return 110000 + item
