"""The model and the template of every figure, and those of the heroes' awakened weapons and regalia."""

import particles
import rigging
import roster
from designs import design_of

MATERIAL = "Assets/ArtRes/Materials/Battle - Base.mat"
STATES = "Assets/ArtRes/Animators/figure.animator"
REGALIA_MATERIAL = "Assets/ArtRes/Materials/Regalia.mat"
# What casts a shadow in a battle.
ACTOR_LAYER = 8
BLOT_WIDTH = 1.25
BOX_WIDTH, BOX_DEPTH, HEAD_RADIUS = .9, 1.3, .55


def _model(path):
    return f'model="Assets/{path}" material="{MATERIAL}"'


def _figure_template(design, path):
    height = design.head_height + design.hover + HEAD_RADIUS
    box = " ".join(f"{side * design.size:.2f}" for side in (BOX_WIDTH, height, BOX_DEPTH))
    return f"""<Model {_model(path)} layer="{ACTOR_LAYER}">
  <Add component="Animator" states="{STATES}"/>
  <Add component="BoxCollider" box="{box}"/>
  <Add component="Actor"/>
  <Node id="shadow">{particles.to_xml([particles.blot(BLOT_WIDTH * design.size)])}</Node>
</Model>"""


def _equipment_template(path, dummies, settings, camp):
    """Its models give off sparks in the camp's colour."""
    sparks = particles.to_xml([particles.glitter(rigging.CAMP_GLOWS[camp])])
    mounts = "".join(f'<Node id="{dummy}"><Model {_model(path)} only="{dummy}">{sparks}</Model></Node>'
                     for dummy in dummies)
    return f'<Node component="Equipment" {settings}>{mounts}</Node>'


def _regalia_path(camp):
    return f"ArtRes/Models/Regalia/{roster.CAMPS[camp]}.glb"


def _write_equipment(out, figure, design):
    path = f"ArtRes/Models/{figure.key}/weapon.glb"
    out(f"assets/{path}", rigging.weapon_model(design, figure.camp))
    out(f"prefabs/Weapon/{figure.key}.xml",
        _equipment_template(path, rigging.held_things(design), 'hide="Weapon"', figure.camp))
    out(f"prefabs/Skin/{figure.key}.xml",
        _equipment_template(_regalia_path(figure.camp), ["Back"], f'skin="{REGALIA_MATERIAL}"', figure.camp))


def generate(out):
    for figure in roster.FIGURES:
        design, path = design_of(figure), f"ArtRes/Models/{figure.key}/figure.glb"
        out(f"assets/{path}", rigging.figure_model(design))
        out(f"prefabs/{figure.prefab.removeprefix('Prefabs/')}.xml", _figure_template(design, path))
        if figure.weapon:
            _write_equipment(out, figure, design)
    for camp in roster.CAMPS:
        out(f"assets/{_regalia_path(camp)}", rigging.regalia_model(camp))
