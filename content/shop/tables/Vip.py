"""The VIP levels and what they grant."""

import items

# The experience that reaches each level, from 0.
THRESHOLDS = (0, 300, 1000, 2000, 4000, 8000, 15000, 25000, 40000, 60000, 90000, 130000, 200000, 300000)
# From this level on, summoning energy can be traded for a hero.
ENERGY_TRADE_LEVEL = 3
# The text ids of the privilege lines.
ACHIEVEMENT, GIFT, HERO_BAG, GOLD_BONUS, IDLE_BONUS, PUB_TASKS, SPEED, CHALLENGES = 401, 402, *range(404, 410)
LINES = [GIFT, ACHIEVEMENT, HERO_BAG, GOLD_BONUS, IDLE_BONUS, PUB_TASKS, SPEED, CHALLENGES]


def _gift(level):
    gift = [(items.HEROIC_SCROLL, level), (items.GRADE_STONE, 100 * level),
            (items.star_chip(4 if level < 4 else 5), 50)]
    if level >= 6:
        gift.append((items.RELIC_CHEST, level - 5))
    return [{"VipRewards": item, "Num": count} for item, count in gift]


def rows():
    """One row per level. The shares are eighths and quarters, which single precision holds exactly."""
    return [{"ID": level, "Level": level, "Icon": f"Badges/vip_{level}", "Exp": exp, "MapValue": level / 8,
             "GoldValue": level / 4, "HeroBag": 10 * level, "HeroTask": 4 + (level + 1) // 2, "Active": 1 + level // 2,
             "ExtractCard": int(level >= ENERGY_TRADE_LEVEL),
             "Speed": 2 if level else 1, "VipRewards": _gift(level) if level else [], "Text": LINES if level else []}
            for level, exp in enumerate(THRESHOLDS)]
