"""The painted backdrops of the full-screen forms. They are dimmed a little, so that panels stand out over them."""
import landmarks
from architecture import (banner, bricks, broken_column, dais, doorway, fence, garland, house, lamp_post, planks, runes,
                          stairs, wall, window)
from brush import (BLUE, CYAN, GOLD, INK, LAMP, LEAF, RED, SLATE, TEAL, VIOLET, WOOD, at, dark, each, fade, fill, glow,
                   line, pair, picture, rect, ring, rod, scatter, shadow, solid, veil)
from interiors import (MIDDLE, carpet, chain, chandelier, drapes, floor, hanging_lantern, niches, pillars, rafters,
                       room, torch, windows)
from props import (FIRE, anvil, arms, barrel, brazier, campfire, chest, crate, flame, hoard, mug, nest, prize_wheel,
                   shelf, sky_lanterns, stall, statue, sword, table, tent)
from scenery import (HEIGHT, NIGHT, WIDTH, beam, bush, clouds, crystals, dead_tree, fern, floating_isle, foliage,
                     ground, meadow, mist, moon, motes, mountains, mushroom, pebbles, pine, rock, sky, tree, treeline,
                     vignette)
from windmill import windmill

FLOOR = 700
AIR = (0, 100, WIDTH, 800)
LAWN = (0, FLOOR + 20, WIDTH, HEIGHT - FLOOR)
BAYS = (240, 720, 1200, 1680)
PIERS = (0, 480, 960, 1440, 1920)
PURPLE = "#5c4e8c"
HERO_STAND = (600, 800)  # The middle of the dais in `hero_stage` and `pet_den`, where a model's feet go.


def row(places, y, scale, *parts):
    """A copy of `parts` at each x of `places`."""
    return each([(x, y, scale) for x in places], *parts)


def sides(x, y, scale, *parts):
    """Copies of `parts` at x to either side of the middle."""
    return pair(x, y, scale, *parts, centre=MIDDLE)


def evening(horizon=FLOOR):
    """Sky, peaks and woods at dusk."""
    return (sky(horizon - 60) + clouds(9, (0, 150, WIDTH, horizon - 380))
            + mountains(horizon - 30, 300, "#7c54a0", "#dc8a8c", "#ffd2c4") + treeline(horizon - 40, 70, "#4c4484")
            + treeline(horizon - 6, 80, "#2c4468", 10))


def night(moon_x, moon_y=220):
    """Sky, peaks and woods by moonlight."""
    return (sky(FLOOR, NIGHT, 260) + moon(moon_x, moon_y, 84) + clouds(7, (0, 200, WIDTH, 240), "#2a286a", "#6c5cac")
            + mountains(FLOOR - 20, 290, "#38387c", "#54509c", "#9c9cdc") + treeline(FLOOR - 10, 110, "#1f2c58"))


def lawn(far="#4f9468", near="#1c4448"):
    """Grass from the horizon down."""
    return ground(FLOOR, far, near) + meadow(LAWN, dark(far, .15))


def hall():
    """A quiet gallery, for any form without a place of its own."""
    return (room(760, PURPLE, "#4c4278") + windows(BAYS, 620, 210, 440, PURPLE, evening(660))
            + pillars(PIERS, 790, "#6c5e9c") + row(PIERS, 0, 1, hanging_lantern(270))
            + row(BAYS, 900, 1, glow(0, 0, 260, "#ffab8f", .25, .3)) + motes(30, AIR))


def hero_stage():
    """A lit dais on a terrace, left of the middle."""
    x, y = HERO_STAND
    stone = "#9c90c0"
    return (evening() + sky_lanterns(20, (0, 80, WIDTH, 380)) + floor(FLOOR, PURPLE)
            + at(MIDDLE, 716, 1.6, wall(1240, 46, dark(stone, .25), 30))
            + pillars((130, 1070, 1860), 750, dark(stone, .2)) + row((130, 1070, 1860), 130, 2, banner(BLUE, 130))
            + at(x, y + 64, 1, shadow(400), dais(320, stone, 2, 32)) + at(x, y, 1, runes(225, LAMP), squash=.19)
            + glow(x, y, 300, LAMP, .5, .22) + glow(x, y - 260, 420, LAMP, .25) + beam(x, 0, 240, 900)
            + pair(370, 790, 1.3, brazier(), centre=x) + motes(30, (x - 300, 200, 600, 560)))


