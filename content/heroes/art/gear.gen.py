"""The icons of equipment, artifacts and crystals."""

from typing import NamedTuple

import gear
import glyphs as g
import items
from emblems import staff
from pen import (BLUE, BONE, BRASS, CREAM, GOLD, GREEN, ICE, INK, IRON, LEATHER, LIME, NIGHT, ORANGE, PINK, RED, SKY,
                 STEEL, TEAL, VIOLET, WHITE, WOOD, YELLOW, around, both, box, burst, dark, flat, glow, inked, light,
                 line, oval, picture, place, rod, solid, sparkle)


class Make(NamedTuple):
    """The look of one tier. The guard also decides the cut of shoulders and cuffs."""

    body: str
    trim: str
    blade: str
    guard: str
    jewel: str = None
    sign: str = ""


_MAKES = {
    "novice": Make("#d9a770", LEATHER, "plain", "bar"),
    "iron": Make("#aab3c7", "#666d85", "broad", "bar"),
    "bronze": Make("#eda55e", "#a8603a", "leaf", "bar", TEAL, g.orb(TEAL)),
    "forest": Make("#8fd677", WOOD, "curved", "bowed", YELLOW, g.leaf(YELLOW)),
    "knight": Make(STEEL, BLUE, "plain", "bowed", RED, g.shield(RED, GOLD)),
    "glacier": Make("#9fe6ff", WHITE, "jagged", "bar", BLUE, g.snowflake(WHITE)),
    "dusk": Make("#7a68c9", PINK, "curved", "winged", CREAM, g.moon()),
    "storm": Make("#6fa8ff", YELLOW, "jagged", "bowed", WHITE, g.bolt()),
    "sun": Make("#ffe08a", ORANGE, "broad", "bowed", RED, g.sun(RED)),
    "dragon": Make("#3fbf9a", BONE, "leaf", "winged", ORANGE, g.eye(ORANGE, YELLOW)),
    "inferno": Make("#ff7a45", NIGHT, "flame", "winged", YELLOW, g.flame(YELLOW, WHITE)),
    "keeper": Make("#fff6e3", GOLD, "broad", "winged", SKY, g.lantern()),
}
_SHOULDERS = {
    "bar": "M20-38Q52-46 56-14Q40-8 26-16z",
    "bowed": "M20-38Q30-46 42-42L54-50Q52-36 58-14Q40-6 26-16z",
    "winged": "M20-38L32-54L38-42L57-48L51-30L58-14Q40-6 26-16z",
}
_CUFFS = {
    "bar": box(-34, -48, 52, 18, 6),
    "bowed": "M-36-50Q-8-42 20-50L16-24Q-8-16-32-24z",
    "winged": "M-38-54L-20-44L-8-56L4-44L22-54L16-24L-8-16L-32-24z",
}


def _sword(make):
    return place(g.sword(make.body, make.trim, make.blade, make.guard, make.jewel), -2, 2, turn=45)


def _armor(make):
    plates = line("M-36 2Q-14 12 0 0Q14 12 36 2M0-28V24", dark(make.body, 0.7), 3)
    breast = place(g.cuirass(make.body, flat("M0-50H40V60H0z", INK, 0.12), plates), y=-2, scale=0.9)
    tassets = both(solid("M3 28H28L39 48L8 55z", make.body, depth=4))
    belt = solid(box(-30, 21, 60, 13), make.trim, depth=3) + inked(box(-8, 19, 16, 17), make.jewel or STEEL)
    collar = solid("M-18-48Q0-38 18-48L22-36Q0-20-22-36z", make.trim, depth=3)
    shoulder = (solid("M32-18L54-20Q58-4 53 4L35 2z", make.body, depth=3)
                + solid(_SHOULDERS[make.guard], make.trim, depth=5) + flat(oval(39, -25, 3.5), INK))
    return tassets + breast + belt + both(shoulder) + collar + place(make.sign, y=-5, scale=0.36)


