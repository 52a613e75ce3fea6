"""The lands that battles are fought in: a backdrop `battle_<land>` and a strip `fore_<land>` for the bottom edge.

Everything below `HORIZON` is kept open, because the two teams stand there.
"""
import landmarks
from architecture import banner, bricks, broken_column, column, doorway, fence, garland, pennant, runes, tower, wall
from brush import (BLUE, CYAN, GOLD, INK, LEAF, RED, SLATE, STONE, TEAL, VIOLET, at, dark, dice, each, fade, fill, glow,
                   inked, line, oval, pair, picture, polygon, puff, rect, scatter, solid, star, veil)
from interiors import MIDDLE, chain, floor, niches, pillars, room, torch
from props import FIRE, arms, barrel, brazier, chest, crate, sky_lanterns, smoke, statue, sword
from scenery import (HEIGHT, NIGHT, WIDTH, beam, bush, clouds, crag, crystals, dead_tree, fern, floating_isle, foliage,
                     ground, hills, meadow, mist, moon, motes, mountains, mushroom, palm, pebbles, pine, reeds, ripples,
                     rock, sky, sun, tree, treeline, tuft, vignette)

HORIZON = 400
STRIP_HEIGHT = 270
FIELD = (0, HORIZON + 30, WIDTH, HEIGHT - HORIZON - 30)
AIR = (0, 60, WIDTH, 800)
SNOW, SAND, BASALT, MOSS = "#eef2ff", "#d99a62", "#46354f", "#5f8f58"


def verge(count, *things, sizes=(.45, .7)):
    """`things` picked at random along the far edge of the field."""
    return scatter(count, (0, HORIZON - 4, WIDTH, 30), lambda rng: rng.choice(things), sizes)


def flanks(thing, scale=1.4):
    """`thing` at both sides, to frame the field."""
    return each([(230, 440, scale * .68), (1700, 436, -scale * .62), (50, 490, scale), (1880, 496, -scale)], thing)


def clearing(colour):
    """The trodden middle of the field."""
    layers = (fill(puff(0, 0, 900 - step * 90, 820 - step * 90, 30), colour, .17) for step in range(4))
    return at(MIDDLE, 730, 1, *layers, squash=.31)


def cracks(count, paint):
    """Fissures in the field; `paint(outline)` draws one."""
    def crack(rng):
        steps = "".join(f"l{rng.uniform(18, 44):.0f} {rng.uniform(-11, 11):.0f}" for _ in range(5))
        return paint(f"M-70 0{steps}M-70 0l-16 14-30 4")

    return scatter(count, FIELD, crack)


def meadow_land():
    """Pasture at sunset, the keep on a far hill."""
    return (sky(380, ("#3a3486", "#8a56a6", "#f08c82", "#ffd68f"), 40) + sun(620, 215, 56)
            + clouds(8, (0, 70, WIDTH, 170)) + mountains(370, 210, "#8a62ac", "#f0a596", "#ffe0d0")
            + hills(340, 22, "#6f7aa0") + veil("#7a70a8", .5, at(1330, 352, .42, landmarks.guild()))
            + treeline(385, 46, "#3f6a78", 10) + ground(HORIZON, "#8cbc6c", "#2f7058") + clearing("#d8bc84")
            + meadow(FIELD, "#5fa868", 230) + each([(420, 424, .9), (1380, 424, .9)], fence(204))
            + verge(16, bush(), bush("#7ab85c"), rock(cap=MOSS)) + flanks(tree("#58a862")) + motes(26, AIR))


def trunks(count, colour, width):
    """A rank of great trunks that rise out of the picture."""
    rng = dice("trunks", count)
    outline = "M-90 6Q-40-20-38-130L-30-300-120-470h40l66 100 6-100h50L36-130Q40-20 96 6z"
    bark = line("M-16-10q10-140 0-300M14-40q-8-100 4-220", INK, 3, .25)
    return "".join(at((i + rng.uniform(.2, .8)) * WIDTH / count, HORIZON + 10, rng.choice((1, -1)),
                      at(0, 0, width, solid(outline, colour, bark, 24), squash=1 / width)) for i in range(count))


