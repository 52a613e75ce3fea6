"""Furniture and small things that make a place look lived in. Each stands on the origin."""
from architecture import dais, lantern, pennant, planks
from brush import (BLUE, CYAN, GOLD, INK, LAMP, LEAF, PLASTER, RED, SLATE, STEEL, STONE, TEAL, VIOLET, WOOD, at, dark,
                   dice, each, fade, fill, glow, inked, light, line, oval, pair, polygon, puff, radial, rect, ring, rod,
                   scatter, shadow, solid, star, within)

FIRE = "#ff8a3c"
IRON = "#57507a"


def flame(colour=FIRE):
    """A fire, about 70 tall."""
    tongue = "M0 0C-30 0-28-26-17-42l6 11Q-14-54 3-72q-1 22 12 32l4-10C32-26 28 0 0 0z"
    return (glow(0, -28, 115, colour, .6) + fill(tongue, fade(dark(colour, .1), colour))
            + at(0, 0, .68, fill(tongue, light(colour, .55))) + at(0, 0, .38, fill(tongue, "#fffbe8")))


def brazier(colour=FIRE):
    """A fire in a bowl, about 130 tall."""
    stand = solid("M-20 0l12-12v-30H8v30L20 0z", IRON, depth=6, ink=3)
    bowl = solid("M-30-62h60q-4 24-30 24t-30-24z", IRON, line("M-30-56h60", GOLD, 3), ink=3)
    return glow(0, 0, 90, colour, .4, .28) + stand + at(0, -56, 1, flame(colour)) + bowl


def campfire():
    """Burning logs in a ring of stones."""
    stones = each([(x, y, 1) for x, y in ring(10, 48, 12) if y > -6], solid(oval(0, 0, 12, 8), SLATE, depth=4, ink=2.5))
    return glow(0, 0, 260, FIRE, .55, .3) + rod("M-30 0l52-18M30 0l-52-18", WOOD, 9) + at(0, -6, 1.2, flame()) + stones


def smoke(colour="#d9c4e6"):
    """A wisp that rises about 100 from the origin."""
    return "".join(fill(puff(step * step * 2.5, -step * 21, 9 + step * 4, 8 + step * 3, 7), colour, .55 - step * .11)
                   for step in range(5))


def barrel():
    """A cask, 56 tall."""
    hoops = planks(-26, -56, 52, 60, 10) + line("M-26-42q26 8 52 0M-26-15q26 8 52 0", IRON, 5)
    return (solid("M-19-52q-12 26 0 52 19 7 38 0 12-26 0-52z", WOOD, hoops, 12, 3)
            + inked(oval(0, -52, 19, 5), light(WOOD), 2.5))


def crate():
    """A box, 44 tall."""
    braces = line(rect(-18, -40, 36, 36) + "M-18-4l36-36", dark(WOOD, .2), 4)
    return inked("M22 0l14-6v-43l-14 5z", dark(WOOD)) + solid(rect(-22, -44, 44, 44), light(WOOD, .2), braces, 0, 3)


def chest(colour=WOOD):
    """A bound chest, 90 wide."""
    bands = line("M-28 0v-70M28 0v-70", GOLD, 8) + line("M-46-34h92")
    return (shadow(64) + solid("M-45 0v-38q0-26 22-26h46q22 0 22 26V0z", colour, bands, 12, 3.5)
            + inked(rect(-8, -42, 16, 20, 4), GOLD) + fill(oval(0, -33, 3), INK))


def hoard():
    """A heap of gold, 300 wide."""
    coins = scatter(110, (-150, -95, 300, 105), lambda rng: at(
        0, 0, 1, fill(oval(0, 2, 9, 4), "#a8601f"), fill(oval(0, 0, 9, 4), "#ffe9a0"), turn=rng.uniform(-30, 30)))
    gems = "".join(inked(star(x, y, 11, 3, .9), colour, 2) for x, y, colour in ((-50, -30, RED), (30, -56, CYAN)))
    return (glow(0, -40, 210, GOLD, .45)
            + solid("M-150 0Q-80-24-44-70 0-116 44-68 84-24 150 0 0 22-150 0z", GOLD, coins, 30, 3) + gems
            + fill(star(-12, -84, 18, 4, .15), "#ffffff"))


def anvil():
    """An anvil on its block, about 80 tall."""
    iron = "M-58-76h100v14q-24 2-26 18l12 14h-56l12-14q-2-12-14-14-20-4-28-18z"
    return (shadow(56) + solid(rect(-28, -30, 56, 32, 4), WOOD, planks(-28, -30, 56, 32), ink=3)
            + solid(iron, "#8a8cb4", line("M-50-72h90", "#ffd9a0", 4), ink=3))


