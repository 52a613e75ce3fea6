"""What can lie in each slot of the two lucky wheels. A key is wheel * 1000 + slot * 10 + a running number."""

import items

UNLIMITED = 99999
ONCE = 1

# For each slot: its chance weight, how often it can be won between renewals, and the (item, count) it may hold.
COMMON = [
    (24, UNLIMITED, [(items.GOLD, 20000), (items.GOLD, 35000)]),
    (8, ONCE, [(items.star_chip(4), 30), (items.camp_chip(1, 4), 30), (items.camp_chip(4, 4), 30)]),
    (20, UNLIMITED, [(items.EXP_STONE, 10000), (items.EXP_STONE, 18000)]),
    (10, UNLIMITED, [(items.equipment(slot, 5), 1) for slot in items.SLOTS]),
    (16, UNLIMITED, [(items.GRADE_STONE, 40), (items.MAGIC_DUST, 60)]),
    (2, ONCE, [(items.star_chip(5), 50), (items.PROPHET_ORB, 2)]),
    (12, UNLIMITED, [(items.BASIC_SCROLL, 2), (items.TASK_SCROLL, 1)]),
    (8, UNLIMITED, [(items.ARENA_TICKET, 2), (items.PET_FOOD, 80)]),
]
ROYAL = [
    (24, UNLIMITED, [(items.GOLD, 300000), (items.GOLD, 500000)]),
    (4, ONCE, [(items.camp_chip(camp, 5), 50) for camp in range(1, 7)]),
    (20, UNLIMITED, [(items.GRADE_STONE, 500), (items.MAGIC_DUST, 600)]),
    (10, UNLIMITED, [(items.equipment(slot, 9), 1) for slot in items.SLOTS]),
    (16, UNLIMITED, [(items.HEROIC_SCROLL, 2), (items.ELITE_TASK_SCROLL, 2)]),
    (4, ONCE, [(items.artifact(camp, greater=True), 1) for camp in range(1, 7)]),
    (14, UNLIMITED, [(items.PET_GEM, 30), (items.GEAR_CHEST, 1)]),
    (8, UNLIMITED, [(items.PROPHET_ORB, 1), (items.RELIC_CHEST, 1)]),
]


def rows():
    """One row per prize."""
    return [{"ID": wheel * 1000 + slot * 10 + number, "Type": wheel, "Position": slot, "ItemId": item, "Num": count,
             "Probability": weight, "BuyNumber": limit}
            for wheel, slots in enumerate((COMMON, ROYAL), 1)
            for slot, (weight, limit, prizes) in enumerate(slots, 1)
            for number, (item, count) in enumerate(prizes)]