def canopy(colour):
    """Leaves along the top edge."""
    return "".join(foliage(x, 10 + abs(x - MIDDLE) * .07 + x * 7 % 40, 150, 80, dark(colour, .2 + x % 3 * .12))
                   for x in range(-20, WIDTH + 100, 175))


def forest_land():
    """A glade in deep woods."""
    haze = "#6cc4a8"
    return (sky(420, ("#17404e", "#2f8078", "#b4e8b0"), 0) + veil(haze, .85, trunks(15, "#3a4a5a", .45))
            + treeline(370, 110, "#4a9c8c") + veil("#2f7a74", .6, trunks(8, "#4a3a4a", .75)) + mist(390, 90, haze)
            + ground(HORIZON, "#5c9c62", "#1c4a48") + clearing("#a8a468") + meadow(FIELD, LEAF, 210, ("#bfeaff",))
            + trunks(4, "#6a4648", 1.15) + verge(26, bush(), fern(LEAF), fern(TEAL), mushroom(), rock(cap=MOSS))
            + "".join(beam(x, 0, 90, 860, "#f4ffc0", 240, .4) for x in (420, 760, 1180)) + canopy("#2c7a5c")
            + motes(56, AIR, "#e4ff8f"))


def desert_land():
    """Dunes, pyramids and red crags."""
    pyramid = solid("M-220 0L0-210 220 0z", "#e8ac72",
                    bricks(-220, -210, 440, 210, 36) + fill("M0-210L70 0h150z", INK, .3), 0)
    drift = line("M-90 0q45-16 90 0t90 0M-50 16q35-11 70 0t70 0", "#a8623f", 3, .3)
    return (sky(390, ("#4a3080", "#c0588a", "#ff9c62", "#ffe2a0"), 20) + sun(1180, 250, 84)
            + clouds(5, (0, 70, WIDTH, 140), "#b0558e", "#ffc08f")
            + veil("#e88a78", .55, each([(720, 370, 1), (500, 370, .6), (1520, 366, .5)], pyramid))
            + hills(352, 24, "#d9856a") + hills(384, 20, "#e39e6c") + ground(HORIZON + 6, "#f0bc7c", "#b06a4c")
            + scatter(34, FIELD, lambda rng: drift) + pebbles(FIELD, "#b5785c", 44) + verge(9, rock("#c07a5a"), palm())
            + flanks(crag("#c46c50"), 1.15) + each([(380, 440, .85), (1560, 440, -.75)], palm()))


def snow_land():
    """A snowfield under the northern lights."""
    ribbon = "M-40 170Q300 30 640 150T1300 130 1960 150V-40Q1500 20 1200-30T600-10-40 0z"
    aurora = "".join(at(x, y, 1, fill(ribbon, fade((colour, 0), (colour, .25), (colour, .7))))
                     for x, y, colour in ((30, 20, "#b48cff"), (0, -30, "#5cffc0")))
    return (sky(400, ("#10143c", "#23407c", "#6a94c8")) + aurora + mountains(390, 270, "#6a80bc", "#a8c0e8", SNOW)
            + treeline(388, 60, "#4a689c", 10) + ground(HORIZON, "#dce6fa", "#7088c4") + clearing("#a4d4f4")
            + cracks(12, lambda outline: line(outline, "#ffffff", 2.5, .5)) + pebbles(FIELD, "#b4c4e8", 30)
            + verge(18, pine("#34688a", SNOW), rock("#7c88b8", SNOW), crystals()) + flanks(pine("#2a5c7c", SNOW), 1.6)
            + scatter(190, (0, 0, WIDTH, HEIGHT), lambda rng: fill(oval(0, 0, rng.uniform(1.5, 4)), "#ffffff", .7)))


