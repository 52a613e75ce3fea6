"""The icons of currencies, props and chips."""

import glyphs as g
import items
import roster
from emblems import CAMPS, QUALITY_COLORS
from pen import (BLUE, BONE, BRASS, CREAM, GOLD, GREEN, ICE, INK, IRON, LEATHER, LIME, NIGHT, ORANGE, PINK, RED, SKY,
                 STEEL, TEAL, VIOLET, WHITE, WOOD, YELLOW, around, both, box, burst, dark, flat, glow, inked, light,
                 line, oval, picture, place, rod, solid, sparkle)


def _open_scroll(roller, emblem):
    rollers = (rod(f"M-48 {y}H48", roller, 6) + solid(box(-38, y - 9, 76, 18, 8), CREAM, depth=4) for y in (-39, 39))
    return place(solid("M-33-36H33V36H-33z", CREAM) + "".join(rollers) + place(emblem, scale=0.5), turn=-8)


def _notice(paper, seal):
    sheet = solid("M-36-48H20L38-30V48L22 43L8 49L-8 43L-22 49L-36 44z", paper,
                  line("M-22-28H8M-22-12H24M-22 4H2", dark(paper, 0.6), 5)) + inked("M20-48V-30H38z", light(paper))
    return place(sheet + place(solid(burst(9, 20, 16), seal, depth=4) + inked(oval(0, 0, 8), light(seal)), 20, 26),
                 turn=7)


def _ticket():
    outline = "M-52-30H52V-10A10 10 0 0 0 52 10V30H-52V10A10 10 0 0 0-52-10z"
    swords = both(place(g.sword(), scale=0.42, turn=45))
    return place(solid(outline, RED, line(box(-34, -21, 68, 42), GOLD, 3)) + swords, turn=-18)


def _wheel(rim, first, second):
    wedge = "M0 0V-36A36 36 0 0 1 25.5-25.5z"
    return (solid(oval(0, 0, 48), rim) + around(4, inked(wedge, first)) + around(4, inked(wedge, second), 45)
            + inked(oval(0, 0, 10), rim))


def _cluster(color):
    return place(g.shard(color), -26, 14, 0.66, -28) + place(g.shard(color), 27, 16, 0.6, 30) + g.shard(color)


def _pouch(color, filling, emblem=""):
    sack = "M-16-16Q-50 6-44 32Q-40 50 0 50Q40 50 44 32Q50 6 16-16L30-34Q0-24-30-34z"
    return filling + solid(sack, color) + rod("M-18-15Q0-10 18-15", GOLD, 4) + place(emblem, y=20, scale=0.42)


def _heap(part):
    return "".join(place(part, x, y, 0.36) for x, y in ((-15, -34), (16, -35), (0, -42)))


def _potion(bottle, liquid, emblem):
    filling = flat("M-50-4Q-20-12 0-4T50-4V60H-50z", liquid) + flat("M20-4H50V60H0Q28 36 20-4z", dark(liquid))
    return (solid(box(-10, -55, 20, 18), WOOD, depth=3) + solid(bottle, ICE, filling, depth=3)
            + solid(box(-17, -43, 34, 11, 5), STEEL, depth=2) + place(emblem, y=21, scale=0.38))


def _chest(color, trim, jewel):
    straps = flat("M-36-50h12v100h-12zM24-50h12v100h-12z", trim)
    return (solid(box(-48, -4, 96, 46, 6), color, straps) + solid("M-50 0Q-52-40-24-40H24Q52-40 50 0z", color, straps)
            + solid(box(-13, -12, 26, 30, 7), trim, depth=3) + inked(oval(0, 3, 6), jewel))


def _crate():
    stones = "".join(place(g.shard(LIME), x, y, 0.56, x) for x, y in ((-22, -18), (24, -16), (0, -26)))
    planks = line("M-46 14H46M-46 30H46", dark(WOOD, 0.6), 3)
    return stones + solid(box(-44, -4, 88, 52), WOOD, planks) + both(solid(box(32, -8, 15, 58), BRASS, depth=3))


def _dust():
    heap = solid("M-50 34Q-28 22-16-4Q0-28 16-4Q28 22 50 34Q0 54-50 34z", VIOLET)
    glints = ((-34, -14, 12), (30, -26, 15), (-6, -42, 9), (-8, 18, 8), (16, 28, 6), (44, 4, 7))
    return glow(PINK) + heap + "".join(sparkle(*glint, CREAM) for glint in glints)


def _medal():
    ribbon = both(solid("M8-52H36L14 0H-12z", BLUE, line("M22-52L0 0", WHITE, 5), depth=3))
    return ribbon + place(solid(burst(12, 38, 33), BRASS) + place(g.star(YELLOW), scale=0.5), y=16)


def _clover():
    return rod("M0 0Q4 36 24 50", GREEN, 6) + place(around(4, place(g.heart(LIME), y=-25, scale=0.56), 45), y=-6)


def _paper_lantern():
    ribs = line(oval(0, -4, 24, 34) + "M0-38V30", dark(RED, 0.5), 3)
    return (glow(YELLOW) + rod("M0-54V54", GOLD, 5) + solid(oval(0, -4, 44, 34), RED, glow(YELLOW, 34), ribs)
            + solid(box(-19, -45, 38, 13), GOLD, depth=3) + solid(box(-19, 25, 38, 13), GOLD, depth=3))


