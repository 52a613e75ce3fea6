"""The frames of cells, and the badges of stars, camps, careers, camp bonuses and VIP levels."""

import camp_bonuses
import glyphs as g
import heroes
from emblems import CAMPS, CAREERS, QUALITY_COLORS
from pen import (BRASS, CREAM, GOLD, ICE, INK, NIGHT, PINK, RED, SKY, STEEL, VIOLET, WHITE, around, both, box, burst,
                 flat, glow, inked, light, line, mix, oval, picture, place, polar, rod, solid, within)

_CELL, _BADGE, _STAR = 144, 64, 48
_CELL_SHAPE = box(-66, -66, 132, 132, 18)
_VIP_LEVELS = range(14)

# Numerals as strokes, 20 wide and 36 high.
_DIGITS = (
    oval(0, 0, 10, 18), "M-7-11L2-18V18", "M-10-10Q-8-18 0-18Q16-16 6-1L-10 18H11",
    "M-9-18H9L-2-3Q12-2 10 9Q6 23-10 15", "M5 18V-18L-11 8H12", "M9-18H-7L-9-2Q11-8 10 8Q8 23-10 16",
    "M7-18Q-10-12-10 8" + oval(0, 8, 10), "M-10-18H10L-3 18", oval(0, -10, 8) + oval(0, 8, 10),
    "M-7 18Q10 12 10-8" + oval(0, -8, 10),
)


def _back(color):
    return within(_CELL_SHAPE, flat(_CELL_SHAPE, mix(color, INK, 0.45)), glow("#ffe9a8", 80, 0.4))


def _rim(color):
    return (line(box(-67, -67, 134, 134, 19), INK, 10) + line(box(-64.5, -64.5, 129, 129, 17), color, 7)
            + line("M-64.5-20V-47Q-64.5-64.5-47-64.5H-20", WHITE, 2.5, 0.5))


def _head_frame(star):
    """Six stars is red; each star beyond it adds an ornament."""
    top = max(QUALITY_COLORS)
    color = QUALITY_COLORS[min(star, top)]
    corner = inked("M-69-40V-52Q-69-69-52-69H-40L-48-59Q-58-58-59-48z", GOLD if star > 7 else STEEL)
    ornaments = (around(4, corner), both(place(inked(burst(2, 13, 6), GOLD), 64)),
                 place(inked(burst(2, 6, 14), SKY), y=-64))
    if star == heroes.STARS[-1]:
        rays = within(_CELL_SHAPE, around(12, flat("M0 0L-12-99H12z", CREAM, 0.2)))
        return _back(PINK) + rays + _rim(GOLD) + "".join(ornaments)
    return _back(color) + _rim(color) + "".join(ornaments[:max(star - top, 0)])


def _disc(color, emblem):
    return solid(oval(0, 0, 58), color, depth=9) + line(oval(0, 0, 59), INK, 9) + place(emblem, scale=0.78)


def _crest(color, emblem):
    return (glow(light(color), 64) + solid(burst(12, 58, 51), GOLD, depth=4)
            + place(_disc(color, emblem), scale=0.74))


def _career(color, emblem):
    plate = box(-56, -56, 112, 112, 30)
    return solid(plate, mix(color, INK, 0.35)) + line(plate, INK, 9) + place(emblem, scale=0.88)


def _camp_bonus(camps):
    """A wedge and a sign for each of the camps."""
    sweep = 360 / len(camps)
    reach, size = {1: (0, 0.72), 2: (25, 0.42), 3: (26, 0.38), 6: (33, 0.25)}[len(camps)]
    wedges, signs = [], []
    for index, camp in enumerate(camps):
        color, emblem = CAMPS[camp]
        corners = (polar(90, sweep * (index + step / 6)) for step in range(7))
        wedges.append(flat("M0 0" + "".join(f"L{x} {y}" for x, y in corners), color))
        signs.append(place(emblem, *polar(reach, sweep * (index + 0.5)), size))
    face = oval(0, 0, 50)
    return solid(oval(0, 0, 60), GOLD, depth=4) + within(face, *wedges) + line(face) + "".join(signs)


def _numeral(number):
    digits = str(number)
    return "".join(place(rod(_DIGITS[int(digit)], CREAM), (index - (len(digits) - 1) / 2) * 27)
                   for index, digit in enumerate(digits))


def _vip_colors(level):
    """The field and the metal, which grow richer every few levels."""
    if level == 0:
        return "#66637a", STEEL
    return ((QUALITY_COLORS[3], BRASS), (VIOLET, STEEL), (RED, GOLD), (NIGHT, GOLD))[min((level - 1) // 3, 3)]


def _vip(level):
    field, metal = _vip_colors(level)
    plate = solid(box(-60, -23, 120, 46, 16), field, line(box(-56, -19, 112, 38, 12), metal, 4), depth=0)
    return plate + place(g.crown(metal), -27, -1, 0.42) + place(_numeral(level), 24, 0, 0.72)


def _large_vip(level):
    field, metal = _vip_colors(level)
    crest = place(g.shield(field, metal), y=14, scale=1.3) + place(g.crown(metal), y=-62, scale=0.62)
    return both(place(g.wing(light(metal)), 56, 0, 0.7)) + crest + place(_numeral(level), 0, 12, 1.15)


def _bold_star(color):
    return place(line(burst(5, 52, 26), INK, 15), y=4) + g.star(color)


def _badges():
    """The name, drawing and size of each badge that is drawn 128 across."""
    yield "star", _bold_star(GOLD), _STAR
    yield "star_red", _bold_star(RED), _STAR
    yield "star_empty", _bold_star(NIGHT), _STAR
    yield "star_top", both(place(g.wing(GOLD), 34, 0, 0.54)) + place(g.star(ICE), scale=0.86), _BADGE
    yield "chip", g.piece(SKY), _STAR
    for camp, look in CAMPS.items():
        yield f"camp_{camp}", _disc(*look), _BADGE
        yield f"crest_{camp}", _crest(*look), 192
    for career, look in CAREERS.items():
        yield f"career_{career}", _career(*look), _BADGE
    for bonus in camp_bonuses.BONUSES:
        yield f"bonus_{bonus.id}", _camp_bonus(bonus.camps), 128


def generate(out):
    """Writes the sprites of the folders Frames and Badges."""
    for quality, color in QUALITY_COLORS.items():
        out(f"art/Frames/back_{quality}.svg", picture(_back(color), _CELL))
        out(f"art/Frames/rim_{quality}.svg", picture(_rim(color), _CELL))
    for star in heroes.STARS:
        out(f"art/Frames/head_{star}.svg", picture(_head_frame(star), _CELL))
    for name, drawing, size in _badges():
        out(f"art/Badges/{name}.svg", picture(place(drawing, scale=size / 128), size))
    for level in _VIP_LEVELS:
        out(f"art/Badges/vip_{level}.svg", picture(_vip(level), 128, 56))
        out(f"art/Badges/vip_large_{level}.svg", picture(_large_vip(level), 192))
