"""The model and the template of every figure, and those of the heroes' awakened weapons and regalia."""

import rigging
import roster
from designs import design_of

MATERIAL = "Assets/ArtRes/Materials/Battle - Base.mat"
STATES = "Assets/ArtRes/Animators/figure.animator"
BOX_WIDTH, BOX_DEPTH, HEAD_RADIUS = .9, 1.3, .55


def _model(path):
    return f'model="Assets/{path}" material="{MATERIAL}"'


def _figure_template(design, path):
    height = design.head_height + design.hover + HEAD_RADIUS
    box = " ".join(f"{side * design.size:.2f}" for side in (BOX_WIDTH, height, BOX_DEPTH))
    return f"""<Model {_model(path)}>
  <Add component="Animator" states="{STATES}"/>
  <Add component="BoxCollider" box="{box}"/>
  <Add component="Actor"/>
  <Node id="shadow"/>
</Model>"""


def generate(out):
    for figure in roster.FIGURES:
        design, path = design_of(figure), f"ArtRes/Models/{figure.key}/figure.glb"
        out(f"assets/{path}", rigging.figure_model(design))
        out(f"prefabs/{figure.prefab.removeprefix('Prefabs/')}.xml", _figure_template(design, path))
        if figure.weapon:
            out(f"assets/ArtRes/Models/{figure.key}/weapon.glb", rigging.weapon_model(design, figure.camp))
    for camp, name in roster.CAMPS.items():
        out(f"assets/ArtRes/Models/Regalia/{name}.glb", rigging.regalia_model(camp))