def _drumstick():
    bone = solid("M-6 10H6V38A10 10 0 1 1 0 52A10 10 0 1 1-6 38z", BONE, depth=3)
    meat = solid("M0-56Q34-54 32-22Q28 4 10 20H-10Q-28 4-32-22Q-34-54 0-56z", "#e0783f",
                 line("M-14-34L6-40M-14-18L12-26", CREAM, 4, 0.6))
    return place(bone + meat, turn=40)


def _banner():
    return solid("M-36-44H36V48L0 26L-36 48z", RED) + rod("M-42-42H42", GOLD, 8) + place(g.crown(), y=-6, scale=0.5)


def _props():
    tree = rod("M0 30V0", WOOD, 5) + place(g.leaf(LIME), 11, -11, 0.36) + place(g.leaf(LIME), -11, -7, 0.32, -80)
    stand = solid("M-22 26H22L34 50H-34z", GOLD, depth=4)
    return {
        "gold": place(g.coin(), scale=1.05),
        "diamond": g.gem(),
        "arena_ticket": _ticket(),
        "wheel_coin": _wheel(STEEL, BLUE, CREAM),
        "royal_wheel_coin": _wheel(GOLD, VIOLET, PINK) + sparkle(38, -38, 16),
        "exp_stone": _cluster(LIME),
        "grade_stone": solid(burst(6, 52), TEAL) + place(g.arrow_sign(CREAM), scale=0.6),
        "basic_scroll": _open_scroll(WOOD, g.moon(SKY)),
        "heroic_scroll": glow(YELLOW) + _open_scroll(RED, g.sun(ORANGE)),
        "prophet_orb": glow(ICE) + stand + place(g.orb(TEAL, tree), y=-8),
        "blessing": glow(CREAM) + g.leaf(YELLOW) + sparkle(-34, -34, 15) + sparkle(38, 36, 11),
        "magic_dust": _dust(),
        "soul_shard": g.flame(SKY, ICE) + both(flat(oval(13, 14, 6, 10), INK)),
        "heart": g.heart(PINK),
        "player_exp": g.book(GREEN, g.star()),
        "guild_coin": g.coin(STEEL, _banner()),
        "task_scroll": _notice(CREAM, BLUE),
        "elite_task_scroll": _notice(YELLOW, RED) + sparkle(-40, -42, 15),
        "expedition_medal": _medal(),
        "lucky_clover": _clover(),
        "stamina": place(g.orb(BLUE), scale=1.1) + place(g.bolt(), scale=0.95),
        "festival_lantern": _paper_lantern(),
        "vip_exp": solid(burst(12, 54, 46), VIOLET) + place(g.crown(), scale=0.66),
        "pet_food": _drumstick(),
        "pet_gem": solid(burst(8, 50), PINK, line(burst(8, 39), light(PINK), 3)) + place(g.paw(), scale=0.56),
        "health_potion": _potion("M-11-36V-22A37 37 0 1 0 11-22V-36z", RED, g.heart(WHITE)),
        "power_potion": _potion("M-11-36V-24L-36-14V42L-26 51H26L36 42V-14L11-24V-36z", ORANGE, g.flame(WHITE)),
        "swift_potion": _potion("M-11-36V-18L-42 38Q-46 51-32 51H32Q46 51 42 38L11-18V-36z", TEAL, g.wing()),
        "gold_pouch": _pouch(WOOD, _heap(g.coin()), g.coin()),
        "stone_crate": _crate(),
        "diamond_purse": _pouch(VIOLET, _heap(g.gem()), g.gem()),
        "gear_chest": _chest(LEATHER, IRON, SKY),
        "relic_chest": glow(YELLOW) + _chest(NIGHT, GOLD, RED) + sparkle(44, -42, 14),
    }


def _stranger(color):
    """A hooded figure, for a hero who is not known yet."""
    hood = solid("M0-52Q40-34 36 10L50 46H-50L-36 10Q-40-34 0-52z", color)
    return hood + flat(oval(0, -2, 23, 25), INK) + both(flat(oval(10, -2, 5, 7), YELLOW))


def _chips():
    chips = {f"chip_{star}": _stranger(QUALITY_COLORS[star]) for star in range(1, 6)}
    for camp in roster.CAMPS:
        color, emblem = CAMPS[camp]
        for star in items.CAMP_CHIP_STARS:
            chips[f"camp_chip_{camp}_{star}"] = g.piece(color if star < 5 else light(color, 0.25), emblem) + (
                sparkle(38, -36, 16) + sparkle(-48, -30, 9) if star == 5 else "")
    for quality in items.ARTIFACT_CHIP_QUALITIES:
        chips[f"artifact_chip_{quality}"] = g.piece(light(QUALITY_COLORS[quality], 0.25), g.hourglass())
    return chips


def generate(out):
    """Writes the sprites Items/NAME."""
    for name, drawing in (_props() | _chips()).items():
        out(f"art/Items/{name}.svg", picture(drawing))
