"""Rooms: walls, floors in perspective, arcades and what hangs in them. Layers span a 1920 x 1080 picture."""
from architecture import bricks, column, doorway, lantern, planks
from brush import (GOLD, INK, LAMP, WOOD, arch, at, dark, dice, each, fade, fill, glow, inked, light, line, mix, oval,
                   polygon, rect, rod, solid, within)
from props import FIRE, IRON, flame
from scenery import HEIGHT, WIDTH

MIDDLE = WIDTH // 2


def floor(top, colour, tile=150, rows=9, chequer=.06):
    """Flagstones that run from the line `top` towards the viewer."""
    rng = dice("floor", top, colour)
    spread = 2.6

    def corner(across, row):
        scale = 1 / (1 - row / rows * (1 - 1 / spread))
        return MIDDLE + across * tile * scale, top + (HEIGHT - top) * (scale - 1) / (spread - 1)

    parts = [fill(rect(0, top, WIDTH, HEIGHT - top), fade(dark(colour, .25), colour, dark(colour, .3)))]
    reach = MIDDLE // tile + 1
    for row in range(rows):
        for i in range(-reach, reach):
            slab = polygon([corner(i, row), corner(i + 1, row), corner(i + 1, row + 1), corner(i, row + 1)])
            parts += [fill(slab, light(colour, .7), rng.uniform(0, .06) + (i + row) % 2 * chequer),
                      line(slab, INK, 2, .2)]
    return "".join(parts)


def back_wall(foot, colour, boards=False):
    """A wall of blocks or boards down to the line `foot`, dark under the ceiling."""
    texture = planks(0, 0, WIDTH, foot, 64) if boards else bricks(0, 0, WIDTH, foot, 96)
    return (fill(rect(0, 0, WIDTH, foot), colour) + within(rect(0, 0, WIDTH, foot), texture)
            + fill(rect(0, 0, WIDTH, foot), fade((INK, .75), (INK, .2), (INK, .1)))
            + inked(rect(-9, foot - 34, WIDTH + 18, 34), fade(light(colour, .12), dark(colour))))


def room(foot, walls, paving, boards=False):
    """A back wall and its floor."""
    shade = fill(rect(0, foot, WIDTH, 90), fade((INK, .45), (INK, 0)))
    return back_wall(foot, walls, boards) + floor(foot, paving, 70 if boards else 150, 3 if boards else 9) + shade


def windows(places, foot, width, height, frame, view):
    """Tall windows at each x of `places`, through which the picture `view` is seen."""
    openings = "".join(arch(x, foot, width, height) for x in places)
    tracery = (arch(-width / 4, 0, width / 2, height - width * .5) + arch(width / 4, 0, width / 2, height - width * .5)
               + oval(0, width * .3 - height, width * .19))
    feet = [(x, foot, 1) for x in places]
    sill = solid(rect(-width * .76, 0, width * 1.52, 18, 4), frame)
    return (each(feet, doorway(width, height, INK, frame)) + within(openings, view)
            + each(feet, rod(tracery, frame, 4), sill))


def niches(places, foot, width, height, frame, colour):
    """Arched recesses, lit from below in `colour`."""
    paint = fade(INK, mix(INK, frame, .3), mix(frame, colour, .5))
    return each([(x, foot, 1) for x in places], doorway(width, height, paint, frame))


def pillars(places, foot, colour, width=84):
    """Columns that reach the ceiling."""
    under_ceiling = fill(rect(-width / 2, -foot, width, foot * .7), fade((INK, .7), (INK, 0)))
    return each([(x, foot, 1) for x in places], glow(0, 0, width * 1.5, INK, .7, .25), column(foot + 90, colour, width),
                under_ceiling)


def carpet(top, colour, width=300):
    """A runner from the middle of the back wall to the viewer."""
    def strip(share):
        half = width / 2 * share
        return polygon([(MIDDLE - half, top), (MIDDLE + half, top), (MIDDLE + half * 2.7, HEIGHT + 20),
                        (MIDDLE - half * 2.7, HEIGHT + 20)])

    return inked(strip(1), fade(dark(colour), colour, dark(colour, .2))) + line(strip(.88), GOLD, 5, .7)


def hanging_lantern(drop, colour=LAMP):
    """A large lantern on `drop` of chain below the origin."""
    return (line(f"M0 0v{drop}", INK, 6, 1, "9 7") + glow(0, drop + 50, 260, colour, .3)
            + at(0, drop + 50, 1.7, lantern(colour)))


def chandelier(drop):
    """A ring of candles `drop` below the origin."""
    candle = inked(rect(-6, -30, 12, 30), "#f3dfbd", 2) + at(0, -30, .36, flame("#ffb04d"))
    chains = line(f"M0 0v{drop - 110}L-130 {drop}M0 {drop - 110}L130 {drop}", INK, 4)
    places = [(x, drop + y, 1) for x, y in ((-130, 0), (-75, 17), (0, 21), (75, 17), (130, 0))]
    return glow(0, drop, 380, LAMP, .35) + chains + rod(oval(0, drop, 132, 21), "#b5793a", 8) + each(places, candle)


def torch(colour=FIRE):
    """A wall torch, centred on its cup."""
    return (glow(0, -20, 230, colour, .35) + rod("M0 0v56", WOOD, 8) + at(0, 0, .9, flame(colour))
            + inked("M-18-6h36l-8 22h-20z", IRON))


def chain(x, length):
    """A chain that hangs from the ceiling."""
    links = "".join(oval(x, y, 8, 14) for y in range(0, length, 38))
    return rod(links, IRON, 3) + rod("".join(f"M{x} {y + 9}v20" for y in range(0, length, 38)), light(IRON, .2), 3)


def drapes(colour):
    """Curtains drawn back to both sides, under a row of swags."""
    folds = line("M60 0Q70 380 20 620M150 0Q140 380 40 620M240 0Q200 380 60 620M30 660l10 420M56 660l60 420", INK, 9,
                 .25)
    curtain = (solid("M-20-10H330Q290 440 84 640q70 200 86 460H-20z", colour, folds, 40)
               + rod("M-10 630q50 34 98 4", GOLD, 12))
    swag = solid("M-160-10H160v30Q0 150-160 20z", colour, line("M-160 12Q0 138 160 12", GOLD, 7)
                 + line("M-140 0Q0 80 140 0", INK, 7, .25))
    return curtain + at(WIDTH, 0, -1, curtain) + each([(x, 0, 1) for x in range(160, WIDTH, 320)], swag)


def rafters(colour, places, foot):
    """A timber frame: a beam overhead on braced posts."""
    post = (rod("M-110 110L0 230 110 110", dark(colour, .15), 24)
            + solid(rect(-26, 0, 52, foot), colour, planks(-26, 0, 52, foot, 17), 16))
    return each([(x, 0, 1) for x in places], post) + solid(rect(-20, 70, WIDTH + 60, 52), colour)
