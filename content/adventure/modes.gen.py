"""The scenery of the tower, the expedition and the activity challenge."""
import math

import landmarks
from architecture import bricks, broken_column, dais, doorway, planks, tower, window
from brush import (BLUE, CYAN, GOLD, INK, RED, SLATE, STEEL, STONE, VIOLET, WOOD, arch, at, dice, each, fade, fill,
                   glow, line, oval, pair, picture, rect, rod, solid, within)
from interiors import torch
from props import chest, hoard, sky_lanterns, statue, sword, tent, vortex
from scenery import (bush, clouds, crystals, floating_isle, ground, meadow, moon, motes, mountains, palm, pine, rock,
                     sky, sun, tree, treeline, vignette)

WIDTH, HEIGHT = 1920, 1080
MASONRY = "#8f86b8"
DOOR_WIDTH, DOOR_HEIGHT = 130, 176
CARD_WIDTH, CARD_HEIGHT = 400, 440
# The expedition's nodes and boxes in the order of the road, from the middle of the screen; the layout has the same.
STOPS = [(-760, -360), (-530, -400), (-300, -360), (-70, -400), (160, -360), (390, -400), (620, -350),
         (730, -150), (500, -90), (270, -130), (40, -90), (-190, -130), (-420, -90), (-650, -110),
         (-690, 130), (-450, 190), (-220, 150), (10, 190), (240, 150), (470, 170)]


def tower_sky():
    """The night above the clouds."""
    isle = floating_isle("#57507f", "#347c74")
    return picture(WIDTH, HEIGHT, sky(1080, ("#171238", "#2c2466", "#59408c", "#b0649c"), 320),
                   moon(1560, 270, 120, "#e6ecff"), clouds(10, (0, 260, WIDTH, 420), "#38307c", "#8c6cbc"),
                   mountains(1040, 330, "#40387c", "#8460a4", "#b4a8e4"),
                   clouds(22, (0, 920, WIDTH, 170), "#b49cdc", "#54448c"),
                   at(300, 620, 1.2, isle, at(-50, -4, .55, pine()), at(40, 0, .8, crystals())),
                   at(1580, 740, .85, isle, at(0, 0, .8, statue())), sky_lanterns(18, (0, 150, WIDTH, 640)))


def storey():
    """One floor of the tower, 760 by 300; copies stack without a seam."""
    shading = fade((INK, .35), (INK, 0), (INK, 0), (INK, .2), (INK, .6), across=True)
    body = rect(40, -10, 680, 320)
    return picture(760, 300, fill(body, MASONRY), within(body, bricks(40, -10, 680, 320, 38)), fill(body, shading),
                   fill(rect(40, 0, 680, 50), fade((INK, .5), (INK, 0))), line(body, INK, 6),
                   pair(262, 190, 1, window(0, 0, 40, 84, CYAN), centre=380), pair(150, 140, .8, torch(), centre=380),
                   solid(rect(8, 258, 744, 39, 12), STONE, depth=60, ink=5))


def doors():
    """A floor's door by its look: beaten, open, or still barred."""
    opening = arch(0, 0, DOOR_WIDTH, DOOR_HEIGHT)
    boards = within(opening, planks(-70, -180, 140, 180, 22), rod("M-70-46H70M-70-118H70", SLATE, 8))
    bars = within(opening, rod("".join(f"M{x} 0V-180" for x in range(-45, 46, 30)) + "M-70-50H70M-70-110H70", STEEL, 5))
    whirl = within(opening, at(0, -84, 1, vortex(110)))
    return {"shut": doorway(DOOR_WIDTH, DOOR_HEIGHT, WOOD) + boards,
            "open": doorway(DOOR_WIDTH, DOOR_HEIGHT, CYAN, GOLD) + whirl,
            "barred": doorway(DOOR_WIDTH, DOOR_HEIGHT, fade(INK, "#2c2258"), SLATE) + bars}


def expedition_land():
    """A plain at dusk."""
    return picture(WIDTH, HEIGHT, sky(300), sun(1330, 230, 60), mountains(290, 170, "#5a4690", "#d98a86", "#f4e2ff"),
                   treeline(290, 50, "#2f4a68"), ground(280, "#5f9c72", "#1f4c50"),
                   meadow((0, 320, WIDTH, 760), "#3a7a5e"), vignette())


