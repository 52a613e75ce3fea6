"""The guilds' flags, and the sacks that stand for the grades of a mill task."""

import glyphs as g
from pen import (BLUE, BONE, BRASS, CREAM, GOLD, GREEN, ICE, IRON, LEATHER, LIME, NIGHT, ORANGE, PINK, RED, SKY, STEEL,
                 TEAL, VIOLET, WHITE, WOOD, YELLOW, around, both, burst, dark, flat, glow, inked, light, line, oval,
                 picture, place, rod, solid, sparkle)

_CUTS = ("M-58-74H58V52L0 92L-58 52z", "M-58-74H58V90L0 62L-58 90z", "M-58-74H58V34Q56 78 0 92Q-56 78-58 34z")
_FLAG_SCALE = 2
_SACK_COLORS = ("#c9a57a", GREEN, BLUE, VIOLET, ORANGE)


def _flags():
    return [(BLUE, g.lantern()), (RED, g.sword()), (GREEN, g.leaf(LIME)), (VIOLET, g.moon()), (ORANGE, g.sun(YELLOW)),
            (NIGHT, g.skull()), (TEAL, g.wing()), (RED, g.crown()), (SKY, g.snowflake(WHITE)), (LEATHER, g.paw()),
            (IRON, g.hammer()), (NIGHT, g.flame()), (PINK, g.heart()), (BLUE, g.bolt()), (VIOLET, g.gem(ICE))]


def _flag(cut, color, emblem):
    trim = flat("M-20-80H20V100H-20z", light(color, 0.16)) + place(line(cut, GOLD, 3.5), scale=0.87)
    pole = rod("M-68-76H68", WOOD, 6) + both(inked(oval(72, -76, 8), GOLD))
    cloth = solid(cut, dark(color, 0.12), trim) + place(emblem, y=-6, scale=0.76)
    return rod("M-44-78L0-97L44-78", BRASS, 0.5) + cloth + pole


def _sack(grade, color):
    ear = rod("M0 0V-34", BRASS, 0.5) + inked(oval(0, -44, 7, 16), GOLD)
    wheat = "".join(place(ear, y=-4, turn=24 * (index - grade / 2)) for index in range(grade + 1))
    bag = solid("M-20-14Q-52 14-44 42Q-40 56 0 56Q40 56 44 42Q52 14 20-14L28-28Q0-20-28-28z", color)
    stamp = place(inked(burst(5, 17, 8), CREAM), y=24) if grade else place(around(3, line("M0 0V-12", BONE)), y=24)
    glints = sparkle(-46, -30) + sparkle(48, -14, 8) if grade > 2 else ""
    return glow(color, 64, 0.15 * grade) + wheat + bag + rod("M-21-12Q0-5 21-12", LEATHER, 2) + stamp + glints


def generate(out):
    """Writes Guild/flag_N and Guild/task_N."""
    for index, (color, emblem) in enumerate(_flags()):
        flag = place(_flag(_CUTS[index % len(_CUTS)], color, emblem), y=4 * _FLAG_SCALE, scale=_FLAG_SCALE)
        out(f"art/Guild/flag_{index + 1}.svg", picture(flag, 168 * _FLAG_SCALE, 204 * _FLAG_SCALE))
    for grade, color in enumerate(_SACK_COLORS):
        out(f"art/Guild/task_{grade + 1}.svg", picture(place(_sack(grade, color), y=2), 132))
