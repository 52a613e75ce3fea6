"""The world map: one long land, with a road that winds through its ten regions. Also the cloud that hides them."""
import math
from typing import NamedTuple

import landmarks
from architecture import broken_column, dais, house, tower
from brush import (BLUE, CYAN, INK, LAMP, LEAF, RED, SLATE, STONE, VIOLET, at, dark, dice, each, fade, fill, glow,
                   light, line, oval, picture, polygon, puff, radial, rect, ring, solid, within)
from props import FIRE, flame, smoke, statue, tent, vortex
from scenery import bush, crag, crystals, dead_tree, motes, mushroom, palm, pine, reeds, ripples, rock, tree, tuft

WIDTH, HEIGHT = 3422, 1080
SEA = "#1d2358"  # the layout continues the map with this colour
NORTH, SOUTH = 190, 915
SNOW = "#f4f2ff"
ASH = "#54405c"
# The feet of the landmarks; the layout puts the chapters there.
STOPS = [(300 + 312 * i, 420 if i % 2 else 720) for i in range(10)]


class Region(NamedTuple):
    """The colour of its ground, what stands at its stop, and what is strewn around."""

    ground: str
    landmark: str
    growth: tuple


def peak(colour, cap):
    """A mountain, about 300 wide, with snow or lava on its top."""
    top = fill("M-70-200H70V-110l-34 22-22-26-24 34-22-32-38 16z", cap)
    return solid("M-150 0L-72-112-26-178H22L80-100 150 0Q0 26-150 0z", colour, top, depth=44)


def regions():
    """From west to east."""
    village = (at(50, -14, .62, tower(70, 170)) + at(-80, 0, .7, house(90, 70, 70))
               + at(62, 8, .5, house(90, 70, 60, BLUE)))
    hut = at(-30, 0, .8, house(90, 70, 70, VIOLET, "#9aa58a")) + each([(-100, 4, .9), (100, 6, .6)], mushroom())
    court = (dais(110) + at(0, -30, .66, statue())
             + at(-84, -14, .7, broken_column(150)) + at(84, -14, .7, broken_column(100)))
    oasis = each([(-84, 0, .55), (88, -6, -.62)], palm()) + at(0, 0, .72, tent())
    hollow = at(0, -6, .56, crag("#6a5aa8")) + each([(-70, 6, .8), (66, 8, 1)], crystals())
    fort = at(-20, -10, .95, peak("#8d9bd6", SNOW)) + at(56, 6, .56, tower(70, 150))
    volcano = glow(0, -150, 190, FIRE) + at(0, -170, .9, flame()) + at(16, -214, .8, smoke()) + peak(ASH, FIRE)
    maw = at(0, -120, 1, vortex(120, RED)) + at(0, 0, .66, landmarks.dungeon())
    return [
        Region("#69b070", village, (tree(), bush(), bush("#6cb85e"))),
        Region("#35836a", at(0, 0, .56, landmarks.prophet_tree()), (pine(), tree("#2f8a68"), pine())),
        Region("#4f7468", hut, (dead_tree(), reeds("#7fa05a"), mushroom())),
        Region("#8f9a7c", court, (broken_column(170), rock(STONE, LEAF), tree("#c98a4a"))),
        Region("#e3ae6c", oasis, (palm(), rock("#c98258"), crag("#c9764f"))),
        Region("#73629f", hollow, (crystals(), crystals("#d48cff"), crag())),
        Region("#cfd8f5", fort, (pine(snow=SNOW), peak("#8d9bd6", SNOW), pine(snow=SNOW))),
        Region("#7a4a56", volcano, (crag(ASH), dead_tree("#33243c"), rock(ASH, FIRE))),
        Region("#5a58a6", at(0, 0, .5, landmarks.trial_tower()), (crystals(LAMP), tree("#8a6ad6"), rock(SLATE))),
        Region("#45305e", maw, (dead_tree("#2c2040"), crag("#4a3568"), crystals("#ff6a8a"))),
    ]


def coast():
    """The outline of the land."""
    def bays(x, phase):
        return 30 * math.sin(x / 170 + phase) + 14 * math.sin(x / 61 + 2 * phase) + 5 * math.sin(x / 23)

    def cape(x):
        return 300 * max(0, 1 - min(x - 50, WIDTH - 50 - x) / 170) ** 3

    span = range(50, WIDTH - 49, 11)
    north = [(x, NORTH + bays(x, 1) + cape(x)) for x in span]
    return polygon(north + [(x, SOUTH + bays(x, 4) - cape(x) * .6) for x in reversed(span)])


