"""The cards and pedestals of the summon form and the prophet tree."""

import glyphs
import pen
from pen import CREAM, GOLD, STEEL, around, both, box, burst, dark, flat, light, line, oval, place, solid

_WIDTH, _HEIGHT = 280, 390
_STONE = "#b3a6cf"

# Cloth, trim and emblem.
_TABLES = {
    "normal": ("#3f7fe0", STEEL, glyphs.moon()),
    "diamond": ("#9a4be0", GOLD, glyphs.lantern()),
    "friendship": ("#e85c96", "#ffd9c2", glyphs.heart()),
}


def _frame(inset, radius):
    return box(inset - _WIDTH / 2, inset - _HEIGHT / 2, _WIDTH - 2 * inset, _HEIGHT - 2 * inset, radius)


def _cloth(color):
    rays = around(16, flat("M0 0L-24-260H24z", light(color), 0.2))
    glints = (pen.sparkle(x, y, size) for x, y, size in ((-72, -118, 11), (78, -96, 7), (-80, 100, 7), (70, 122, 12)))
    return solid(_frame(22, 14), dark(color, 0.25), rays, pen.glow(light(color), 170), *glints, depth=10)


def _card(color, trim, emblem):
    corner = both(place(solid("M0 0H50Q20 8 20 20Q8 20 0 50z", trim, depth=3), 20 - _WIDTH / 2, 20 - _HEIGHT / 2))
    jewel = place(solid(burst(2, 25, 19), light(color, 0.25), depth=5), 0, 30 - _HEIGHT / 2)
    return (solid(_frame(4, 24), trim) + _cloth(color) + line(_frame(35, 8), trim, 2, 0.7) + around(2, corner + jewel)
            + emblem)


def _medallion(color, trim, emblem):
    return (solid(burst(12, 104, 84), trim, depth=5) + solid(oval(0, 0, 76), dark(color, 0.65), pen.glow(color, 80))
            + place(emblem, scale=1.1))


def _tier(y, radius, height, color):
    depth = radius * 0.17
    wall = f"M{-radius} {y}v{height}a{radius} {depth} 0 0 0 {2 * radius} 0v{-height}z"
    return solid(wall, dark(color, 0.2), depth=14) + solid(oval(0, y, radius, depth), light(color, 0.2), depth=0)


def _pedestal(color, trim):
    pool = pen.inked(oval(0, -34, 122, 18), color) + flat(oval(0, -34, 84, 10), light(color, 0.7))
    return _tier(0, 195, 30, _STONE) + _tier(-32, 155, 26, trim) + pool


def _question():
    hook = "M-30-30Q-30-62 2-62Q34-62 34-34Q34-16 14-6Q2 0 2 18"
    return pen.glow(pen.SKY, 118) + pen.rod(hook, CREAM, 20) + solid(oval(2, 56, 15), CREAM, depth=3)


def generate(out):
    """The tree's card has no emblem: the layout lays a camp's crest on it."""
    for name, (color, trim, emblem) in _TABLES.items():
        out(f"art/Summon/card_{name}.svg",
            pen.picture(_card(color, trim, _medallion(color, trim, emblem)), _WIDTH, _HEIGHT))
        out(f"art/Summon/pedestal_{name}.svg", pen.picture(_pedestal(color, trim), 400, 140))
    out("art/Summon/card_tree.svg", pen.picture(_card("#2f9c8a", GOLD, ""), _WIDTH, _HEIGHT))
    out("art/Summon/question.svg", pen.picture(_question(), 240))
    out("art/Summon/energy.svg", pen.picture(glyphs.orb(pen.VIOLET, place(glyphs.eye(GOLD), scale=0.65))))