def molten(outline, width=4):
    """A glowing run of lava."""
    return (line(outline, "#ff5a2c", width * 4, .2) + line(outline, "#ff7a30", width)
            + line(outline, "#ffe08a", width / 3))


def volcano_land():
    """Cracked basalt on the shore of a lava lake."""
    flows = molten("M-30-250q-20 70-70 110T-170 0M20-248q-6 80 34 130T70 0M50-120q70 40 120 120", 8)
    cone = (glow(0, -260, 420, FIRE, .8) + at(0, -270, 2.4, smoke("#3a2038"))
            + solid("M-520 0Q-190-80-84-262l44 14 44-10 40 10 40-14Q190-80 520 0z", "#54304a", flows, 90, 0))
    return (sky(380, ("#1e0f2c", "#5c1c3c", "#c0402f", "#ff9a4a"), 0)
            + clouds(9, (0, 40, WIDTH, 170), "#2e1630", "#d9502f") + mountains(370, 190, "#48223f", "#b8443a")
            + at(1080, 372, 1, cone) + fill(rect(0, 364, WIDTH, 70), fade("#ffd76a", "#ff5a2c"))
            + ripples((0, 368, WIDTH, 36), "#8a2430", 70) + mist(366, 60, FIRE)
            + ground(HORIZON + 8, "#7a4650", "#2a1c38", 12) + cracks(15, lambda run: molten(run, 3))
            + pebbles(FIELD, BASALT) + verge(11, rock(BASALT), crystals(FIRE), crag(BASALT), sizes=(.3, .55))
            + flanks(crag(BASALT), 1.2) + motes(70, AIR, FIRE))


def swamp_land():
    """Black pools and dead trees under a green moon."""
    pool = (inked(oval(0, 0, 120, 17), fade("#23485a", "#5aa08e"), 2)
            + fill(oval(-30, 2, 18, 4) + oval(44, -3, 13, 3), MOSS) + at(104, 6, .4, reeds("#3c6a4c")))
    return (sky(400, ("#141a38", "#284a5c", "#7cac84"), 50) + moon(1280, 170, 78, "#e6ffd0")
            + clouds(7, (0, 90, WIDTH, 150), "#23384e", "#6c9c84") + treeline(350, 60, "#4c7c72")
            + veil("#3c6866", .8, scatter(13, (0, 366, WIDTH, 20), lambda rng: dead_tree(), (.5, .9)))
            + fill(rect(0, 372, WIDTH, 60), fade("#8cc0a0", "#2f5c62")) + mist(370, 70, "#b4e0b4", .45)
            + ground(HORIZON + 10, "#587a52", "#1f3640", 12) + clearing("#6f6c4c") + meadow(FIELD, "#4c7a52", 170, ())
            + each([(330, 500, 1.2), (1500, 486, 1), (110, 800, 1.5), (1800, 900, -1.7), (900, 1030, 1.8)], pool)
            + verge(24, reeds("#3c6a4c"), mushroom("#c48cff"), rock("#56627a", MOSS)) + flanks(dead_tree(), 1.5)
            + mist(470, 70, "#b4e0b4", .2) + motes(36, AIR, "#9cffc8"))


