"""Exhibits of the battle stage: one figure in every look, and every effect on a figure, a page at a time."""

import battlefields
import effects
import heroes
import roster
from particles import CHEST_HEIGHT

LOOKS = ("Base", "Stone", "Ice", "Transparent", "Dissolve", "DoubleSided")
COLUMNS, SPACING, ROW_DEPTHS = 5, 3, (3.3, -3.3)
PAGE = COLUMNS * len(ROW_DEPTHS)
_MATERIALS = "Assets/ArtRes/Materials"
_GENERAL = "Effect1/Prefabs/General_Effects"


def _figure(figure, x, z, more=""):
    return f'<Use template="{figure.prefab.removeprefix("Prefabs/")}" pos="{x:g} 0 {z:g}" rotation="0 90 0" {more}/>'


def _exhibit(land, body, blur="false"):
    looks = ";".join(f"{_MATERIALS}/Battle - {look}.mat" for look in LOOKS)
    return f"""<Node component="StageParade" map="{land}">
  <Node component="BattleResourcesManager" CommonSkinMaterialDict="{looks}"
        ShadowMaterialDict="{_MATERIALS}/PlaneShadowProjector.mat;{_MATERIALS}/PlaneShadowPoint.mat"/>
  <BattleStage blur="{blur}"/>
  {body}
</Node>"""


def _looks():
    """The plain hero at the back, and in front with weapon and regalia."""
    hero = roster.HEROES[0]
    return "".join(f'<Node component="LookExhibit" look="{look}" hero="{heroes.hero_id(hero.key, star)}">'
                   f'{_figure(hero, (i - 2.5) * 2.4, z)}</Node>'
                   for z, star in zip(ROW_DEPTHS, (1, 10)) for i, look in enumerate(LOOKS))


def _effects():
    """Each template, with the height that it plays at."""
    return ([(f"Effects/{name}", CHEST_HEIGHT) for name in effects.HITS | effects.MISSILES]
            + [(f"Effects/{name}", 0) for name in effects.SPELLS]
            + [(f"{_GENERAL}/{name}", 0) for name in effects.GENERAL]
            + [("Effect1/Prefabs/StunStar", 1.35)])


def _page(entries):
    for i, (template, height) in enumerate(entries):
        x, z = (i % COLUMNS - COLUMNS // 2) * SPACING, ROW_DEPTHS[i // COLUMNS]
        if "missile" not in template:
            yield _figure(roster.HEROES[i], x, z)
        yield f'<Use template="{template}" pos="{x:g} {height:g} {z:g}"/>'


def generate(out):
    out("layouts/exhibits/LooksExhibit.xml", _exhibit(battlefields.MEADOW, _looks(), blur="true"))
    entries, lands = _effects(), (battlefields.FOREST, battlefields.DESERT, battlefields.DUNGEON)
    for page, first in enumerate(range(0, len(entries), PAGE)):
        out(f"layouts/exhibits/EffectsExhibit{page + 1}.xml",
            _exhibit(lands[page % len(lands)], "".join(_page(entries[first:first + PAGE]))))
