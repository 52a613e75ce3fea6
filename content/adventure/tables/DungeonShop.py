"""The dungeon's drugs (rows 1 to 6), and what its three merchants offer."""

import items
from items import DIAMOND, GOLD

_GOODS, _DRUG = 1, 2

# The item, its icon, and the share of an attribute that one of it gives.
_DRUGS = (
    (items.HEALTH_POTION, "Items/health_potion", 0.5),
    (items.POWER_POTION, "Items/power_potion", 0.5),
    (items.SWIFT_POTION, "Items/swift_potion", 0.5),
    (items.VIGOUR_BOOST, "Icons/health", 0.02),
    (items.MIGHT_BOOST, "Icons/sword", 0.015),
    (items.GUARD_BOOST, "Icons/armor", 0.03),
)

# By merchant: the item, its count, the money and the price.
_OFFERS = {
    1: ((items.GRADE_STONE, 100, GOLD, 60000), (items.BASIC_SCROLL, 2, GOLD, 90000),
        (items.star_chip(3), 20, GOLD, 120000), (items.MAGIC_DUST, 200, DIAMOND, 30)),
    2: ((items.star_chip(4), 30, GOLD, 900000), (items.WHEEL_COIN, 3, DIAMOND, 90),
        (items.HEROIC_SCROLL, 1, DIAMOND, 120), (items.GEAR_CHEST, 1, GOLD, 600000)),
    3: ((items.star_chip(5), 50, DIAMOND, 1500), (items.PROPHET_ORB, 1, DIAMOND, 400),
        (items.RELIC_CHEST, 1, DIAMOND, 2400), (items.ROYAL_WHEEL_COIN, 2, GOLD, 3000000)),
}


def rows():
    """An offer's id is its merchant's number times 100, plus its place."""
    for row, (item, icon, share) in enumerate(_DRUGS, 1):
        yield {"ID": row, "Class": _DRUG, "Drop": item, "Num1": share, "Icon": icon}
    for merchant, offers in _OFFERS.items():
        for place, (item, count, money, price) in enumerate(offers, 1):
            yield {"ID": merchant * 100 + place, "Class": _GOODS, "Type": merchant, "Drop": item, "Num1": count,
                   "Cost": money, "CostNum": price}