def ruins_land():
    """The overgrown court of a fallen temple."""
    stone = "#b4a4bc"
    ivy = foliage(-96, -268, 58, 24, MOSS) + foliage(-130, -232, 24, 34, MOSS)
    portico = (pair(110, 0, 1, column(240, stone, 46))
               + solid("M-160-240v-44l190-50 24 30 30-6 20 34 50 6v30z", stone, bricks(-160, -340, 320, 100, 46)) + ivy)
    return (sky(390) + moon(560, 150, 60) + clouds(8, (0, 100, WIDTH, 160)) + mountains(380, 200, "#6c4c98", "#d98a90")
            + veil("#8a5c98", .65, each([(330, 390, .55), (1330, 390, -.5)], portico),
                   at(1560, 390, 1, tower(80, 190, None)))
            + treeline(392, 40, "#44487a", 6) + floor(HORIZON + 6, "#8c80a0", 120) + meadow(FIELD, MOSS, 110, ())
            + scatter(22, FIELD, lambda rng: at(0, 0, 1, fill(puff(0, 0, 90, 70), MOSS, .35), squash=.25))
            + cracks(14, lambda outline: line(outline, INK, 2.5, .35)) + at(MIDDLE, 416, 1, portico, statue(stone))
            + verge(20, bush(MOSS), rock(stone, MOSS), broken_column(150, stone), broken_column(80, stone))
            + flanks(broken_column(230, stone) + at(30, 8, .7, bush(MOSS))) + motes(24, AIR))


def crowd(y, size):
    """A tier of spectators behind its parapet."""
    def spectator(rng):
        return (fill(oval(0, 0, 13, 17), dark(rng.choice((RED, BLUE, TEAL, GOLD, VIOLET))))
                + fill(oval(0, -23, 9), dark(rng.choice(("#ffd6ae", "#c98a5c", "#a8d8b0")), .3)))

    return (fill(rect(0, y - 56, WIDTH, 60), "#43305c") + scatter(190, (0, y - 18, WIDTH, 14), spectator, (size, size))
            + inked(rect(-9, y, WIDTH + 18, 14), "#a8807c"))


def arena_land():
    """The sand of the arena, before full stands."""
    stone = "#cfa484"
    hangings = "".join(at(x, 306, .95, banner(RED if x < MIDDLE else BLUE)) for x in range(120, WIDTH, 240))
    emblem = line(oval(0, 0, 620) + oval(0, 0, 570), "#fff0d0", 12, .25) + fill(star(0, 0, 380, 8, .5), "#fff0d0", .14)
    return (sky(200) + each([(x, 104, 1.4) for x in range(60, WIDTH, 200)], pennant(GOLD))
            + at(MIDDLE, 150, 1, wall(1960, 40, dark(stone))) + crowd(176, .8) + crowd(232, .9) + crowd(290, 1)
            + ground(HORIZON, "#e0b07c", "#96604c", 0)
            + solid(rect(-9, 300, 1960, 112), stone, bricks(0, 300, WIDTH, 112, 54)) + hangings
            + at(MIDDLE, 414, 1, wall(260, 210, stone), doorway(120, 140), at(0, -214, 1.2, arms()))
            + garland(0, 20, MIDDLE, 10, 16, 36, True) + garland(MIDDLE, 10, WIDTH, 20, 16, 36, True)
            + at(MIDDLE, 730, 1, emblem, squash=.36) + pebbles(FIELD, SAND, 50)
            + each([(x, 432, 1) for x in (240, 720, 1200, 1680)], brazier()))


def dungeon_land():
    """A torchlit vault."""
    stone = "#57507f"
    bars = line("".join(f"M{x} 0v-200" for x in range(-50, 51, 25)) + "M-70-60h140M-70-140h140", INK, 7)
    return (room(HORIZON + 10, stone, "#5c5682") + niches((240, 720, 1200, 1680), 408, 140, 230, stone, "#58e0b0")
            + each([(x, 408, 1) for x in (240, 720, 1200, 1680)], bars) + pillars(range(0, WIDTH + 1, 480), 436, stone)
            + each([(x, 230, 1) for x in (480, 960, 1440)], torch(), glow(0, 260, 300, FIRE, .3, .3)) + chain(110, 230)
            + chain(840, 120) + chain(1560, 180) + cracks(12, lambda outline: line(outline, INK, 3, .4))
            + each([(370, 440, 1.2), (1820, 456, 1.3)], barrel()) + at(1330, 440, .9, chest())
            + at(110, 456, 1.3, crate()) + pebbles(FIELD, stone, 40) + mist(450, 70, "#58e0b0", .14)
            + motes(20, AIR, FIRE))


