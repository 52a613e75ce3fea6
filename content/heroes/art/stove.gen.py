"""The crucible of the fusion form: cold, glowing, and the crust that covers its melt while it is idle."""

from brush import (GOLD, LAMP, at, dark, each, fade, fill, glow, inked, light, line, oval, pair, picture, rod, solid,
                   star)
from props import FIRE, IRON

WIDTH, HEIGHT = 520, 440
BELLY = "M-168-320Q-232-220-184-120Q-140-44 0-44T184-120Q232-220 168-320z"
MOUTH = oval(0, -338, 158, 34)
STARS = ((-128, -226, .7), (-68, -212, .85), (0, -206, 1.1), (68, -212, .85), (128, -226, .7))


def _belly(colour, star_colour):
    bands = rod("M-200-296Q0-236 200-296", GOLD, 10) + rod("M-210-190Q0-130 210-190", GOLD, 10)
    return solid(BELLY, colour, bands + each(STARS, fill(star(0, 0, 28, 4), star_colour)), 34, 6)


def _rim():
    melt = inked(MOUTH, fade("#fff6c8", LAMP, FIRE), 4)
    return solid(oval(0, -334, 192, 52), light(IRON, .15), depth=16, ink=6) + melt


def _stand():
    leg = solid("M-26-110h70l-22 70 14 34h-78q-4-24 20-34z", dark(IRON, .2), line("M-44-16h84", GOLD, 7), 14, 6)
    return pair(124, 0, -1, leg) + pair(214, -246, 1, rod(oval(0, 0, 26, 36), GOLD, 11))


def _cold():
    return _stand() + _belly(IRON, dark(IRON, .5)) + _rim()


def _hot():
    return _belly("#e8622c", "#fff6c8") + glow(0, -190, 190, LAMP, .5) + _rim()


def _crust():
    embers = each([(-84, -340, 1), (-10, -328, 1.3), (70, -344, 1.1)], line("M-26 0l16-6 14 8 22-7", FIRE, 4))
    return inked(MOUTH, fade("#3a2038", "#6a2c38"), 4) + embers


def generate(out):
    """All three have one size, so that they lie on each other."""
    painters = {"stove": _cold, "stove_hot": _hot, "crust": _crust}
    for name, painter in painters.items():
        out(f"art/Fusion/{name}.svg", picture(WIDTH, HEIGHT, at(WIDTH / 2, HEIGHT - 10, 1, painter())))
