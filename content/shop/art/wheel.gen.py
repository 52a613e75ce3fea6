"""The two lucky wheels, with their pointers."""
from brush import (CYAN, GOLD, INK, LAMP, PLASTER, RED, TEAL, VIOLET, WOOD, at, dark, fill, glow, inked, light, line,
                   oval, picture, polygon, radial, ring, solid, star, within)

SLOTS = 8
FACE = 352
# The colours of the rim, of the two kinds of wedge and of the pointer.
LOOKS = {"common": (WOOD, TEAL, PLASTER, RED), "royal": (GOLD, VIOLET, "#4a2f96", CYAN)}


def wheel(rim, first, second):
    """Wedges in a ring of lamps, on a stand. The hub is at 420, 420."""
    corners = ring(SLOTS, FACE * 1.2)
    wedges = "".join(fill(polygon([(0, 0), corners[i - 1], corners[i]]), (first, second)[i % 2]) for i in range(SLOTS))
    spokes = "".join(f"M0 0L{x:.1f} {y:.1f}" for x, y in corners)
    face = oval(0, 0, FACE)
    shading = fill(face, radial((LAMP, .5), (LAMP, 0), (INK, 0), (INK, .08), (INK, .4)))
    lamps = "".join(glow(x, y, 36, LAMP, .9) + inked(oval(x, y, 11), "#fff6d8") for x, y in ring(24, FACE + 27))
    stand = solid("M-110 300h220l70 140h50v32h-460v-32h50z", dark(rim, .2), depth=30, ink=6)
    return picture(840, 900, at(420, 420, 1, stand, solid(oval(0, 0, FACE + 54), rim, depth=18, ink=7),
                                within(face, wedges, shading, line(spokes, INK, 11), line(spokes, GOLD, 5)),
                                line(face, INK, 16), line(face, GOLD, 8), lamps))


def pointer(colour):
    """Points up from the middle of its picture."""
    needle = solid("M0-196L44-96 22-104 34 0H-34L-22-104-44-96z", colour, depth=16, ink=6)
    hub = solid(oval(0, 0, 74), GOLD, ink=6) + inked(oval(0, 0, 52), dark(colour, .2), 4)
    return picture(160, 404, at(80, 202, 1, needle, hub, inked(star(0, 2, 38), light(GOLD, .5))))


def gem():
    """What floats beside the royal wheel."""
    crystal = solid("M0-80L40-24 0 80-40-24z", CYAN, line("M-40-24h80M0-80V80", "#ffffff", 3, .6), 18, 5)
    return picture(200, 200, at(100, 100, 1, glow(0, 0, 100, CYAN), crystal))


def generate(out):
    """Writes the wheels and their sprites."""
    for name, (rim, first, second, needle) in LOOKS.items():
        out(f"maps/wheel_{name}.svg", wheel(rim, first, second))
        out(f"art/Wheel/pointer_{name}.svg", pointer(needle))
    out("art/Wheel/gem.svg", gem())
