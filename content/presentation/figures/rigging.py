"""Builds the model files of a design: the skinned figure with its clips, and the things it can be equipped with."""

from dataclasses import replace

import colours as c
import roster
from bodies import PARENTS
from gltf import Document
from posing import sampled
from shapes import Shape, gem, plate, ring, symmetric
from spatial import sub, times

BONES = list(PARENTS)
HOVER_BOB = .2
AWAKENED_SIZE = 1.18
CAMP_GLOWS = {roster.HUMAN: c.SKY, roster.UNDEAD: c.VENOM, roster.MACHINE: c.SPARK, roster.BEAST: c.LEAF,
              roster.ANGEL: c.LIGHT, roster.DEMON: c.FIRE}
GILDED = {c.STEEL: c.GOLD, c.IRON: c.GOLD, c.WOOD: c.GOLD, c.BONE: c.GOLD, c.LEATHER: c.CRIMSON}
# What hangs on these bones bends: it follows the bone's parent at the joint, and the bone itself from this far away.
BENDING_LENGTHS = {"cape": .45, "tail": .5}


def _mounts(design):
    """The nodes that the game finds by name: (name, bone, offset from the bone)."""
    head = (0, design.head_height - design.joints["head"][1], 0)
    return (("Head", "head", head), ("Chest", "chest", (0, .15, 0)), ("Back", "chest", (0, .6, -.62)),
            ("RightHand", "right_hand", (0, 0, 0)), ("LeftHand", "left_hand", (0, 0, 0)),
            ("UnderFoot", None, (0, 0, 0)), ("Muzzle", None, (0, design.head_height * .75 + design.hover, .8)))


def _held(design):
    """Both hands' things, where the hands rest."""
    return Shape((*design.right.at(*design.joints["right_hand"]).on("right_hand"),
                  *design.left.at(*design.joints["left_hand"]).on("left_hand")))


def _weigher(design):
    def weigh(surface, point):
        bone = BONES.index(surface.bone)
        if surface.bone not in BENDING_LENGTHS:
            return bone, 0, 0
        away = sub(times(point, 1 / design.size), design.joints[surface.bone])
        reach = max(abs(away[1]), abs(away[2])) / BENDING_LENGTHS[surface.bone]
        return bone, BONES.index(PARENTS[surface.bone]), max(0, 1 - reach)
    return weigh


def _root_place(design, frame):
    up, forward = frame["shift"]
    hover = design.hover * (frame["life"] + HOVER_BOB * frame["wave"])
    return times((0, up + hover, forward), design.size)


def _add_clips(document, design, nodes):
    for state, (clip, seconds, frames) in sampled(design.style).items():
        tracks = {(nodes[bone], "rotation"): [frame["turns"][bone] for frame in frames] for bone in BONES}
        tracks[nodes["root"], "translation"] = [_root_place(design, frame) for frame in frames]
        tracks[nodes["root"], "scale"] = [(f["squash"] ** -.5, f["squash"], f["squash"] ** -.5) for f in frames]
        events = [{"time": time, "function": "onDeal", "text": name} for time, name in clip.events]
        document.animation(state, seconds, tracks, events)


def figure_model(design):
    document, nodes = Document(), {None: None}
    for bone, parent in PARENTS.items():
        offset = sub(design.joints[bone], design.joints[parent or "root"])
        nodes[bone] = document.node(bone, nodes[parent], translation=times(offset, design.size))
    for name, bone, offset in _mounts(design):
        document.node(name, nodes[bone], translation=times(offset, design.size))
    skin = document.skin([nodes[bone] for bone in BONES], [times(design.joints[bone], design.size) for bone in BONES])
    for name, shape in (("Body", design.body), ("Weapon", _held(design))):
        if shape:
            document.node(name, mesh=document.mesh(shape.scale(design.size), _weigher(design)), skin=skin)
    _add_clips(document, design, nodes)
    return document.to_bytes()


def _static_model(shapes, size):
    document = Document()
    for name, shape in shapes.items():
        document.node(name, mesh=document.mesh(shape.scale(size)))
    return document.to_bytes()


def _awakened(held, glow):
    """The same weapon, larger, gilded, and with sparks of the camp's colour hovering about it."""
    gilded = Shape(replace(surface, colour=GILDED.get(surface.colour, surface.colour)) for surface in held)
    top = max(y for surface in held for _, y, _ in surface.points)
    sparks = gem(glow, .045, .09).at(0, top * .72, .33) + gem(glow, .035, .07).at(0, top * .95, -.26)
    return (gilded + sparks).scale(AWAKENED_SIZE)


def held_things(design):
    """What the figure holds, by the name of the dummy that holds it."""
    return {name: held for name, held in (("RightHand", design.right), ("LeftHand", design.left)) if held}


def weapon_model(design, camp):
    things = {name: _awakened(held, CAMP_GLOWS[camp]) for name, held in held_things(design).items()}
    return _static_model(things, design.size)


def regalia_model(camp):
    """The rayed wheel that floats behind a hero of the highest rank."""
    ray = plate(CAMP_GLOWS[camp], symmetric((0, .66), (.075, .78), (0, 1))).glowing().turn(90)
    return _static_model({"Back": (ring(c.GOLD, .68, .045) + ray.around(10)).turn(90)}, 1)
