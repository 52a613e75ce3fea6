"""Everything that the player can own. The texts of the props are in texts/props.tsv."""

import gear
import heroes
import items
import roster
from items import BLUE, GREEN, ORANGE, PURPLE, RED

_STACK = 999_999_999

# Icon, quality and selling price; what has no price cannot be sold.
_PROPS = {
    items.GOLD: ("gold", BLUE, 0),
    items.DIAMOND: ("diamond", PURPLE, 0),
    items.ARENA_TICKET: ("arena_ticket", BLUE, 500),
    items.WHEEL_COIN: ("wheel_coin", BLUE, 1000),
    items.ROYAL_WHEEL_COIN: ("royal_wheel_coin", ORANGE, 0),
    items.EXP_STONE: ("exp_stone", GREEN, 0),
    items.GRADE_STONE: ("grade_stone", BLUE, 0),
    items.BASIC_SCROLL: ("basic_scroll", GREEN, 1000),
    items.HEROIC_SCROLL: ("heroic_scroll", ORANGE, 0),
    items.PROPHET_ORB: ("prophet_orb", RED, 0),
    items.BLESSING: ("blessing", ORANGE, 0),
    items.MAGIC_DUST: ("magic_dust", BLUE, 20),
    items.SOUL_SHARD: ("soul_shard", PURPLE, 0),
    items.HEART: ("heart", GREEN, 0),
    items.PLAYER_EXP: ("player_exp", GREEN, 0),
    items.GUILD_COIN: ("guild_coin", PURPLE, 0),
    items.TASK_SCROLL: ("task_scroll", BLUE, 800),
    items.ELITE_TASK_SCROLL: ("elite_task_scroll", ORANGE, 4000),
    items.EXPEDITION_MEDAL: ("expedition_medal", PURPLE, 0),
    items.LUCKY_CLOVER: ("lucky_clover", ORANGE, 0),
    items.STAMINA: ("stamina", BLUE, 0),
    items.FESTIVAL_LANTERN: ("festival_lantern", PURPLE, 0),
    items.VIP_EXP: ("vip_exp", RED, 0),
    items.PET_FOOD: ("pet_food", GREEN, 10),
    items.PET_GEM: ("pet_gem", PURPLE, 0),
    items.HEALTH_POTION: ("health_potion", GREEN, 0),
    items.POWER_POTION: ("power_potion", BLUE, 0),
    items.SWIFT_POTION: ("swift_potion", PURPLE, 0),
}

# Icon, quality, class and the class's two values.
_USABLES = {
    items.GOLD_POUCH: ("gold_pouch", GREEN, items.PACK, items.GOLD, 50000),
    items.STONE_CRATE: ("stone_crate", BLUE, items.PACK, items.EXP_STONE, 10000),
    items.DIAMOND_PURSE: ("diamond_purse", ORANGE, items.PACK, items.DIAMOND, 100),
    items.GEAR_CHEST: ("gear_chest", PURPLE, items.CHEST, items.EQUIPMENT, PURPLE),
    items.RELIC_CHEST: ("relic_chest", RED, items.CHEST, items.ARTIFACT, ORANGE),
}

_CHIPS_PER_HERO = {1: 5, 2: 10, 3: 20, 4: 30, 5: 50}
_CHIPS_PER_ARTIFACT = {PURPLE: 30, ORANGE: 50}


def _item(item, bag, icon, quality, **columns):
    description = items.description_id(item)
    return {"ID": item, "Name": items.name_id(item), "Explain1": description, "Explain2": description, "Icon": icon,
            "Quality": quality, "Superposition": _STACK, "Type": bag, **columns}


def _props():
    for item, (icon, quality, price) in _PROPS.items():
        yield _item(item, items.PROP, f"Items/{icon}", quality, Price=price)
    for item, (icon, quality, kind, first, second) in _USABLES.items():
        yield _item(item, items.PROP, f"Items/{icon}", quality, ClassID=kind, ClassValue1=first, ClassValue2=second)


def _hero_chip(item, icon, star, **columns):
    return _item(item, items.CHIP, icon, items.QUALITIES[star - 1], ClassID=items.HERO_CHIP, StarNum=star,
                 Number=_CHIPS_PER_HERO[star], **columns)


def _chips():
    for star in _CHIPS_PER_HERO:
        yield _hero_chip(items.star_chip(star), f"Items/chip_{star}", star)
    for camp in roster.CAMPS:
        for star in items.CAMP_CHIP_STARS:
            yield _hero_chip(items.camp_chip(camp, star), f"Items/camp_chip_{camp}_{star}", star, Group=camp)
    for quality, number in _CHIPS_PER_ARTIFACT.items():
        yield _item(items.artifact_chip(quality), items.CHIP, f"Items/artifact_chip_{quality}", quality,
                    ClassID=items.ARTIFACT_CHIP, ClassValue1=quality, Number=number)
    for hero in roster.HEROES:
        yield _hero_chip(items.hero_chip(hero.key), hero.portrait, 5, Group=hero.camp,
                         HeroId=heroes.hero_id(hero.key, 5))


def _wearables():
    for slot, kind in gear.SLOTS.items():
        for tier in gear.TIERS:
            yield _item(items.equipment(slot, tier.number), items.EQUIPMENT, f"Equipment/{tier.key}_{kind.key}",
                        tier.quality, StarNum=tier.stars, Price=50 * 2 ** tier.number)
    for career, weapon in gear.CAREER_WEAPONS.items():
        yield _item(items.career_weapon(career), items.EQUIPMENT, f"Equipment/{weapon.key}", RED, StarNum=6,
                    Price=300000)
    for artifact in gear.ARTIFACTS:
        for level in artifact.levels:
            yield _item(artifact.item_id(level), items.ARTIFACT, f"Artifacts/{artifact.key}", artifact.quality,
                        StarNum=level, Price=2000 * artifact.quality * level)


def rows():
    """In the order of their ids."""
    return [*_props(), *_chips(), *_wearables()]
