"""The shared skeleton, and the bodies, clothes, wings and tails that hang on it."""

from dataclasses import dataclass

from colours import GOLD, LEATHER, WHITE, WOOD
from shapes import NOTHING, Shape, ball, block, cone, dome, gem, join, lathe, plate, ring, symmetric, tube

PARENTS = {
    "root": None, "hips": "root", "chest": "hips", "head": "chest",
    "left_arm": "chest", "left_hand": "left_arm", "right_arm": "chest", "right_hand": "right_arm",
    "left_leg": "root", "right_leg": "root", "cape": "chest", "tail": "hips",
    "left_wing": "chest", "right_wing": "chest",
}

HEAD_HEIGHT = 1.32
SHOULDER_HEIGHT = .85
ARM_LENGTH = .38
BROAD, SLIM = 1.25, .95


def _both_sides(joints):
    right = {name.replace("left", "right"): (-x, y, z) for name, (x, y, z) in joints.items() if "left" in name}
    return {**joints, **right}


def _shoulder(girth):
    return .28 * girth


def upright_joints(girth):
    """Where the bones of a two-legged figure rest."""
    return _both_sides({
        "root": (0, 0, 0), "hips": (0, .42, 0), "chest": (0, .55, 0), "head": (0, .97, 0),
        "left_arm": (_shoulder(girth), SHOULDER_HEIGHT, 0),
        "left_hand": (_shoulder(girth), SHOULDER_HEIGHT - ARM_LENGTH, 0),
        "left_leg": (.13 * girth, .42, 0), "cape": (0, .92, -.18), "tail": (0, .45, -.18), "left_wing": (.1, .8, -.2),
    })


def round_joints(height):
    """Where the bones rest in a creature that is all head, with its middle at this height."""
    middle = (0, height, 0)
    return _both_sides({
        "root": (0, 0, 0), "hips": middle, "chest": middle, "head": middle, "cape": middle,
        "left_arm": (.42, height - .05, .05), "left_hand": (.42, height - .25, .05), "left_leg": (.2, .2, 0),
        "tail": (0, height - .2, -.3), "left_wing": (.3, height, -.15),
    })


@dataclass(frozen=True)
class Design:
    """All that makes one figure. `right` and `left` are what it holds, each with its grip at the origin."""

    body: Shape
    joints: dict
    head_height: float
    style: str
    right: Shape = NOTHING
    left: Shape = NOTHING
    size: float = 1.0
    hover: float = 0.0


def person(style, head, clothes, girth=1.0, **rest):
    return Design(head.at(y=HEAD_HEIGHT).on("head") + clothes, upright_joints(girth), HEAD_HEIGHT, style, **rest)


def critter(head, limbs=NOTHING, height=.46, **rest):
    return Design(head.at(y=height).on("head") + limbs, round_joints(height), height, "pounce", **rest)


def arms(sleeve, hand, girth=1.0, cuff=.085, fist=.11):
    arm = lathe(sleeve, (cuff, .07 - ARM_LENGTH), (.085, -.02), (.05, .06), (0, .075))
    arm += ball(hand, fist).at(y=-ARM_LENGTH)
    return arm.at(_shoulder(girth), SHOULDER_HEIGHT).on("left_arm").pair()


def legs(trousers, boots, girth=1.0):
    leg = tube(trousers, (0, .46, 0, .105), (0, .1, 0, .085))
    leg += lathe(boots, (.125, 0), (.13, .08), (.095, .17), (0, .22)).scale(1, 1, 1.4).at(z=.04)
    return leg.at(.13 * girth).on("left_leg").pair()


def torso(colour, girth=1.0):
    chest = lathe(colour, (.2, .52), (.26, .68), (.255, .82), (.14, .98))
    return chest.scale(girth, 1, girth * .85).on("chest")


def skirt(colour, belt, girth=1.0):
    """The hem of a tunic under a buckled belt."""
    hem = lathe(colour, (.3, .33), (.23, .54)) + ring(belt, .235, .045).at(y=.53)
    buckle = plate(GOLD, [(-.06, -.05), (.06, -.05), (.06, .05), (-.06, .05)]).at(0, .53, .285)
    return (hem + buckle).scale(girth, 1, girth * .88).on("hips")


def tunic(colour, trousers, hand, boots=LEATHER, belt=LEATHER, girth=1.0):
    return torso(colour, girth) + skirt(colour, belt, girth) + arms(colour, hand, girth) + legs(trousers, boots, girth)


def pauldrons(colour, girth=BROAD, spike=None):
    guard = dome(colour, .19, 95) + (cone(spike, .065, .2).at(y=.16) if spike else NOTHING)
    return guard.turn(roll=-32).at(_shoulder(girth) + .03, SHOULDER_HEIGHT).on("chest").pair()


def armour(metal, cloth, trim, hand=None, spike=None):
    """A warrior's whole suit."""
    badge = gem(trim, .08, .11).scale(1, 1, .5).at(0, .73, .28).on("chest")
    limbs = arms(cloth, hand or metal, BROAD, fist=.13) + legs(cloth, metal, BROAD)
    return torso(metal, BROAD) + skirt(cloth, LEATHER, BROAD) + limbs + pauldrons(trim, spike=spike) + badge