def summon():
    """The portal under the stars."""
    isle = floating_isle(SLATE, TEAL) + crystals(VIOLET)
    return (sky(FLOOR, NIGHT, 320) + glow(500, 300, 700, VIOLET, .5, .5) + glow(1450, 260, 600, CYAN, .25, .5)
            + at(MIDDLE, 430, 1, runes(470, "#6c6cd0")) + clouds(18, (0, 560, WIDTH, 130), "#8c7cd0", "#40367c")
            + each([(250, 330, .9), (1680, 290, .8), (1500, 480, .4)], veil("#2f2f75", .35, isle))
            + floor(FLOOR, "#4c4488") + at(MIDDLE, 880, 1, runes(700, "#7c9ce8"), squash=.2)
            + at(MIDDLE, 750, 2.1, landmarks.summon())
            + sides(620, 790, 1.5, broken_column(130, SLATE), at(0, -126, .9, flame(CYAN))) + motes(50, AIR, CYAN))


def forge():
    """Inside the smithy."""
    brick = "#6c4c5c"
    hood = solid("M-250-330L-130-760h260l120 430z", dark(brick, .1), bricks(-250, -760, 500, 430, 60), 50)
    furnace = (hood + solid(rect(-270, -340, 540, 340), brick, bricks(-270, -340, 540, 340, 60), 30)
               + doorway(270, 250, fade("#4a1428", "#e0502c", LAMP), "#94747c") + row((-70, 70, 0), 0, 2.4, flame()))
    rack = rod("M-150-150h300", WOOD, 14) + row((-100, -34, 34, 100), 0, 1.6, sword())
    return (room(FLOOR, dark(brick, .25), "#54405c") + rafters(dark(WOOD), (90, 1830), FLOOR)
            + at(MIDDLE, 730, 1, furnace) + glow(MIDDLE, 760, 800, FIRE, .5, .35) + at(390, 520, 1, rack)
            + at(1530, 400, 2.2, arms(BLUE)) + chain(620, 300) + chain(1290, 230) + at(MIDDLE, 950, 2.6, anvil())
            + each([(250, 800, 2.4), (1740, 820, 2.6)], barrel()) + at(1560, 790, 2.2, crate())
            + at(430, 790, 1.1, rock("#3a3050")) + motes(60, (500, 200, 920, 620), FIRE))


def altar():
    """The standing stones by night. The form shifts this picture left and mirrors it to fill the right, so the moon
    rides above the stones, where its mirror image stays beyond the edge at every shape."""
    return (night(MIDDLE, 170) + lawn("#356468", "#182840") + mist(FLOOR, 110, landmarks.GHOST, .2)
            + each([(170, 790, 1.9), (1770, 800, -1.8)], dead_tree("#3a3058"))
            + glow(MIDDLE, 760, 700, landmarks.GHOST, .3, .4) + at(MIDDLE, 820, 2.3, landmarks.altar())
            + sides(540, 850, 1.1, rock(cap=TEAL)) + motes(50, AIR, landmarks.GHOST))


def shrine():
    """A marble sanctuary with a shaft of light at its heart."""
    marble = "#8c84b4"
    return (room(FLOOR, "#48608c", "#5c6898") + windows((400, 1520), 560, 190, 400, marble, night(1530))
            + niches([MIDDLE], FLOOR, 400, 560, marble, "#8ff0dc") + at(MIDDLE, 400, 1, runes(160, GOLD))
            + pillars((130, 620, 1300, 1790), 740, marble)
            + at(MIDDLE, 850, 1, shadow(460), dais(380, "#b4acd0", 3, 26))
            + beam(MIDDLE, 0, 260, 900, "#fff3c4", 0, .45) + glow(MIDDLE, 772, 280, LAMP, .6, .22)
            + sides(570, 850, 1.6, statue("#b4acd0")) + motes(44, AIR))


