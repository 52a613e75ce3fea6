"""The pub's tasks, one kind for each number of stars. Only a server reads HeroStar and Rewards."""

import items
import roster

FIRST_NAME = 22010
NAMES_PER_KIND = 2
COMMON_CAMPS = [1, 2, 3, 4]

# Hours, diamonds to end it at once, heroes, the stars that one of them needs, chance weight, and possible rewards.
KINDS = [
    (1, 0, 1, 2, 20, [(items.DIAMOND, 8), (items.GOLD, 5000)]),
    (2, 0, 2, 3, 26, [(items.DIAMOND, 15), (items.star_chip(3), 5), (items.EXP_STONE, 4000)]),
    (3, 10, 2, 3, 24, [(items.DIAMOND, 25), (items.BASIC_SCROLL, 2), (items.ARENA_TICKET, 2)]),
    (4, 20, 3, 4, 18, [(items.DIAMOND, 50), (items.WHEEL_COIN, 2), (items.star_chip(4), 8)]),
    (6, 30, 3, 5, 8, [(items.DIAMOND, 100), (items.HEROIC_SCROLL, 1), (items.star_chip(4), 20)]),
    (8, 50, 4, 5, 3, [(items.DIAMOND, 200), (items.star_chip(5), 10), (items.PROPHET_ORB, 1)]),
    (12, 80, 4, 6, 1, [(items.star_chip(5), 25), (items.PROPHET_ORB, 2), (items.RELIC_CHEST, 1)]),
]


def rows():
    """One row per kind."""
    return [{"ID": star, "Star": star, "Time": hours * 60, "Cost": cost, "HeroNum": party, "HeroStar": hero_star,
             "Weight": weight, "IsNeedJob": list(roster.CAREERS), "IsNeedGroup": COMMON_CAMPS,
             "Text": [FIRST_NAME + (star - 1) * NAMES_PER_KIND + name for name in range(NAMES_PER_KIND)],
             "Rewards": [{"ItemId": item, "Num": count} for item, count in rewards]}
            for star, (hours, cost, party, hero_star, weight, rewards) in enumerate(KINDS, 1)]