def robe(colour, trim, hand):
    gown = lathe(colour, (.38, .14), (.32, .33), (.22, .56)) + lathe(trim, (.425, .04), (.39, .15))
    sash = ring(trim, .235, .045).at(y=.55)
    return torso(colour) + (gown + sash).scale(1, 1, .9).on("hips") + arms(colour, hand, cuff=.14, fist=.1)


def scarf(colour):
    end = tube(colour, (.08, .92, -.16, .06), (.14, .8, -.4, .085), (.2, .62, -.62, 0))
    return ring(colour, .2, .085).at(y=.93).on("chest") + end.on("cape")


def mantle(colour):
    return lathe(colour, (.38, .76), (.33, .88), (.16, 1)).scale(1, 1, .85).on("chest")


def high_collar(colour):
    flap = plate(colour, [(0, .85), (.3, .88), (.62, 1.32), (.3, 1.24), (0, 1.2)])
    return flap.turn(yaw=-22).at(z=-.33).on("chest").pair()


def cape(colour, girth=1.0):
    cloth = lathe(colour, (.44, .16), (.37, .5), (.22, .95), sides=10).scale(girth, 1, .2)
    return cloth.warp(lambda p: (p[0], p[1], p[2] - .2 * girth - (.95 - p[1]) * .26 + p[0] ** 2 * .7)).on("cape")


def quiver(fletching):
    arrows = join(cone(fletching, .05, .2).at(x, .24) for x in (-.05, .05))
    return (tube(LEATHER, (0, -.25, 0, .08), (0, .24, 0, .1)) + arrows).turn(-20, 0, 40).at(-.12, .75, -.3).on("chest")


def pack(colour, roll, size=1.0):
    """A merchant's load."""
    bedroll = tube(roll, (-.42, .42, 0, .13), (.42, .42, 0, .13))
    return (block(colour, .38, .36, .22, 3) + bedroll).scale(size).at(0, .8, -.3 - .22 * size).on("chest")


def chimneys(colour):
    pipe = lathe(colour, (.08, 0), (.08, .5), (.13, .54), (.13, .64))
    return pipe.turn(-14, 0, -20).at(.26, .7, -.3).on("chest").pair()


def _spread(wing, size, root):
    return wing.scale(size).turn(yaw=32).at(*root).on("left_wing").pair()


def feathered_wings(colour=WHITE, size=1.0, root=(.1, .8, -.24)):
    outline = [(0, -.05), (.22, -.24), (.42, -.26), (.4, -.12), (.62, -.1), (.56, .05), (.8, .14), (.68, .26),
               (.92, .52), (.55, .5), (.25, .36), (0, .1)]
    return _spread(plate(colour, outline, .07, (.3, .14)), size, root)


def bat_wings(skin, rib, size=1.0, root=(.1, .8, -.24)):
    outline = [(0, -.05), (.2, -.06), (.34, -.24), (.44, -.02), (.64, -.12), (.68, .12), (.92, .14), (.72, .42),
               (.4, .52), (0, .08)]
    arm = tube(rib, (0, .06, 0, .04), (.4, .52, 0, .045), (.72, .43, 0, .03), (.93, .13, 0, 0))
    return _spread(plate(skin, outline, .03, (.4, .28)) + arm, size, root)


def moth_wings(colour, spot, root):
    upper = ball(colour, .36, .22, .03) + ball(spot, .11, .1, .045).plain().glowing().at(.12)
    lower = ball(colour, .24, .15, .03).turn(roll=-30).at(.26, -.14)
    return _spread(upper.turn(roll=35).at(.36, .24) + lower, 1, root)


def bushy_tail(colour, tip, root=(0, .45, -.18)):
    brush = tube(colour, (0, 0, 0, .06), (0, .02, -.28, .16), (0, .24, -.46, .17))
    return (brush + tube(tip, (0, .23, -.455, .17), (0, .4, -.52, .12), (0, .56, -.48, 0))).at(*root).on("tail")


def thin_tail(colour, barb, root=(0, .45, -.18), thickness=.05):
    whip = tube(colour, (0, 0, 0, thickness), (0, -.12, -.32, thickness * .75), (0, .14, -.58, .03))
    point = plate(barb, symmetric((0, 0), (.12, -.02), (0, .24)), ridge=(0, .06)).turn(yaw=90)
    return (whip + point.turn(-25).at(0, .12, -.57)).at(*root).on("tail")


def paws(colour, height=.46):
    """The stubby hands and feet of a round creature."""
    hand = ball(colour, .09, .14, .09).at(.43, height - .16, .08).on("left_arm")
    return (hand + ball(colour, .13, .09, .17).at(.2, .08, .1).on("left_leg")).pair()


def ribs(colour):
    spine = tube(colour, (0, .4, 0, .05), (0, .98, 0, .05))
    cage = join(ring(colour, radius, .04).at(y=y) for radius, y in ((.15, .64), (.19, .75), (.2, .86)))
    return (spine + cage).on("chest") + skirt(WOOD, LEATHER, .8)