def tower_land():
    """The roof of the tower of trials, above the clouds."""
    stone = "#8f88bc"
    isle = floating_isle(SLATE, TEAL) + crystals()
    return (sky(400, NIGHT, 260) + moon(MIDDLE, 190, 125, "#e6ecff")
            + clouds(22, (0, 270, WIDTH, 110), "#b4a4e8", "#5b4a9a")
            + veil("#3c3884", .45, each([(420, 170, .5), (1480, 140, .4), (1300, 240, .22)], isle))
            + floor(HORIZON, "#6a649c", 130) + at(MIDDLE, 414, 1.6, wall(1240, 30, stone, 30))
            + at(MIDDLE, 730, 1, runes(640, "#8cb8ec"), squash=.36)
            + pair(880, 450, 1.5, tower(100, 170, landmarks.ROSE, stone, CYAN), centre=MIDDLE)
            + pair(380, 436, 1.1, brazier(CYAN), centre=MIDDLE) + sky_lanterns(12, (0, 40, WIDTH, 240)))


def strip(colour, corner, *things):
    """A dark foreground: a low bank with `things` along it and `corner` at both ends."""
    bank = polygon([(0, STRIP_HEIGHT)]
                   + [(x, 262 - 70 * (x / MIDDLE - 1) ** 4 - x * 7 % 9) for x in range(0, WIDTH + 1, 40)]
                   + [(WIDTH, STRIP_HEIGHT)])
    corners = each([(210, 300, .95), (1730, 304, -1), (50, 290, 1.45), (1880, 290, -1.4)], corner)
    along = scatter(22, (0, 272, WIDTH, 14), lambda rng: rng.choice(things), (.4, .6))
    return picture(WIDTH, STRIP_HEIGHT, veil(INK, .42, along, fill(bank, colour), corners))


def grass(colour):
    """A tuft large enough for the foreground."""
    return at(0, 0, 5, tuft(colour))


# name: (backdrop, the arguments of its foreground strip)
LANDS = {
    "meadow": (meadow_land, (LEAF, fern("#58a862"), grass(LEAF), grass("#58a862"), bush())),
    "forest": (forest_land, ("#1c4a48", fern(TEAL), fern(LEAF), grass(LEAF), mushroom())),
    "desert": (desert_land, (SAND, rock("#c46c50"), rock(SAND), grass("#b8984c"))),
    "snow": (snow_land, ("#c4d4f8", rock("#7c88b8", SNOW), rock("#a4b4e0", SNOW), crystals())),
    "volcano": (volcano_land, (BASALT, rock(BASALT), rock(BASALT), crystals(FIRE))),
    "swamp": (swamp_land, ("#1f3640", reeds("#3c6a4c"), grass("#3c6a4c"), reeds("#3c6a4c"), mushroom("#c48cff"))),
    "ruins": (ruins_land, (SLATE, broken_column(120), rock(STONE, MOSS), grass(MOSS), fern(MOSS))),
    "arena": (arena_land, ("#96604c", at(-30, 0, 1.2, sword(), turn=-14) + at(30, 0, 1.6, barrel()), rock(SAND))),
    "dungeon": (dungeon_land, ("#3c3660", broken_column(110, SLATE), rock(), rock("#57507f"))),
    "tower": (tower_land, ("#4a4480", wall(130, 80, "#8f88bc", 26), crystals(), rock("#8f88bc"))),
}


def generate(out):
    """Writes both pictures of every land."""
    for name, (backdrop, foreground) in LANDS.items():
        out(f"maps/battle_{name}.svg", picture(WIDTH, HEIGHT, backdrop(), vignette(.5)))
        out(f"maps/fore_{name}.svg", strip(*foreground))
