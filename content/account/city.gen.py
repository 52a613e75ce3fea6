"""The city: the wide map `city`, and the sprite `City/<name>` of each building that the main form lays over it."""
import landmarks
from architecture import bricks, dais, fence, house, lamp_post, lantern, stairs, tower, wall
from brush import (BLUE, CYAN, INK, LAMP, LEAF, RED, SLATE, STONE, TEAL, WOOD, at, dark, dice, each, fade, fill, glow,
                   inked, light, line, oval, pair, picture, polygon, puff, rect, rod, scatter, solid, veil, within)
from props import sky_lanterns, statue
from scenery import (HEIGHT, bush, clouds, fern, floating_isle, ground, meadow, mist, moon, motes, mountains, pine,
                     reeds, ripples, rock, sky, sun, swell, tree, treeline)

WIDTH = 3200
FOOT_MARGIN = 36  # A building's foot is this far above the bottom edge of its sprite; its name plate belongs there.
TERRACE, CLIFF_FOOT, ROAD, SHORE = 592, 668, 884, 968
KEEP_X, RIVER_X = 1600, 2560
BLOSSOM, AMBER = "#e58ab0", "#e0954a"

# name: (painter, centre x, centre y, width, height), measured from the top left corner of the map; back to front.
BUILDINGS = {
    "expedition": (lambda: at(0, 0, .8, landmarks.expedition()), 2655, 250, 330, 280),
    "prophet_tree": (landmarks.prophet_tree, 380, 370, 420, 432),
    "shrine": (landmarks.shrine, 750, 404, 340, 356),
    "arena": (landmarks.arena, 1110, 428, 440, 300),
    "guild": (landmarks.guild, KEEP_X, 304, 640, 600),
    "tower": (landmarks.trial_tower, 2020, 336, 280, 508),
    "campaign": (landmarks.campaign, 2320, 398, 400, 388),
    "dungeon": (landmarks.dungeon, 2930, 434, 400, 320),
    "pet_den": (landmarks.pet_den, 300, 730, 340, 296),
    "altar": (landmarks.altar, 620, 738, 330, 280),
    "summon": (landmarks.summon, 945, 712, 340, 332),
    "forge": (landmarks.forge, 1300, 716, 370, 336),
    "pub": (landmarks.pub, 1880, 718, 370, 336),
    "market": (landmarks.market, 2250, 736, 380, 300),
    "wheel": (landmarks.wheel, 2760, 720, 290, 324),
    "challenge": (landmarks.challenge, 3030, 730, 330, 312),
}