def sword():
    """A sword standing on its point, 130 tall."""
    return (solid("M0 0l-9-16v-78H9v78z", STEEL, depth=9, ink=3) + rod("M0-98v-22", WOOD, 5)
            + rod("M-20-96h40", GOLD, 5) + inked(oval(0, -126, 6), GOLD))


def arms(colour=RED):
    """A shield over crossed swords, centred on the origin."""
    blades = "".join(at(0, 0, 1, at(0, 62, 1, sword()), turn=turn) for turn in (-42, 42))
    outline = "M0-34q14 8 28 8Q30 20 0 38-30 20-28-26q14 0 28-8z"
    return blades + solid(outline, colour, line(outline, GOLD, 9) + fill(star(0, 0, 13), GOLD), 14, 3)


def target():
    """An archery butt, about 90 tall."""
    rings = "".join(inked(oval(0, -56, r), colour, 2)
                    for r, colour in ((32, PLASTER), (22, RED), (13, PLASTER), (5, RED)))
    return shadow(40) + rod("M-22 0L0-70 22 0", WOOD, 4) + rings + line("M2-57l30-16m-6 3l3-8m-3 8l9 2", INK, 2.5)


def stripes(top, bottom, apex, spread, colour, count=9):
    """Alternate wedges that fan out from a width of `apex` to one of `spread`, to lay inside canvas."""
    def edge(index, width):
        return (index / count - .5) * width

    return fill("".join(polygon([(edge(i, apex), top), (edge(i + 1, apex), top), (edge(i + 1, spread), bottom),
                                 (edge(i, spread), bottom)]) for i in range(0, count, 2)), colour, .88)


def valance(width, colour, count=9):
    """The scalloped hem of an awning; it hangs from the origin."""
    step = width / count
    return "".join(inked(f"M{i * step - width / 2:.1f} 0v6q{step / 2:.1f} 18 {step:.1f} 0V0z",
                         dark(PLASTER if i % 2 else colour, .12), 2.5) for i in range(count))


def tent(colour=RED):
    """A striped pavilion with a lit door, about 230 tall."""
    body = solid("M-80-92h160l10 92q-90 16-180 0z", PLASTER, stripes(-92, 10, 160, 182, colour)
                 + fill(rect(44, -92, 50, 110), INK, .25), 0)
    door = inked("M0-80Q-8-30-32 7h64Q8-30 0-80z", fade("#e8792c", LAMP)) + glow(0, -10, 70, LAMP, .5)
    roof = solid("M-96-90Q-30-124 0-186 30-124 96-90z", PLASTER, stripes(-186, -90, 0, 192, colour)
                 + fill("M0-186L50-90h50z", INK, .25), 0)
    return shadow(130) + body + door + at(0, -184, 1, pennant(GOLD)) + roof + at(0, -90, 1, valance(192, colour))


def stall(colour=RED, wares=("#ff8a5c", "#ffd75e", "#8fd66a")):
    """A market stall, 170 wide and tall."""
    goods = ""
    for x, ware in zip((-46, 0, 46), wares):
        heap = [(x - 12, -54, 1), (x + 12, -54, 1), (x, -55, 1), (x - 6, -65, 1), (x + 6, -65, 1)]
        goods += each(heap, inked(oval(0, 0, 7), radial(light(ware, .5), ware), 2))
    inside = inked(rect(-68, -125, 136, 90), "#54304a") + glow(0, -85, 85, LAMP, .8)
    awning = solid("M-62-168H62l26 48H-88z", PLASTER, stripes(-168, -120, 124, 176, colour), 8, 3.5)
    return (shadow(110) + inside + rod("M-70 0v-124M70 0v-124", WOOD, 5) + goods
            + solid(rect(-74, -46, 148, 46), WOOD, planks(-74, -46, 148, 46, 18), ink=3)
            + inked(rect(-80, -51, 160, 9), light(WOOD)) + awning + at(0, -120, 1, valance(176, colour)))


