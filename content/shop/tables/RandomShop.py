"""What the market and the shops can offer. A key is the shop kind times 100000 plus a running number."""

import items
import roster
from items import DIAMOND, GOLD

MARKET, HERO, WHEEL, EXPEDITION, GUILD, ACTIVITY = 1, 2, 3, 4, 6, 7
# The client shows the activity shop's goods from this running number on in its second tab.
MONTHLY = 500

# Goods are (item, count, price), or with a fourth number when they can be bought more than once.
MARKET_FOR_GOLD = [
    (items.EXP_STONE, 20000, 30000), (items.GRADE_STONE, 100, 50000), (items.BASIC_SCROLL, 2, 40000),
    (items.ARENA_TICKET, 3, 60000), (items.star_chip(3), 20, 80000), (items.WHEEL_COIN, 1, 45000),
    *((items.equipment(slot, 3), 1, 18000) for slot in items.SLOTS),
]
MARKET_FOR_DIAMONDS = [
    (items.HEROIC_SCROLL, 1, 125), (items.star_chip(4), 30, 300), (items.star_chip(5), 10, 450),
    (items.MAGIC_DUST, 200, 80), (items.TASK_SCROLL, 2, 30), (items.PROPHET_ORB, 1, 400), (items.PET_FOOD, 200, 60),
    *((items.equipment(slot, 7), 1, 260) for slot in items.SLOTS),
]
HERO_GOODS = [
    (items.GRADE_STONE, 200, 40, 5), (items.star_chip(4), 30, 120, 2), (items.star_chip(5), 50, 1500),
    *((items.hero_chip(hero.key), 10, 400) for hero in roster.HEROES),
]
WHEEL_GOODS = [
    (items.ROYAL_WHEEL_COIN, 1, 60), (items.HEROIC_SCROLL, 1, 100), (items.PROPHET_ORB, 1, 300),
    (items.GEAR_CHEST, 1, 150), (items.RELIC_CHEST, 1, 400), (items.PET_GEM, 20, 90),
    *((items.camp_chip(camp, 5), 10, 350) for camp in range(1, 7)),
]
EXPEDITION_GOODS = [
    (items.star_chip(4), 30, 150, 3), (items.star_chip(5), 10, 400, 3),
    *((items.artifact_chip(quality), 10, quality * 60) for quality in items.ARTIFACT_CHIP_QUALITIES),
    *((items.equipment(slot, tier), 1, tier * 45) for tier in (8, 9) for slot in items.SLOTS),
]
GUILD_GOODS = [
    *((items.camp_chip(camp, 4), 30, 200) for camp in range(1, 7)),
    *((items.equipment(slot, tier), 1, tier * 50) for tier in (7, 10) for slot in items.SLOTS),
]
ACTIVITY_GOODS = [
    (items.GOLD_POUCH, 5, 10, 10), (items.STONE_CRATE, 5, 10, 10), (items.ARENA_TICKET, 5, 15, 5),
    (items.WHEEL_COIN, 5, 20, 5), (items.HEROIC_SCROLL, 1, 25, 5), (items.ELITE_TASK_SCROLL, 1, 25, 3),
    (items.GEAR_CHEST, 1, 40, 2), (items.PROPHET_ORB, 1, 80),
]
MONTHLY_GOODS = [
    (items.star_chip(5), 50, 300), (items.RELIC_CHEST, 1, 200),
    *((items.career_weapon(career), 1, 450) for career in range(1, 5)),
]

# The shop, the running number that a list starts after, its currency and its goods.
LISTS = [
    (MARKET, 0, GOLD, MARKET_FOR_GOLD),
    (MARKET, 100, DIAMOND, MARKET_FOR_DIAMONDS),
    (HERO, 0, items.SOUL_SHARD, HERO_GOODS),
    (WHEEL, 0, items.LUCKY_CLOVER, WHEEL_GOODS),
    (EXPEDITION, 0, items.EXPEDITION_MEDAL, EXPEDITION_GOODS),
    (GUILD, 0, items.GUILD_COIN, GUILD_GOODS),
    (ACTIVITY, 0, items.FESTIVAL_LANTERN, ACTIVITY_GOODS),
    (ACTIVITY, MONTHLY, items.FESTIVAL_LANTERN, MONTHLY_GOODS),
]


def _row(key, shop, currency, item, count, price, limit=1):
    return {"ID": key, "Type": shop, "ItemID": item, "Bundle": count, "Currency": currency, "Price": price,
            "BuyNumber": limit}


def rows():
    """One row per goods."""
    return [_row(shop * 100000 + number, shop, currency, *goods)
            for shop, start, currency, listed in LISTS for number, goods in enumerate(listed, start + 1)]