def woods(road):
    """Trees and rocks wherever they hide nothing of the road, from the back to the front."""
    rng, places = dice("expedition woods"), []
    way = [(x1 + (x2 - x1) * t / 4, y1 + (y2 - y1) * t / 4) for (x1, y1), (x2, y2) in zip(road, road[1:])
           for t in range(5)]
    for _ in range(500):
        spot = rng.uniform(50, WIDTH - 50), rng.uniform(330, HEIGHT - 10)
        if all(math.dist((spot[0], spot[1] - 30), point) > 105 for point in way) and all(
                math.dist(spot, place) > 62 for place in places):
            places.append(spot)
    growth = (pine(), pine(), tree("#2f8a68"), tree("#c98a4a"), bush(), rock())
    return "".join(at(x, y, rng.uniform(.3, .42), rng.choice(growth)) for x, y in sorted(places, key=lambda p: p[1]))


def expedition_road():
    """The road through the stops to the fort at its end; the rest is transparent."""
    road = [(WIDTH / 2 + x, HEIGHT / 2 - y + 40) for x, y in STOPS + [(700, 190)]]
    way = "M" + "L".join(f"{x} {y}" for x, y in road)
    fort = pair(70, -8, .6, tower(70, 170, RED)) + at(0, 0, .62, landmarks.campaign())
    return picture(WIDTH, HEIGHT, line(way, INK, 56, .35), line(way, "#e8cf9f", 44), line(way, "#b99468", 4, 1, "4 18"),
                   at(*road[-1], 1, glow(0, -80, 220), fort), woods(road))


def camp(colour):
    """An expedition node."""
    return picture(170, 170, solid(oval(85, 140, 78, 24), STONE), at(85, 144, .58, tent(colour)))


def card(colours, soil, *things):
    """The picture of a challenge: things that stand on open ground."""
    frame = rect(4, 4, CARD_WIDTH - 8, CARD_HEIGHT - 8, 18)
    scene = (fill(frame, fade(*colours)), glow(200, 230, 240), ground(310, *soil, width=CARD_WIDTH),
             at(200, 380, 1, *things), motes(16, (0, 40, CARD_WIDTH, 320)))
    return picture(CARD_WIDTH, CARD_HEIGHT, within(frame, *scene), line(frame, INK, 6))


def cards():
    """Gold, experience and heroes."""
    return [
        card(("#5a2f70", "#e9826b", "#ffc978"), ("#e3ae6c", "#a8683f"), at(-140, -50, .9, palm()),
             at(150, -56, -.7, palm()), at(0, 0, 1.15, hoard()), at(0, -84, 1.5, chest())),
        card(("#16305a", "#2a7a8e", "#8fe0c0"), ("#4f9a6a", "#1f5450"), pair(160, -56, .9, pine()),
             at(0, -66, 1.7, sword()), at(0, 0, 1.2, rock()), pair(125, 20, .85, crystals())),
        card(("#241b52", "#6a3f8f", "#d98ac0"), ("#7a72a3", "#3a2f63"), at(0, -190, 1, vortex(130)),
             at(-150, -40, 1, broken_column(190)), at(150, -40, 1, broken_column(130)), dais(130),
             at(0, -30, 1.15, statue())),
    ]


def generate(out):
    """Writes them all."""
    out("maps/tower_sky.svg", tower_sky())
    out("art/Modes/storey.svg", storey())
    for look, door in doors().items():
        out(f"art/Modes/door_{look}.svg", picture(220, 230, at(110, 226, 1, door)))
    out("maps/expedition_land.svg", expedition_land())
    out("maps/expedition_road.svg", expedition_road())
    for look, colour in {"ahead": VIOLET, "beaten": BLUE, "current": RED}.items():
        out(f"art/Modes/camp_{look}.svg", camp(colour))
    for kind, art in enumerate(cards()):
        out(f"art/Modes/challenge_{kind}.svg", art)
