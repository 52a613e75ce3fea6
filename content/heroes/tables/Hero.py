"""Every hero and monster at every star."""

import heroes
import skills

_FIRST_STAR_UP = 6  # below it, the next star is composed instead
_WEAPON_STAR, _SKIN_STAR = 6, 10
_HARNESS_HERO = 1000001  # the skill harness starts with it; the monsters' camp keeps it out of the game

# Soul shards, experience stones and grade stones that decomposing returns, by star.
_RETURNS = dict(zip(heroes.STARS, (
    (2, 20, 0), (5, 50, 2), (15, 120, 10), (50, 400, 40), (400, 2000, 200), (2400, 10000, 1000),
    (4000, 16000, 2000), (6000, 24000, 3500), (9000, 36000, 6000), (15000, 60000, 10000))))


def _row(figure, star):
    key = figure.key
    grows = figure.kind == "hero" and star < heroes.STARS[-1]
    next_id = heroes.hero_id(key, star + 1) if grows else 0
    return {
        "ID": heroes.hero_id(key, star), "Name": heroes.name_id(key), "Explain": heroes.story_id(key),
        "Group": heroes.camp(figure), "Job": figure.career, "HeroCard": figure.portrait, "Prefab": figure.prefab,
        "Skin": figure.skin if star >= _SKIN_STAR else "", "Weapon": figure.weapon if star >= _WEAPON_STAR else "",
        "Star": star, "MaxStar": star, "MaxAdvLevel": heroes.top_grade(star),
        **dict(zip(("BaseAtt", "BaseHp", "BaseArm", "BaseSpeed"), heroes.bases(figure, star))),
        **dict(zip(("AttGrow", "HpGrow", "ArmGrow", "SpeedGrow"), heroes.growths(figure, star))),
        **dict(zip(("Decompose1", "Decompose2", "Decompose3"), _RETURNS[star])),
        "BaseAttAct": skills.basic_id(key), "Skill": skills.slots(figure, star),
        "OpenSkill": list(skills.OPENING_GRADES),
        "NextId": next_id, "FormulaID": next_id if star >= _FIRST_STAR_UP else 0,
    }


def rows():
    """The client draws a row's stars from MaxStar, so it equals Star."""
    yield from (_row(figure, star) for figure in heroes.FIGHTERS for star in heroes.STARS)
    monster = _row(heroes.FIGHTERS[-1], heroes.STARS[0])
    yield _row(heroes.FIGHTERS[0], _WEAPON_STAR) | {"ID": _HARNESS_HERO, "Group": monster["Group"], "NextId": 0,
                                                    "FormulaID": 0}