def sea(outline):
    """Deep water, with shallows and surf around the land."""
    shallows = "".join(line(outline, "#4f9ad0", width, .16) for width in (170, 120, 76))
    return (fill(rect(0, 0, WIDTH, HEIGHT), fade(SEA, "#2a4a8e", "#2a4a8e", SEA))
            + ripples((0, 40, WIDTH, HEIGHT - 80), CYAN, 260)
            + at(0, 22, 1, shallows, line(outline, "#cfeeff", 22, .5)))


def land(outline, lands):
    """Cliffs, and on them ground that passes from one region's colour into the next."""
    colours = [region.ground for region in lands]
    cliffs = at(0, 30, 1, fill(outline, fade(*(dark(c, .6) for c in colours), across=True)), line(outline, INK, 5))
    rng, patches = dice("world ground"), ""
    for (x, y), colour in zip(STOPS, colours):
        patches += glow(x, y - 20, 330, colour, 1)
        for _ in range(14):
            spot = x + rng.uniform(-170, 170), rng.uniform(NORTH, SOUTH)
            shade = rng.choice((light(colour, .2), dark(colour, .2)))
            patches += fill(oval(*spot, rng.uniform(40, 100), rng.uniform(12, 26)), shade, .35)
            patches += at(spot[0] + 40, spot[1] + 30, .7, tuft(dark(colour, .25)))
    top = fill(outline, fade(*colours, across=True)) + within(outline, patches, line(outline, "#ffeccb", 22, .3))
    return cliffs + top + line(outline, INK, 5)


def road():
    """From stop to stop, with a clearing at each."""
    way = polygon(STOPS).removesuffix("z")
    clearings = "".join(fill(oval(x, y, 140, 44), INK, .2) for x, y in STOPS)
    return clearings + line(way, INK, 46, .35) + line(way, "#e8cf9f", 36) + line(way, "#b99468", 4, 1, "4 18")


def is_clear(x, y):
    """Whether something may stand here without hiding the road, a landmark or its name."""
    on_road = any(x1 <= x <= x2 and -50 < y - (y1 + (y2 - y1) * (x - x1) / (x2 - x1)) < 130
                  for (x1, y1), (x2, y2) in zip(STOPS, STOPS[1:]))
    return not on_road and all(math.hypot(x - sx, y - sy + 20) > 175 for sx, sy in STOPS)


def scenery(lands):
    """Landmarks and growth, from the back to the front."""
    rng = dice("world growth")
    things = [(y, x, 1, region.landmark) for (x, y), region in zip(STOPS, lands)]
    for _ in range(1500):
        x, y = rng.uniform(150, WIDTH - 150), rng.uniform(NORTH + 60, SOUTH - 50)
        if is_clear(x, y) and all(math.hypot(x - ox, y - oy) > 56 for oy, ox, _, _ in things):
            _, region = min(zip(STOPS, lands), key=lambda stop: math.hypot(stop[0][0] - x, (stop[0][1] - y) * .3))
            things.append((y, x, rng.uniform(.28, .42), rng.choice(region.growth)))
    return "".join(at(x, y, scale, art) for y, x, scale, art in sorted(things))


def cloud():
    """Round, because it is shown turned at random."""
    haze = fill(oval(0, 0, 220), radial("#b9aedb", ("#b9aedb", .9), ("#b9aedb", 0)))
    lobes = "".join(fill(puff(x, y, 78, 78, 8), radial("#e9e2fb", "#cfc5ec", "#a99bd3")) for x, y in ring(7, 112))
    return picture(440, 440, at(220, 220, 1, haze, lobes, fill(puff(0, 0, 104, 104, 9), radial(SNOW, "#d9d0f2"))))


def generate(out):
    """Writes the map and the cloud."""
    outline, lands = coast(), regions()
    parts = sea(outline), land(outline, lands), road(), scenery(lands), motes(110, (0, NORTH, WIDTH, SOUTH - NORTH))
    out("maps/world.svg", picture(WIDTH, HEIGHT, *parts))
    out("art/Stages/cloud.svg", cloud())