def prophet_tree():
    """The ancient tree in its glade."""
    return (night(1620) + veil("#1f2c58", .6, row((90, 330, 1600, 1840), 730, 1.8, tree(TEAL)))
            + lawn("#347c74", "#16304a") + glow(MIDDLE, 420, 800, "#58d6ac", .3)
            + at(MIDDLE, 860, 2.15, landmarks.prophet_tree())
            + each([(330, 900, 1.3), (420, 930, .8), (1560, 910, 1.2)], mushroom("#c48cff"))
            + sides(900, 1100, 2, fern(dark(TEAL))) + motes(70, AIR, "#d6ff9c"))


def pet_den():
    """A warm cave whose mouth looks out on the evening."""
    stone = "#5c4670"
    mouth = "M-20-20V800l190-30 90-260 130-230 260-140 330-40 340 60 230 150 120 230 80 240 190 20V-20z"
    boulders = each([(MIDDLE + x, 800 + y, 2.1 + x % 3 * .2) for x, y in ring(26, 880, 680) if y < 60], rock(stone))
    vines = "".join(rod(f"M{x} 0q-16 90 0 {150 + x * 13 % 130}", dark(LEAF), 3)
                    + foliage(x, x % 40, 130, 64, dark(LEAF))
                    for x in range(60, WIDTH, 200))
    return (evening() + lawn("#6c9460", "#3c3850")
            + solid(mouth, dark(stone), pebbles((0, 0, WIDTH, 760), stone, 160), 0, 6) + boulders + vines
            + row((470, 1460), 0, 1, hanging_lantern(290))
            + at(HERO_STAND[0], HERO_STAND[1] + 50, 1, shadow(340), dais(290, "#b98a5c", 2, 25))
            + at(1480, 860, 1.9, nest()) + each([(210, 900, 1.4), (1750, 930, 1.2)], crystals("#ff9cd0"))
            + at(1240, 780, 1, mushroom()) + motes(36, AIR))


def treasury():
    """A vault heaped with gold."""
    stone = "#6c5080"
    return (room(FLOOR, stone, "#5c4470") + niches((420, MIDDLE, 1500), FLOOR, 280, 470, stone, GOLD)
            + pillars((140, 690, 1230, 1780), 730, "#94709c") + row((690, 1230), 0, 1, hanging_lantern(240))
            + carpet(FLOOR, RED) + each([(420, 740, 1.5), (1500, 740, -1.5), (MIDDLE, 720, 1.7)], hoard())
            + at(MIDDLE, 750, 2, chest(RED)) + each([(130, 960, 2.2), (1800, 980, -2.3)], hoard())
            + each([(430, 930, 1.6), (1490, 940, 1.5)], chest()) + motes(50, AIR))


def market():
    """A street of stalls under paper lanterns."""
    roofs = (RED, BLUE, TEAL, "#cf5b42", VIOLET)
    front = window(-46, -26) + window(46, -26) + window(0, -92) + window(0, -150) + doorway(34, 54)
    street = "".join(at(90 + i * 400, 704, 1.7 + i % 2 * .25, house(150, 130, 70, roof), front)
                     for i, roof in enumerate(roofs))
    return (evening() + floor(FLOOR, "#7c6480", 80, 14, 0) + veil("#40306c", .42, street)
            + "".join(at(x, 810, 1.8, stall(colour)) for x, colour in zip(BAYS, (RED, TEAL, GOLD, BLUE)))
            + row((480, 1440), 830, 1.7, barrel()) + at(MIDDLE, 820, 1.7, crate())
            + at(0, 0, 2, garland(0, 40, 480, 60, 9, 36), garland(480, 60, 960, 40, 9, 36)))


