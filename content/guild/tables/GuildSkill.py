"""The chains of guild skills. The four careers share their names, and differ in the fourth and eighth skill."""

import attributes as a

FIRST_NAME = 23100
# Name (counted from FIRST_NAME), icon, and for each bonus its attribute and its amount per level.
VIGOUR = (0, "stout", [(a.HEALTH_PERCENT, 0.005)])
EDGE = (1, "keen", [(a.ATTACK_PERCENT, 0.005)])
PLATING = (2, "plating", [(a.ARMOR_PERCENT, 0.005), (a.HEALTH, 60)])
STRIDE = (3, "wind", [(a.SPEED, 2)])
VALOUR = (4, "valor", [(a.HEALTH_PERCENT, 0.005), (a.ATTACK_PERCENT, 0.003)])
RESOLVE = (5, "grace", [(a.CONTROL_IMMUNITY, 0.005)])
WALL = (6, "wall", [(a.BLOCK, 0.005)])
UNDYING = (7, "undying", [(a.DAMAGE_REDUCTION, 0.005), (a.BLOCK, 0.003)])
EAGLE = (8, "eagle", [(a.PRECISION, 0.005)])
PIERCE = (9, "pierce", [(a.ARMOR_BREAK, 0.005), (a.CRIT, 0.003)])
INSTINCT = (10, "instinct", [(a.CRIT, 0.005)])
LETHAL = (11, "lethal", [(a.CRIT_DAMAGE, 0.01), (a.ARMOR_BREAK, 0.003)])
LORE = (12, "arcane", [(a.SKILL_DAMAGE, 0.01)])
SURGE = (13, "surge", [(a.SKILL_DAMAGE, 0.01), (a.TRUE_DAMAGE, 0.003)])

SPECIALITIES = [(WALL, UNDYING), (EAGLE, PIERCE), (INSTINCT, LETHAL), (LORE, SURGE)]
TOP_LEVELS = (30, 30, 30, 20, 20, 20, 10, 10)
OPENING_LEVEL = 10
BONUS_LINES = 2


def _row(career, index, skill):
    name, icon, bonuses = skill
    lines = bonuses + [(0, 0)] * (BONUS_LINES - len(bonuses))
    return {"ID": career * 100 + index, "Name": FIRST_NAME + name, "LvMax": TOP_LEVELS[index - 1], "Type": career,
            "Index": index, "Icon": f"Skills/{icon}", "DemandLv": OPENING_LEVEL if index > 1 else 0,
            "ActivateGold": 2000 * index, "ActivateGuild": 10 * index, "BaseGold": 500 * index, "BaseGuild": 2 * index,
            "AttrType": [{"AttrType": kind, "AttrTypeDes": a.career_text_id(kind) if kind else 0, "Number": step}
                         for kind, step in lines],
            "GrowAttrType": [{"GrowAttrType": kind, "GrowNumber": step} for kind, step in lines]}


def rows():
    """Eight skills for each career."""
    for career, (fourth, last) in enumerate(SPECIALITIES, 1):
        for index, skill in enumerate((VIGOUR, EDGE, PLATING, fourth, STRIDE, VALOUR, RESOLVE, last), 1):
            yield _row(career, index, skill)