def shelf(width, books=False):
    """A board of bottles or books, centred on the origin."""
    rng = dice("shelf", width, books)
    things = ""
    for x in range(18 - width // 2, width // 2 - 12, 17 if books else 31):
        colour, height = rng.choice((RED, TEAL, GOLD, VIOLET, BLUE, LEAF)), rng.randint(20, 36)
        outline = rect(x - 8, -height - 20, 16, height + 20) if books else (
            f"M{x - 11} 0v{-height}q0-6 7-9v-13h8v13q7 3 7 9V0z")
        things += solid(outline, colour, line(f"M{x - 11} -16h22", PLASTER, 7, .6), 5, 2.5)
    return things + inked(rect(-width / 2, 0, width, 11), WOOD)


def table():
    """A round table with a candle, mugs and two stools, 260 wide."""
    stool = rod("M-14 0l4-34M14 0l-4-34", dark(WOOD), 5) + inked(oval(0, -37, 23, 7), WOOD)
    return (shadow(150) + pair(108, 4, 1, stool) + at(0, 0, 1.25, barrel()) + at(0, -66, 1, dais(88, WOOD, 1, 9))
            + pair(46, -72, .36, mug()) + inked(rect(-5, -98, 10, 24), PLASTER, 2) + at(0, -99, .3, flame()))


def mug():
    """A foaming tankard, 70 tall."""
    return (rod("M20-44q20 0 20 15T20-13", GOLD, 5)
            + solid(rect(-22, -54, 44, 54, 5), GOLD, planks(-22, -54, 44, 54, 11))
            + inked(puff(0, -57, 25, 10, 8), "#fffaf0"))


def egg(colour):
    """A spotted egg, 60 tall."""
    spots = fill(oval(-9, -36, 6) + oval(10, -22, 7) + oval(-10, -12, 4) + oval(6, -48, 4), dark(colour, .3), .7)
    return solid("M0 0C-36 0-24-60 0-60S36 0 0 0z", colour, spots, 8, 3)


def nest():
    """Three eggs in straw, 130 wide."""
    straw = line("M-56-14l40 12M-30-16l50 14M10-14l-36 16M56-16L14 0M34-14l20 8", dark(WOOD), 2)
    return (glow(0, -30, 100, LAMP, .5) + at(-30, -8, .75, egg("#ffb3c8"), turn=-14)
            + at(30, -8, .8, egg("#a5ecd0"), turn=14) + at(0, -8, 1, egg("#ffe9a8"))
            + solid("M-64-20Q0-2 64-20 60 10 0 10T-64-20z", "#d39a4c", straw, ink=3))


def vortex(radius, colour=CYAN, deep=VIOLET):
    """A whirl of light, centred on the origin."""
    arm = fill("M0 0C30-20 70 0 62 78 92 0 40-38 0 0z", "#ffffff", .3)
    arms_round = "".join(at(0, 0, 1, arm, turn=turn) for turn in range(0, 360, 60))
    return at(0, 0, radius / 100, fill(oval(0, 0, 100), radial("#ffffff", colour, deep, dark(deep, .6))),
              within(oval(0, 0, 100), arms_round), fill(star(0, 0, 36, 4, .2), "#ffffff"))


def prize_wheel():
    """A wheel of fortune with a radius of 100, centred on the origin."""
    colours = (RED, PLASTER, BLUE, GOLD, VIOLET, PLASTER, TEAL, GOLD)
    wedges = "".join(at(0, 0, 1, inked("M0 0L-33-80A87 87 0 0 1 33-80z", fade(light(colour), colour), 2.5),
                        fill(star(0, -60, 11), "#ffffff" if i % 2 == 0 else RED, .85), turn=i * 45)
                     for i, colour in enumerate(colours))
    bulbs = each([(x, y, 1) for x, y in ring(16, 94)], glow(0, 0, 17, LAMP, .9), inked(oval(0, 0, 4.5), "#fffbe8", 1.5))
    return (solid(oval(0, 0, 103), "#c9802e") + wedges + bulbs + solid(oval(0, 0, 19), GOLD, depth=5, ink=3)
            + inked("M-13-116h26L0-82z", RED))


def statue(colour=STONE):
    """A hooded keeper on a plinth, holding up a lantern; about 230 tall."""
    folds = line("M-14-46l6-80M14-46l-4-70", INK, 2, .35)
    return (shadow(60) + solid(rect(-38, -44, 76, 44), dark(colour, .15), depth=18, ink=3)
            + inked(rect(-44, -50, 88, 10), colour) + rod("M14-140l26-14 6-40", colour, 11)
            + solid("M-32-50q12-50 8-88 4-16 24-16t24 16q-4 38 8 88z", colour, folds, 16, 3)
            + solid("M-20-150q-6-34 20-46 26 12 20 46-20 10-40 0z", colour, fill(oval(0, -164, 11, 13), INK, .7), 8, 3)
            + at(50, -204, .85, lantern()))


def sky_lanterns(count, area):
    """Paper lanterns adrift over `area`."""
    paper = glow(0, 0, 40, "#ffb45e", .55) + fill("M-6 11l-4-17q10-11 20 0l-4 17z", fade("#ff9a4d", "#fff3c4"))
    return scatter(count, area, lambda rng: at(0, 0, rng.uniform(.5, 1.1), paper, turn=rng.uniform(-10, 10)),
                   (1.1, .55))
