"""Faces, hair and headgear, all about the centre of a head of the standard size."""

from dataclasses import dataclass

from colours import BLUSH, BONE, GOLD, INK, LIGHT, WHITE
from shapes import ball, block, cone, dome, gem, join, lathe, oval, patch, plate, ring, tube

EYE_X, EYE_Y = .175, -.04
PAINT_THICKNESS = .008


@dataclass(frozen=True)
class Skull:
    """The surface that a face is painted on. Markings of a higher layer cover those of a lower one."""

    radii: tuple = (.46, .41, .42)
    power: int = 2

    def solid(self, colour):
        return ball(colour, *self.radii) if self.power == 2 else block(colour, *self.radii, self.power)

    def front(self, x, y, layer=1):
        width, height, depth = (radius + layer * PAINT_THICKNESS for radius in self.radii)
        left = 1 - abs(x / width) ** self.power - abs(y / height) ** self.power
        return depth * max(left, 0) ** (1 / self.power)

    def paint(self, colour, outline, layer=1):
        return patch(colour, outline, lambda x, y: self.front(x, y, layer))

    def line(self, colour, width, *path, layer=2):
        return tube(colour, *((x, y, self.front(x, y, layer), width) for x, y in path), sides=4).plain()


ROUND = Skull()
BOXY = Skull((.44, .37, .38), 4)


def eyes(iris=INK, size=1.0):
    """Big eyes with a glint; a coloured iris shows at the bottom."""
    eye = ROUND.paint(INK, oval(.06 * size, .085 * size, EYE_X, EYE_Y), 2)
    if iris != INK:
        eye += ROUND.paint(iris, oval(.04 * size, .04 * size, EYE_X, EYE_Y - .03 * size, 8), 3).glowing()
    glint = (ROUND.paint(WHITE, oval(.022 * size, .026 * size, x - .018, EYE_Y + .035 * size, 6), 4)
             for x in (EYE_X, -EYE_X))
    return eye.pair() + join(glint).glowing()


def wild_eyes(colour):
    """Slanted, shining eyes with a slit."""
    rim = ROUND.paint(INK, [(.065, -.03), (.12, -.125), (.22, -.135), (.29, -.06), (.305, .075), (.18, .03)], 2)
    white = ROUND.paint(colour, [(.1, -.045), (.135, -.1), (.21, -.11), (.262, -.05), (.272, .025), (.18, -.01)], 3)
    return (rim + white.glowing() + ROUND.paint(INK, oval(.022, .048, .18, -.05, 6), 4)).pair()


def closed_eyes():
    return ROUND.line(INK, .018, (.1, -.06), (EYE_X, -.005), (.25, -.06)).pair()


def brows(colour=INK, frown=.05, width=.022):
    return ROUND.line(colour, width, (.09, .11 - frown), (.26, .11)).pair()


def smile(width=.07, y=-.19):
    return ROUND.line(INK, .014, (-width, y), (0, y - .035), (width, y))


def grin(width=.13):
    mouth = [(-width, -.17), (0, -.185), (width, -.17), (width * .6, -.26), (0, -.29), (-width * .6, -.26)]
    return ROUND.paint(INK, mouth, 2) + fangs(width * .55, -.18)


def fangs(x=.055, y=-.205):
    return ROUND.paint(WHITE, [(x - .028, y), (x + .028, y), (x, y - .07)], 4).pair()


def cheeks(colour=BLUSH):
    return ROUND.paint(colour, oval(.055, .035, .27, -.16, 8)).pair()


def face(skin, iris=INK):
    """A friendly face."""
    return ROUND.solid(skin) + eyes(iris) + smile() + cheeks()


def bare_skull(glow):
    socket = ROUND.paint(INK, oval(.115, .12, .18, -.03)) + ROUND.paint(glow, oval(.045, .05, .17, -.04), 3).glowing()
    nose = ROUND.paint(INK, [(0, -.12), (.045, -.21), (-.045, -.21)])
    teeth = join(tube(INK, (x, -.29, .385, .012), (x, -.41, .375, .012), sides=4).plain() for x in (-.09, 0, .09))
    return ROUND.solid(BONE) + socket.pair() + nose + block(BONE, .21, .1, .2).at(0, -.34, .18) + teeth


def muzzle(colour, length=.16, width=.17):
    return ball(colour, width, .12, length).at(0, -.18, .36) + ball(INK, .055, .04).plain().at(0, -.12, .34 + length)


def beak(colour, size=1.0):
    return tube(colour, (0, 0, 0, .09), (0, -.01, .1, .07), (0, -.1, .18, 0)).scale(size).at(0, -.12, .38)


def pointed_ears(colour, length=.3):
    ear = plate(colour, [(0, -.1), (length * .6, -.05), (length, .16), (0, .1)], .06)
    return ear.turn(yaw=15).at(.41, -.04).pair()


def tall_ears(colour, inner, height=.4):
    outline = [(-.17, 0), (.17, 0), (.13, height * .55), (0, height), (-.13, height * .55)]
    ear = plate(colour, outline, .08) + plate(inner, outline, .05).scale(.55, .62, 1).at(0, .06, .055).plain()
    return ear.turn(roll=-24).at(.25, .26, .03).pair()


def round_ears(colour, inner):
    return (ball(colour, .15, .15, .08) + ball(inner, .08, .08, .04).plain().at(z=.06)).at(.33, .33).pair()


def horns(colour, size=1.0):
    horn = tube(colour, (0, 0, 0, .11), (.2, .06, .02, .095), (.29, .24, .04, .06), (.25, .42, .06, 0))
    return horn.scale(size).at(.36, .2, .04).pair()