def feet():
    """Where the buildings that stand on the ground touch it."""
    return [(x, y + height // 2 - FOOT_MARGIN)
            for name, (_, x, y, _, height) in BUILDINGS.items() if name != "expedition"]


def distance():
    """Sky, ranges, and the far quarters of the town among their woods."""
    isle = floating_isle(SLATE, LEAF) + at(-30, -4, .8, tower(60, 110)) + at(50, 0, .4, pine())
    roofs = scatter(46, (0, 486, WIDTH, 24), lambda rng: tower(60, rng.randint(110, 190), rng.choice((BLUE, RED)))
                    if rng.random() < .3 else house(120, 90, 90, rng.choice((RED, BLUE, TEAL))), (.3, .42))
    return (sky(470, stars=300, width=WIDTH) + sun(1290, 340, 56) + moon(2230, 130, 52)
            + clouds(9, (0, 90, WIDTH, 110), "#43307c", "#a85f9e") + clouds(15, (0, 222, WIDTH, 110))
            + mountains(480, 270, "#8a5aa6", "#e8938c", "#ffd2c4", WIDTH)
            + veil("#7a4a98", .55, each([(640, 175, .42), (900, 230, .22), (3050, 170, .36)], isle))
            + mountains(505, 170, "#584594", "#a86c9a", None, WIDTH) + treeline(478, 44, "#584a8e", 14, WIDTH)
            + veil("#54468c", .5, roofs) + mist(505, 50, "#f0a098", .35, WIDTH) + treeline(520, 46, "#2c4468", 8, WIDTH)
            + sky_lanterns(46, (0, 70, WIDTH, 330)))


def terrace():
    """The upper town: its lawn, the road along it and the trees between its buildings."""
    road = f"M-20 566Q800 556 {KEEP_X} 574T{WIDTH + 20} 572"
    pines = each([(40, 540, .8), (120, 548, .6), (590, 528, .55), (900, 526, .55), (1335, 530, .5), (1905, 532, .6),
                  (2135, 528, .5), (2690, 536, .6), (3110, 540, .7), (3180, 552, .9)], pine())
    return (ground(522, "#6cab6c", "#1f5450", 4, WIDTH) + line(road, "#d8b48a", 24, .75) + veil("#3a4478", .2, pines)
            + each([(185, 556, .55), (2670, 552, .42)], veil("#3a4478", .3, tree(BLOSSOM)))
            + meadow((0, 535, WIDTH, 50), LEAF, 170))


def cliff():
    """The rock face between the two levels, overhung with turf."""
    rng = dice("cliff")
    blocks = ""
    for x in range(-30, WIDTH + 60, 58):
        top, reach = swell(x, TERRACE, 5), rng.uniform(34, 48)
        outline = polygon([(x - reach, top), (x + reach, top), (x + reach + 4, top + 44), (x + reach - 6, top + 100),
                           (x - reach, top + 100), (x - reach - 6, top + rng.uniform(25, 60))])
        crack = line(f"M{x - reach} {top + rng.uniform(30, 60):.0f}l30 6 22-5", INK, 2, .3)
        blocks += solid(outline, rng.choice(("#77689a", "#6a5f92", "#84709c")), crack, 18, 2.5)
    turf = "".join(puff(x, swell(x, TERRACE, 5) + rng.uniform(-2, 3), rng.uniform(36, 56), rng.uniform(6, 13), 10)
                   for x in range(0, WIDTH + 50, 52))
    return blocks + at(0, 9, 1, fill(turf, INK, .35)) + fill(turf, "#579a66")


def lower_town():
    """The lawn below the cliff, the cobbled road and a yard before each building."""
    road = f"M-40 {ROAD}Q400 {ROAD + 26} 800 {ROAD + 4}T{KEEP_X} {ROAD}T2400 {ROAD + 4}T{WIDTH + 40} {ROAD}"
    yards = "".join(oval(x, y + 10, 165, 40) for x, y in feet() if y > CLIFF_FOOT)
    square = oval(KEEP_X, 830, 215, 78) + polygon([(1520, 680), (1680, 680), (1730, 800), (1470, 800)])

    def cobble(rng):
        return fill(rect(-10, -4, rng.uniform(14, 26), 8, 4), rng.choice(("#e8cba4", "#8f7480")), .5)

    return (ground(CLIFF_FOOT, "#3f8562", "#1c4a52", 7, WIDTH) + meadow((0, 685, WIDTH, 290), LEAF, 620)
            + line(road, "#24504e", 64, .6) + line(road, "#b3937f", 52) + fill(yards, "#b3937f")
            + fill(square, "#b3937f") + scatter(900, (0, ROAD - 14, WIDTH, 36), cobble, (.8, 1))
            + within(square + yards, scatter(2200, (0, 680, WIDTH, 220), cobble, (.7, 1))))


def square():
    """The stair to the keep, and the fountain at its foot."""
    jets = line("M-22-58q-42-44-62 32M22-58q42-44 62 32M-12-56q-24-26-32 40M12-56q24-26 32 40", "#d6f6ff", 3, .75)
    fountain = (dais(112, STONE, 1, 24) + inked(oval(0, -24, 97, 16), fade("#3f8fd0", "#9fe8ff"), 2)
                + at(0, -22, .66, statue("#d8d0e6")) + jets + glow(0, -30, 120, CYAN, .3, .5))
    return (pair(150, 684, 1, wall(130, 78, dark(STONE, .12)), centre=KEEP_X)
            + at(KEEP_X, 694, 1, stairs(210, 10, taper=4))
            + pair(108, 694, 1, solid(rect(-13, -56, 26, 56), STONE, ink=3), at(0, -76, .85, lantern()), centre=KEEP_X)
            + at(KEEP_X, 856, 1, fountain))


def water():
    """The fall off the terrace, the stream under the bridge and the lake along the front."""
    x = RIVER_X
    shore = polygon([(i, swell(i, SHORE, 12)) for i in range(-20, WIDTH + 40, 20)] + [(WIDTH + 20, 1100), (-20, 1100)])
    stream = f"M{x - 52} 670c-68 60 12 170-70 390h244c-82-220-2-330-70-390z"
    streaks = "".join(line(f"M{x + dx} {588 + dx * 7 % 23}v88", "#ffffff", 3, .55, "30 14")
                      for dx in range(-38, 44, 12))
    fall = (fill(f"M{x - 6} 520q-44 30-40 66h92q-20-36-18-66z", fade("#3f5c9a", "#7cc4f0"))
            + each([(x - 22, 530, .4), (x + 40, 534, .45)], bush(dark(LEAF, .3)))
            + inked(f"M{x - 46} 584q46-10 92 0l6 100H{x - 52}z", fade("#8fd8ff", "#4f8fe0", "#d6f6ff"), 2.5) + streaks
            + glow(x, 680, 110, "#d6f6ff", .6, .5) + fill(puff(x, 686, 66, 12, 14), "#f2fcff", .9))
    glints = "".join(glow(lamp, 1020, 46, LAMP, .35, 1.3) + ripples((lamp - 16, 985, 32, 80), LAMP, 7)
                     for lamp in range(130, WIDTH, 330))
    return (within(rect(0, 0, WIDTH, SHORE), line(stream, "#2a3358", 14)) + at(0, -7, 1, inked(shore, "#4a4470"))
            + fill(shore, fade("#4f62ac", "#2f3580", "#1b1a4a"))
            + fill(stream,
                   fade("#6fbdf0", "#5fa0e0", "#5890d6", "#5583cc", "#527ac4", "#5073bc", "#4660aa",
                        ("#2f3580", 0)))
            + ripples((x - 26, 700, 52, 270), "#e6f8ff", 22) + fall + ripples((0, 990, WIDTH, 90), "#c9b8f0", 130)
            + glints)


def bridge():
    """A humped bridge, centred on the origin."""
    span = "M-140 26v-40Q0-62 140-14v40H66Q0-44-66 26z"
    return (solid("M-136-30Q0-80 136-30v30Q0-40-136 0z", "#b3937f", depth=0, ink=3)
            + rod("M-136-40Q0-90 136-40", STONE, 8) + solid(span, STONE, bricks(-140, -60, 280, 90, 24))
            + rod("M-140-14Q0-62 140-14", light(STONE), 7)
            + pair(140, 28, 1, solid(rect(-10, -56, 20, 56), STONE, ink=3), at(0, -72, .7, lantern())))


def gardens():
    """What grows and stands between the buildings of the lower town."""
    shrubs = scatter(44, (0, 672, 1380, 26), lambda rng: bush(rng.choice((LEAF, LEAF, TEAL, BLOSSOM))), (.4, .6))
    shrubs += scatter(16, (1820, 672, 620, 26), lambda rng: bush(rng.choice((LEAF, TEAL, BLOSSOM))), (.4, .6))
    shrubs += scatter(14, (2690, 672, 510, 26), lambda rng: bush(rng.choice((LEAF, TEAL))), (.4, .6))
    return (shrubs + each([(462, 760, .55), (2072, 748, .52)], tree(BLOSSOM))
            + each([(1112, 752, .5), (70, 810, .75)], tree(AMBER)) + each([(782, 752, .55), (2440, 740, .45)], pine())
            + each([(RIVER_X - 78, 700, .4), (RIVER_X + 80, 704, .45), (RIVER_X + 66, 790, .25)], rock(cap=LEAF)))


def waterfront():
    """Lamps and rails along the road, and the dark plants that frame the lake."""
    boat = (solid("M-70-22q70 14 140-4Q54 8 0 8t-70-30z", WOOD, ink=3) + rod("M48-20v-46h14", WOOD, 2)
            + at(62, -48, .55, lantern()))
    lily = (fill(oval(0, 0, 20, 6), "#2c7a6c") + glow(0, -6, 30, "#ffb3d0", .5)
            + fill("M-9-2l-2-10 7 4 4-9 4 9 7-4-2 10z", "#ffd0e0"))
    lamps = each([(x, 872, .8) for x in (110, 452, 770, 1108, 2056)], lamp_post())
    rails = each([(x, 946, .8) for x in (220, 700, 1180, 1850, 2160, 2860)], fence(204, dark(WOOD, .2)))
    return (at(RIVER_X, 900, 1, bridge()) + lamps + rails + at(1010, 1034, .9, boat)
            + scatter(20, (0, 1005, WIDTH, 65), lambda rng: lily)
            + scatter(34, (0, 968, WIDTH, 14),
                      lambda rng: at(0, 0, rng.uniform(.5, 1) * rng.choice((1, -1)), rock("#5a5688", LEAF))
                      if rng.random() < .3 else reeds("#24605a"),
                      (.3, .45))
            + veil(INK, .6, each([(10, 1170, 1.4), (140, 1180, 1), (3190, 1190, 1.3)], pine()),
                   each([(270, 1100, .9), (3030, 1100, 1)], fern(LEAF))))


def city():
    """The whole map, without its buildings."""
    pools = "".join(glow(x, y, 260, LAMP, .28, .3) for x, y in feet())
    calm = fill(rect(0, 900, WIDTH, 180), fade((INK, 0), (INK, .4)))
    return picture(WIDTH, HEIGHT, distance(), terrace(), cliff(), lower_town(), water(),
                   veil("#25457e", .24, gardens()), pools, square(),
                   waterfront(), motes(90, (0, 560, WIDTH, 440), "#eaff9a"), calm)


def generate(out):
    """Writes the map, the buildings and what drifts over them."""
    out("maps/city.svg", city())
    for name, (painter, _, _, width, height) in BUILDINGS.items():
        out(f"art/City/{name}.svg", picture(width, height, at(width / 2, height - FOOT_MARGIN, 1, painter())))
    out("art/City/cloud.svg", picture(800, 180, clouds(1, (360, 130, 1, 1), "#6a4a9e", "#e893a0")))
    out("art/City/sky_lantern.svg", picture(100, 100, sky_lanterns(1, (50, 50, 1, 1))))