def pub():
    """The taproom."""
    counter = (solid(rect(-400, -150, 800, 150), dark(WOOD, .15), planks(-400, -150, 800, 150, 50))
               + solid(rect(-424, -176, 848, 30, 8), WOOD) + row((-280, -210, 120, 300), -176, .8, mug()))
    return (room(FLOOR, "#74484c", "#6c4448", True) + windows((250, 1670), 520, 170, 270, dark(WOOD, .2), night(1690))
            + rafters(dark(WOOD, .25), (30, 480, 1440, 1890), FLOOR) + glow(MIDDLE, 420, 560, LAMP, .4)
            + at(MIDDLE, 370, 1.5, shelf(480)) + at(MIDDLE, 510, 1.5, shelf(440)) + at(MIDDLE, 780, 1, counter)
            + row((620, 1300), 0, 1, hanging_lantern(170)) + each([(130, 760, 2.4), (1780, 760, 2.4)], barrel())
            + sides(620, 970, 2, table()) + motes(20, AIR))


def casino():
    """A curtained parlour of games."""
    plum = "#6c3468"
    return (room(FLOOR, plum, "#54306c") + niches((480, 1440), FLOOR, 220, 420, "#a8744c", "#ff7cb0")
            + "".join(beam(x, 0, 110, 950, "#ffc0e0", slant) for x, slant in ((360, 420), (1560, -420)))
            + glow(MIDDLE, 450, 560, LAMP, .4) + at(MIDDLE, 900, 1, dais(520, "#a04478", 2, 28))
            + sides(480, 470, 1.1, prize_wheel()) + sides(480, FLOOR, .9, hoard()) + drapes("#a82c50")
            + at(0, 0, 2, garland(140, 60, 820, 60, 13, 26)) + motes(50, AIR))


def arena_hall():
    """The fighters' hall, its gate open on the sand. The floor beside the carpet is left bare: the arenas' boards
    stand there, and whatever stood behind them would show only its feet."""
    stone = "#84606c"
    return (room(FLOOR, stone, "#74566c") + at(MIDDLE, FLOOR, 1, doorway(330, 440, frame="#b48c7c"))
            + line("".join(f"M{x} {300 + abs(x - MIDDLE) * .55:.0f}V470" for x in range(840, 1081, 48))
                   + "M800 420h320",
                   INK, 9)
            + carpet(FLOOR, RED, 320) + pillars((120, 600, 1320, 1800), 740, "#a8807c") + at(MIDDLE, 140, 1.8, arms())
            + at(360, 130, 3.4, banner(RED, 120)) + at(1560, 130, 3.4, banner(BLUE, 120))
            + motes(30, AIR, FIRE))


def guild_hall():
    """The great hall of the keep. Only the outer pillars bear banners: the hall's panels end at the inner ones."""
    stone = "#54548c"
    throne = (solid("M-70 0v-210l30-20L0-280l40 50 30 20V0z", GOLD, fill(rect(-46, -200, 92, 150, 20), RED), 16)
              + solid(rect(-92, -76, 184, 76, 10), GOLD, fill(rect(-60, -76, 120, 26), RED), 16))
    return (room(FLOOR, stone, "#504878") + windows((380, MIDDLE, 1540), 540, 210, 400, stone, evening(600))
            + pillars((110, 660, 1260, 1810), 730, "#7470a8") + row((110, 1810), 170, 2, banner(BLUE, 130))
            + carpet(760, BLUE) + at(MIDDLE, 770, 1, stairs(520, 4, "#8c84b4", 20, 26)) + at(MIDDLE, 692, 1, throne)
            + row((380, 1540), 0, 1, chandelier(230)) + sides(590, 920, 1.8, table()) + sides(150, 692, 1.1, brazier()))


def guild_grounds():
    """The lawn before the keep."""
    road = "M900 720h120q40 200 260 370H640q220-170 260-370z"
    return (evening() + sky_lanterns(26, (0, 60, WIDTH, 400)) + lawn() + fill(road, fade("#c8a484", "#84687c"))
            + pebbles((860, 760, 200, 320), "#c8a890", 30) + veil("#40306c", .25, at(MIDDLE, 712, 1.2, wall(1640, 80)))
            + at(MIDDLE, 724, 1.2, landmarks.guild()) + sides(860, 790, 1.5, tree())
            + sides(560, 750, 1, bush("#e58ab0")) + each([(700, 900, 1.5), (1220, 900, -1.5)], lamp_post())
            + motes(30, AIR))


