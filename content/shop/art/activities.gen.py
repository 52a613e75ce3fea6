"""The banners of the activities, one for each kind, and the painted pages of the offers."""
import landmarks
from architecture import banner, column, dais, garland, lamp_post, runes
from brush import (BLUE, CYAN, GOLD, INK, LAMP, RED, SLATE, TEAL, VIOLET, WOOD, at, dark, each, fade, fill, glow, light,
                   line, pair, picture, rect, shadow, within)
from props import (FIRE, anvil, arms, barrel, brazier, chest, crate, hoard, sky_lanterns, stall, statue, sword, target,
                   tent, vortex)
from scenery import DUSK, NIGHT, beam, crystals, ground, motes, mountains, sky, treeline

WIDTH = 1160
BANNER_HEIGHT = 210
PAGE_HEIGHT = 772
FOCUS = (950, 196)  # Where a banner's subject stands; the texts lie over its left side.
EMBER = ("#22102e", "#5a2044", "#b8443c", "#ffb066")
LAGOON = ("#0f1838", "#1a4468", "#2f8f94", "#b8f0c4")
ROSE = ("#1f1240", "#5a2a7c", "#c0508f", "#ffb8a8")


def framed(height, *parts):
    """A picture with round corners and a gilt edge."""
    outline = rect(2, 2, WIDTH - 4, height - 4, 20)
    return picture(WIDTH, height, within(outline, *parts), line(outline, INK, 4),
                   line(rect(7, 7, WIDTH - 14, height - 14, 16), GOLD, 2, .7))


def land(horizon, colours, peaks):
    """Sky, peaks, woods and ground, all in the sky's colours."""
    return (sky(horizon, colours, 70, WIDTH) + mountains(horizon, peaks, colours[1], colours[2], width=WIDTH)
            + treeline(horizon, peaks * 3 // 10, dark(colours[1], .4), 8, WIDTH)
            + ground(horizon + 8, dark(colours[2], .3), colours[0], 4, WIDTH))


def event_banner(colours, shine, subject):
    """`subject` in a pool of light, before a landscape that darkens towards the left."""
    x, y = FOCUS
    shade = fill(rect(0, 0, 820, BANNER_HEIGHT), fade((INK, .8), (INK, .55), (INK, 0), across=True))
    return framed(BANNER_HEIGHT, land(160, colours, 110), shade, glow(x, y - 80, 260, shine, .55, .6),
                  at(x, y, 1, subject), motes(16, (x - 220, 10, 420, 170), shine))


def banners():
    """By sprite name: the sky, the colour of the light, and the subject, which stands on the origin."""
    lanterns = sky_lanterns(9, (-260, -180, 460, 90))
    return {
        "tasks": (DUSK, LAMP, pair(135, -200, 1.3, banner(RED, 100)) + at(0, -98, 1.6, arms())
                  + at(-190, 0, .8, target())),
        "packs": (ROSE, LAMP, at(0, 6, 1.2, hoard()) + at(0, 0, 1.7, chest(RED)) + pair(150, 4, .9, chest(BLUE))),
        "market": (DUSK, LAMP, at(-90, 0, .95, stall(TEAL)) + at(90, 2, 1, stall(RED)) + at(-205, 2, 1, barrel())),
        "call": (NIGHT, CYAN, at(0, -96, 1, runes(92, CYAN), vortex(72)) + pair(140, 0, .95, brazier(CYAN))),
        "exchange": (LAGOON, CYAN, at(0, 8, 1, dais(110, SLATE)) + at(0, -22, 1.1, crystals(VIOLET))
                     + pair(150, 2, .72, statue())),
        "armoury": (EMBER, FIRE, at(0, 0, 1.7, anvil()) + each([(-125, -4, 1.15), (-175, -2, .9)], sword())
                    + at(140, 0, 1.15, brazier())),
        "vip": (NIGHT, VIOLET, pair(120, 0, 1.05, crystals()) + at(0, 0, 1.7, chest(VIOLET))
                + at(-215, 0, .8, crate())),
        "fusion": (LAGOON, LAMP, at(0, 4, .62, landmarks.shrine()) + pair(160, 0, .8, crystals(GOLD))),
        "festival": (ROSE, LAMP, lanterns + garland(-260, -196, 210, -190, 8, 26) + at(0, 2, .74, tent())
                     + pair(150, 2, .95, lamp_post())),
    }


def offer_page(colours, cloth, shine, centrepiece=""):
    """A lit dais between columns and heaps of gold."""
    middle = WIDTH / 2
    shade = fill(rect(0, 0, WIDTH, 260), fade((INK, .6), (INK, 0)))
    return framed(PAGE_HEIGHT, land(470, colours, 230), sky_lanterns(12, (40, 190, WIDTH - 80, 170)), shade,
                  pair(440, 560, 1.7, column(150, light(SLATE)), at(0, -150, .7, brazier(shine)), centre=middle),
                  pair(440, 330, 1.2, banner(cloth), centre=middle), glow(middle, 380, 380, shine, .45),
                  at(middle, 570, 1, shadow(330), dais(260, light(SLATE), 3, 24)), beam(middle, 0, 200, 560, shine),
                  pair(405, 690, 1.05, hoard(), centre=middle), centrepiece, motes(36, (200, 180, 760, 380), shine))


def generate(out):
    """Writes the sprites of the folder Banners, and the three pages as maps."""
    for name, (colours, shine, subject) in banners().items():
        out(f"art/Banners/{name}.svg", event_banner(colours, shine, subject))
    treasure = at(WIDTH / 2, 474, 1, at(0, 16, 1.35, hoard()), at(0, 0, 2.7, chest(WOOD)))
    out("maps/offer_big_card.svg", offer_page(EMBER, RED, LAMP))
    out("maps/offer_small_card.svg", offer_page(NIGHT, BLUE, CYAN))
    out("maps/offer_first_pay.svg", offer_page(ROSE, VIOLET, LAMP, treasure))
