"""The sign-in rewards: two cycles of thirty days, in lines of five that each end on something special."""

import items

CYCLES = 2
EVERYDAY = [
    (items.GOLD_POUCH, 2), (items.DIAMOND, 30), (items.GRADE_STONE, 80), (items.BASIC_SCROLL, 3),
    (items.STONE_CRATE, 2), (items.WHEEL_COIN, 2), (items.ARENA_TICKET, 3),
]
SPECIAL = [
    (items.HEROIC_SCROLL, 1), (items.star_chip(4), 30), (items.GEAR_CHEST, 1), (items.PROPHET_ORB, 1),
    (items.DIAMOND, 300), (items.star_chip(5), 50),
]


def _reward(day):
    if day % 5 == 0:
        return SPECIAL[(day // 5 - 1) % len(SPECIAL)]
    return EVERYDAY[(day - 1) % len(EVERYDAY)]


def rows():
    """One row per day, from 1."""
    return [dict(zip(("ID", "ItemId", "Number"), (day, *_reward(day)))) for day in range(1, 30 * CYCLES + 1)]