def mill():
    """The guild's windmill among ripe fields."""
    ear = line("M0 0q2-30 8-50M-12 0q-2-24-8-40", "#a8743c", 2.5) + line("M8-50l5-16M-20-40l-5-15", "#e0ac62", 7)
    return (evening() + ground(FLOOR, "#d8a85c", "#6c4c48") + at(980, 750, 1.2, house(130, 90, 110), doorway(36, 56))
            + at(560, 790, 1.25, windmill()) + row((40, 1320, 1640), 780, 1.4, fence(204))
            + at(1760, 750, 1.4, tree("#e0954a")) + each([(770, 810, 1.3), (830, 820, 1.2)], barrel())
            + scatter(620, (0, 850, WIDTH, 260), lambda rng: ear, (.7, 1.6)))


def tower_outside():
    """The tower of trials on its crag."""
    return (sky(900, NIGHT + ("#b0649c",), 300) + moon(1180, 260, 130, "#e6ecff")
            + clouds(9, (0, 260, WIDTH, 360), "#38307c", "#8c6cbc")
            + mountains(930, 380, "#40387c", "#8460a4", "#b4a8e4")
            + clouds(16, (0, 820, WIDTH, 140), "#b49cdc", "#54448c") + treeline(1000, 130, "#1f2450")
            + at(640, 930, 2.3, floating_isle("#57507f", "#347c74")) + at(640, 916, 1.9, landmarks.trial_tower())
            + each([(410, 924, .8), (870, 926, .65)], pine()) + sky_lanterns(16, (0, 150, WIDTH, 560)))


def dungeon_hall():
    """The stair head of the dungeon."""
    stone = "#48426c"
    return (room(FLOOR, stone, "#443e68")
            + at(MIDDLE, 640, 1, doorway(320, 420, fade(INK, "#2c1458", "#a050e0"), SLATE))
            + at(MIDDLE, 740, 1, stairs(620, 5, SLATE, 20, 18)) + glow(MIDDLE, 660, 520, VIOLET, .5, .5)
            + niches((330, 1590), FLOOR, 190, 380, stone, "#58e0b0") + sides(630, FLOOR, 1.3, statue(SLATE))
            + pillars((70, 590, 1330, 1850), 740, "#5c5688") + sides(370, 380, 1.3, torch("#c06bff")) + chain(200, 330)
            + chain(1730, 260) + pebbles(LAWN, stone) + sides(800, 960, 1.6, crystals(VIOLET))
            + mist(780, 110, VIOLET, .18))


def camp():
    """Tents round a fire, on the road."""
    return (night(480) + lawn("#3c7064", "#182c40")
            + each([(90, 780, 2), (290, 730, 1.3), (1830, 790, 2.1), (1640, 724, 1.2)], pine("#235c60"))
            + at(0, 0, 1.6, garland(340, 290, 870, 300, 9, 26)) + at(540, 790, 1.6, tent())
            + at(1390, 790, 1.5, tent(BLUE)) + glow(MIDDLE, 860, 700, FIRE, .35, .35) + at(MIDDLE, 880, 2, campfire())
            + at(1620, 840, 1.5, barrel()) + rod("M690 930l110 30M1130 956l120-30", WOOD, 34)
            + at(330, 850, 1.5, crate()) + motes(30, (820, 460, 280, 340), FIRE))


BACKDROPS = (hall, hero_stage, summon, forge, altar, shrine, prophet_tree, pet_den, treasury, market, pub, casino,
             arena_hall, guild_hall, guild_grounds, mill, tower_outside, dungeon_hall, camp)


def generate(out):
    """Writes every backdrop under the name of its painter."""
    dimming = fill(rect(0, 0, WIDTH, HEIGHT), INK, .12) + vignette(.7)
    for painter in BACKDROPS:
        out(f"maps/{painter.__name__}.svg", picture(WIDTH, HEIGHT, painter(), dimming))