def _boots(make):
    spur = place(g.wing(make.trim), -38, 4, "-.36 .36") if make.guard == "winged" else ""
    toe = inked("M20 12Q46 16 50 36H16Q12 24 20 12z", make.trim) + line("M-30 4Q-8 12 12 2", dark(make.body, 0.7), 3)
    boot = spur + g.boot(make.body, toe) + solid(_CUFFS[make.guard], make.trim, depth=4)
    return place(boot, 14, -6, 0.82) + place(boot + place(make.sign, -8, -6, 0.3), -4, 6, 0.92)


def _charm(make):
    if not make.sign:
        return _ring(make)
    settings = {"bar": burst(6, 38), "bowed": oval(0, 0, 35), "winged": burst(8, 42, 32)}
    pendant = solid(settings[make.guard], make.trim, depth=4) + inked(oval(0, 0, 26), dark(make.body, 0.35))
    return rod("M0-10Q-44-30-30-46Q0-60 30-46Q44-30 0-10", make.body, 4) + place(
        pendant + place(make.sign, scale=0.44), y=16)


def _ring(make):
    stone = g.rock(LIME) if make.blade == "plain" else g.gem(RED)
    return (rod(oval(0, 16, 29), make.body, 11) + line("M-27 6A29 29 0 0 0-8 44", light(make.body), 3)
            + place(stone, y=-24, scale=0.56))


_PIECES = {items.WEAPON: _sword, items.ARMOR: _armor, items.ACCESSORY: _charm, items.SHOES: _boots}


def _shining(drawing):
    return glow(CREAM) + sparkle(-46, 22, 9) + sparkle(-36, -50, 11) + sparkle(50, 26, 8) + drawing


def _equipment():
    for tier in gear.TIERS:
        for slot, kind in gear.SLOTS.items():
            drawing = _PIECES[slot](_MAKES[tier.key])
            yield f"{tier.key}_{kind.key}", _shining(drawing) if tier.quality >= items.ORANGE else drawing
    yield "maul", _shining(place(g.hammer(IRON), -3, 5, 0.95, 35))
    yield "bow", _shining(place(g.bow(SKY), turn=45))
    yield "blades", _shining(both(place(g.sword(light(VIOLET), NIGHT, "curved", "bowed", YELLOW), turn=35, scale=0.92)))
    yield "staff", _shining(place(staff(PINK, GOLD), turn=35))


def _horn():
    bands = line("M-22 6L-26 40M4-6L22 26", GOLD, 8)
    return (solid("M-54 6Q-4 24 12-34L50-6Q16 56-52 22z", BONE, bands)
            + place(solid(oval(0, 0, 27, 12), GOLD, flat(oval(0, 0, 18, 5), INK), depth=3), 31, -21, turn=37))


def _candle():
    wax = solid("M-18-8H18V40H-18z", BONE, flat("M-18-8H18V10Q12 18 8 6Q2 0-2 16Q-8 24-10 6L-18 4z", WHITE))
    return (glow(TEAL) + wax + solid("M-42 34H42Q34 52 0 52Q-34 52-42 34z", IRON, depth=4)
            + place(g.flame(TEAL, WHITE), y=-34, scale=0.44))


def _compass():
    needle = place(inked("M0-28L9 0H-9z", RED) + inked("M0 28L9 0H-9z", BLUE), turn=35)
    face = solid(oval(0, 0, 44), BRASS) + inked(oval(0, 0, 33), CREAM) + around(8, line("M0-31V-26", INK, 3))
    return rod(oval(0, -44, 9), BRASS, 3) + place(face + needle, y=9)


def _fang_necklace():
    beads = both(inked(oval(30, -31, 8), RED) + inked(oval(45, -42, 7), TEAL))
    return (rod("M-52-50Q0-4 52-50", LEATHER, 3) + beads + place(g.fang(), y=12, scale=0.86)
            + solid(box(-22, -32, 45, 16, 6), GOLD, depth=3))


