"""How heroes and monsters are numbered and how they grow. Each has one row of the hero table per star."""

import roster

STARS = range(1, 11)
FIGHTERS = roster.HEROES + roster.MONSTERS

# Monsters are a camp of their own, which keeps them out of the hero book and of every camp bonus.
WILD_CAMP = 7

# The game server's tunables must agree with these.
TOP_GRADE = 6
GRADE_LEVEL_CAPS = (30, 40, 50, 60, 80, 100)
STAR_LEVEL_CAPS = {6: 140, 7: 160, 8: 180, 9: 200, 10: 250}
MAX_LEVEL = STAR_LEVEL_CAPS[10]
GRADE_BONUS = 0.2

# Attack, health, armor and speed of a one-star hero at level 1.
_CAREER_BASES = {
    roster.WARRIOR: (50, 560, 30, 84),
    roster.RANGER: (68, 400, 18, 104),
    roster.SWORDSMAN: (64, 450, 22, 98),
    roster.MAGE: (72, 380, 15, 92),
}
_CAMP_LEANINGS = {
    roster.HUMAN: (1, 1, 1, 1),
    roster.UNDEAD: (1.04, 0.96, 0.95, 1.02),
    roster.MACHINE: (0.97, 1.02, 1.25, 0.94),
    roster.BEAST: (0.98, 1.08, 0.9, 1.04),
    roster.ANGEL: (1.03, 1.06, 1.1, 1.03),
    roster.DEMON: (1.12, 0.99, 0.95, 1.01),
}
_KIND_FACTORS = {"hero": (1, 1, 1, 1), "monster": (0.7, 0.7, 0.8, 0.9), "boss": (1.3, 4, 1.3, 0.95)}
_STAR_FACTORS = dict(zip(STARS, (1, 1.25, 1.55, 1.9, 2.4, 3.1, 3.6, 4.2, 4.9, 5.8)))
_SPEED_PER_STAR = 0.05
_GROWTH_PER_LEVEL = (0.1, 0.1, 0.08, 0.015)


def camp(figure):
    """The Group column of a figure."""
    return figure.camp if figure.kind == "hero" else WILD_CAMP


def number(key):
    """The last three digits of all ids of a figure: its camp, then its place in that camp."""
    figure = roster.BY_KEY[key]
    fellows = [other for other in FIGHTERS if camp(other) == camp(figure)]
    return camp(figure) * 100 + fellows.index(figure) + 1


def hero_id(key, star):
    """The hero table id. The client counts on the next star's being 1000 higher."""
    return star * 1000 + number(key)


def name_id(key):
    """The text id of a figure's name."""
    return 120000 + number(key)


def story_id(key):
    """The text id of a figure's description."""
    return 121000 + number(key)


def top_grade(star):
    """The highest grade of a hero of that star."""
    return min(star, TOP_GRADE)


def level_cap(star):
    """The highest level of a hero of that star."""
    return STAR_LEVEL_CAPS.get(star) or GRADE_LEVEL_CAPS[star]


def bases(figure, star):
    """Attack, health, armor and speed at level 1."""
    by_star = (_STAR_FACTORS[star],) * 3 + (1 + _SPEED_PER_STAR * (star - 1),)
    factors = zip(_CAREER_BASES[figure.career], _CAMP_LEANINGS[figure.camp], _KIND_FACTORS[figure.kind], by_star)
    return tuple(round(base * leaning * kind * stars) for base, leaning, kind, stars in factors)


def growths(figure, star):
    """What each level adds to the four bases."""
    return tuple(round(base * share, 1) for base, share in zip(bases(figure, star), _GROWTH_PER_LEVEL))


def power(figure, star, level):
    """The power of a fighter without passive skills or equipment."""
    attack, health, armor, _ = (b + g * (level - 1) for b, g in zip(bases(figure, star), growths(figure, star)))
    grades = sum(level > cap for cap in GRADE_LEVEL_CAPS)
    return int((health / 6 + attack) * (1 + GRADE_BONUS * grades) + armor)