def small_horns(colour):
    return tube(colour, (.2, .3, .16, .085), (.29, .47, .2, .06), (.26, .64, .16, 0)).pair()


def ram_horns(colour):
    return tube(colour, (.25, .33, .12, .11), (.5, .46, .04, .115), (.66, .24, -.02, .095), (.58, .03, .12, .065),
                (.52, .12, .28, 0)).pair()


def antlers(colour):
    beam = tube(colour, (.17, .33, 0, .05), (.33, .56, 0, .045), (.36, .82, 0, 0))
    tine = tube(colour, (.29, .5, 0, .04), (.48, .56, 0, .035), (.58, .72, 0, 0))
    return (beam + tine).pair()


def hair(colour, sweep=.04):
    """A cap of hair with a fringe that is swept to one side."""
    locks = (tube(colour, (x * .5, .4, .18, .1), (x + sweep / 2, .28, .33 - abs(x) * .25, .105),
                  (x * 1.2 + sweep, .1, .43 - abs(x) * .42, 0), sides=6) for x in (-.24, 0, .24))
    return dome(colour, .5, 100).turn(-42).scale(1, .93, .94) + join(locks)


def long_hair(colour):
    side = tube(colour, (.41, .15, .12, .09), (.46, -.18, .13, .1), (.4, -.52, .17, 0), sides=6)
    return hair(colour) + side.pair() + ball(colour, .45, .5, .24).at(0, -.2, -.24)


def spikes(colour):
    """Hair blown back into points."""
    spike = cone(colour, .15, .36).at(y=.36)
    return join(spike.turn(pitch, 0, roll) for pitch, roll in ((0, -8), (-22, 38), (-25, -45), (-50, 0), (-85, 15)))


def curls(colour):
    places = ((-.3, .25, .24), (-.1, .33, .29), (.12, .33, .29), (.31, .24, .23), (.43, .06, .08), (-.43, .06, .08))
    return dome(colour, .5, 100).turn(-42).scale(1, .96, .94) + join(ball(colour, .14).at(*place) for place in places)


def moustache(colour):
    return tube(colour, (.01, -.16, .42, .035), (.11, -.19, .4, .055), (.25, -.13, .37, 0)).pair()


def beard(colour, length=.5):
    chin = tube(colour, (0, -.2, .17, .27), (0, -.22 - length * .4, .27, .2), (0, -.25 - length, .36, 0))
    return chin + moustache(colour)


def hood(colour):
    peak = tube(colour, (0, .3, -.1, .28), (0, .52, -.28, .14), (0, .5, -.58, 0))
    return dome(colour, .54, 126).turn(-80).scale(1, .97, .95) + peak


def helmet(colour, trim):
    """A round helm with a rim and cheek guards, open at the face."""
    cap = (dome(colour, .51, 78) + ring(trim, .5, .05).at(y=.11)).turn(-12).scale(1, .98, .95)
    guard = ball(colour, .1, .26, .24).turn(roll=-8).at(.42, -.08, .03)
    return cap + guard.pair() + ball(colour, .44, .34, .26).at(0, -.06, -.22)


def plume(colour):
    return tube(colour, (0, .46, .08, .05), (0, .7, -.02, .13), (0, .7, -.32, .14), (0, .36, -.62, 0))


def feather(colour, length=.5):
    return plate(colour, [(0, 0), (.09, .4), (.07, .75), (-.04, 1), (-.11, .7), (-.08, .3)], .05).scale(length)


def brimmed_hat(colour, band, brim, crown):
    """`crown` is a shape that stands on the brim."""
    brim = lathe(colour, (brim, -.04), (brim * .96, 0), (.36, .06))
    return (brim + ring(band, .37, .06).at(y=.09) + crown).turn(-14).at(0, .25, -.03)


def wizard_hat(colour, band):
    point = tube(colour, (0, .03, 0, .38), (0, .3, -.02, .23), (.08, .54, -.08, .12), (.3, .58, -.16, 0))
    return brimmed_hat(colour, band, .7, point)


def crown(colour, jewel, height=.3):
    points = cone(colour, .1, height).turn(12).at(0, .05, .31).around(7)
    band = lathe(colour, (.35, -.06), (.38, .08))
    return (band + points + gem(jewel, .065, .09).at(0, .02, .38)).turn(-8).at(y=.32)


def halo(height=.62):
    return ring(LIGHT, .3, .045).glowing().turn(14).at(0, height, -.06)


def circlet(jewel):
    return ring(GOLD, .46, .035).turn(-8).scale(1, 1, .98).at(y=.17) + gem(jewel, .06, .085).at(0, .23, .47)


def lens(rim, glow, radius, x=0.0, y=0.0, z=.38):
    """A machine's round eye."""
    glint = ball(WHITE, radius * .2).at(-radius * .3, radius * .3, radius * .42)
    glass = (ball(glow, radius, radius, radius * .45) + glint).glowing().plain()
    return (ring(rim, radius, radius * .28).turn(90) + glass).at(x, y, z)


def aerial(colour, glow):
    return tube(colour, (0, 0, 0, .025), (0, .26, 0, .02)) + ball(glow, .07).glowing().at(y=.3)


def bolts(colour):
    """The knobs in place of a machine's ears."""
    return lathe(colour, (.14, 0), (.14, .07), (.07, .13)).turn(roll=-90).at(.42).pair()


def sprig(colour):
    leaf = plate(colour, [(0, 0), (.14, -.02), (.28, .05), (.33, .17), (.17, .18), (.05, .12)]).at(y=.14)
    return tube(colour, (0, -.04, 0, .03), (0, .17, 0, .025)) + leaf + leaf.scale(.8).mirrored()