def _mask():
    paint = both(line("M14 14L32 8M14 25L28 22", TEAL, 5)) + flat("M0-16L-10-44H10z", RED)
    return (both(place(g.leaf(), 34, -34, 0.48)) + solid("M-36-32Q0-54 36-32Q44 26 0 54Q-44 26-36-32z", BRASS, paint)
            + both(inked("M7-4Q14-18 29-14Q26 2 7-4z", YELLOW)) + flat(oval(0, 33, 7, 8), INK))


def _harp():
    strings = "M-13-32V34M0-32V38M13-32V34"
    return (line(strings, INK, 6) + line(strings, WHITE, 2) + rod("M-34-32H34", BRASS, 5)
            + rod("M-42-44Q-22-50-28-20Q-50 40 0 42Q50 40 28-20Q22-50 42-44", GOLD, 10) + inked(oval(0, 42, 9), SKY))


def _grail():
    return (solid("M-7 8H7V32L28 42V51H-28V42L-7 32z", GOLD, depth=4)
            + solid("M-40-36H40Q40 16 0 18Q-40 16-40-36z", GOLD) + solid(oval(0, -37, 40, 10), ICE, depth=2)
            + inked("M0-18L10-6L0 7L-10-6z", RED) + both(inked(oval(23, -11, 4), SKY)))


def _artifacts():
    return {
        "horn": _horn(),
        "crown": _shining(g.crown()),
        "candle": _candle(),
        "grimoire": _shining(g.book(NIGHT, g.skull(BONE, TEAL))),
        "compass": _compass(),
        "hourglass": _shining(place(g.hourglass(VIOLET), turn=14, scale=0.95)),
        "fang": _fang_necklace(),
        "mask": _shining(_mask()),
        "harp": _harp(),
        "grail": _shining(_grail()),
        "dagger": place(g.sword(RED, NIGHT, "flame", "bowed", LIME), turn=215, scale=0.88),
        "eye": _shining(solid(burst(8, 56, 38), NIGHT) + place(g.eye(RED, YELLOW), scale=0.74)),
    }


# Colour, and the number of sides of the cut.
_STONES = {"emerald": (GREEN, 8), "ruby": (RED, 6), "sapphire": (BLUE, 4), "topaz": (YELLOW, 5)}


def _cut_stone(color, sides):
    spokes = around(sides, line("M0-22V-44", dark(color, 0.45), 2))
    return solid(burst(sides, 42), color, spokes, flat(burst(sides, 24), light(color)), sparkle(-9, -9, 10))


def _crystal(color, sides, quality):
    """The stone is cut finer and set more richly with each quality."""
    stone = _cut_stone(color, sides)
    wings = both(place(g.wing(), 34, -8, 0.52))
    set_in_gold = solid(burst(sides, 58, 42), GOLD, depth=4) + place(stone, scale=0.86)
    return {
        items.WHITE: place(g.rock(color), scale=0.8),
        items.GREEN: place(g.shard(color), scale=0.9, turn=20),
        items.BLUE: place(stone, scale=1.08),
        items.PURPLE: solid(burst(sides, 55), STEEL, depth=4) + place(stone, scale=0.94),
        items.ORANGE: _shining(set_in_gold),
        items.RED: _shining(wings + place(set_in_gold, y=10, scale=0.8) + place(g.crown(), y=-40, scale=0.42)),
    }[quality]


def generate(out):
    """Writes the sprites of the folders Equipment, Artifacts and Crystals."""
    for name, drawing in _equipment():
        out(f"art/Equipment/{name}.svg", picture(drawing))
    for name, drawing in _artifacts().items():
        out(f"art/Artifacts/{name}.svg", picture(drawing))
    for name, (color, sides) in _STONES.items():
        for quality in items.QUALITIES:
            out(f"art/Crystals/{name}_{quality}.svg", picture(_crystal(color, sides, quality)))
