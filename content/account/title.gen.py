"""What is seen before the city: the title and loading backdrops, the logos and the tutorial's guide."""
import landmarks
from architecture import doorway, lamp_post, lantern, tower, wall
from brush import (GOLD, INK, LAMP, LEAF, SLATE, STONE, at, dark, each, fade, fill, glow, inked, line, picture, puff,
                   rect, rod, scatter, shadow, solid, star, veil)
from keeper import keeper
from props import sky_lanterns
from scenery import (HEIGHT, NIGHT, WIDTH, clouds, fern, floating_isle, foliage, ground, meadow, moon, motes, mountains,
                     mushroom, pine, reeds, ripples, rock, sky, sun, treeline, vignette)

WATERLINE = 730
LOGO_SIZE = (960, 360)
GUIDE_SIZE = (420, 560)
LATIN = 'font-family="Lato" font-weight="900" font-size="148"'
CHINESE = 'font-family="WenQuanYi Micro Hei" font-size="158" letter-spacing="22"'

# name: (text, font, how much stroke makes the letters bold enough)
LOGOS = {
    "logo_en": ("Lanternkeep", LATIN, 2),
    "logo_zh_hans": ("灯火要塞", CHINESE, 2),
    "logo_zh_hant": ("燈火要塞", CHINESE, 1),
}


def island():
    """The keep on its rock, with the bridge that leads to it; the origin is on the water."""
    span = (wall(150, 74, dark(STONE, .2), 16) + doorway(84, 44, "#5c4080", dark(STONE, .2))
            + at(-68, -108, .6, lantern()))
    crags = each([(-250, 0, 1.3), (250, 0, 1.5), (-130, 4, 1.6), (120, 4, 1.5), (0, 8, 1.3), (370, 4, .9)], rock())
    return (each([(x, 0, 1) for x in (-670, -520, -370)], span) + at(-770, 4, 1, tower(64, 130)) + crags
            + solid(puff(0, -104, 320, 24, 26), LEAF) + each([(310, -100, .7), (-296, -100, .5)], pine())
            + at(0, -112, 1, landmarks.guild()))


def blossom_tree():
    """The tree that leans in from the left edge, hung with lanterns."""
    trunk = solid("M-20 900V420q50 20 70 90 60-90 170-120l14 20Q110 470 100 600q-6 220 90 300z", "#5c3a4c",
                  line("M30 880q20-160 0-340M70 860q-20-120-6-260", INK, 3, .3), 30)
    clumps = ((20, 270, .45), (170, 330, .35), (10, 430, .4), (280, 390, .2), (90, 350, .1), (160, 420, 0))
    leaves = "".join(foliage(x, y, 96, 60, dark("#e07ca4", shade)) for x, y, shade in clumps)
    return trunk + each([(190, 520, 1), (310, 480, .8)], line("M0-30v-70"), lantern()) + leaves


def title():
    """The keep across the lake at sunset. The logo goes in the sky, and the buttons over the water."""
    lake = rect(0, WATERLINE - 24, WIDTH, HEIGHT)
    mirrored = at(1560, WATERLINE + 4, .86, veil("#54407f", .62, island()), squash=-.55)
    floating = (glow(0, -8, 46, LAMP, .6) + fill(rect(-8, -18, 16, 18, 3), fade("#ffab4d", "#fff3c4"))
                + glow(0, 16, 24, LAMP, .5))
    bank = solid("M-20 850q200-50 400 20 170 70 250 230H-20z", "#27585a", meadow((0, 850, 600, 230), "#2c7a6c", 80), 0)
    return (sky(700, stars=220) + sun(560, 560, 78) + clouds(6, (0, 90, WIDTH, 160), "#43307c", "#a85f9e")
            + clouds(9, (0, 330, WIDTH, 170)) + mountains(700, 300, "#8a5aa6", "#f0a08c", "#ffd2c4")
            + mountains(710, 150, "#5c4898", "#b8749a") + treeline(700, 50, "#40407c", 5)
            + fill(lake, fade("#f0a08c", "#7c4c94", "#2a2468", INK, INK, INK)) + glow(560, 790, 260, LAMP, .6, .6)
            + mirrored + fill(rect(0, WATERLINE, WIDTH, 350), fade(("#54407f", 0), ("#241c58", .85)))
            + ripples((0, WATERLINE - 10, WIDTH, 340), "#e8b4d0", 190) + ripples((490, 712, 140, 190), "#fff0c0", 44)
            + sky_lanterns(60, (200, 60, 1700, 520)) + at(1560, WATERLINE, .86, island())
            + scatter(18, (520, 760, 1380, 290), lambda rng: floating) + bank + blossom_tree()
            + at(350, 948, 1, shadow(110)) + at(350, 950, .62, keeper())
            + veil(INK, .6, each([(60, 1110, 1.6), (1860, 1110, 1.7)], fern(LEAF)),
                   each([(590, 1090, 1.3), (1700, 1100, 1.5)], reeds(LEAF)))
            + motes(26, (0, 640, 700, 400), "#eaff9a") + vignette(.5))


def loading():
    """A lamplit road that winds towards the keep by night."""
    road = "M950 690h24q70 50-10 100t340 300H560q380-190 300-280t90-120z"
    isle = floating_isle(SLATE, LEAF) + at(0, 0, .6, pine())
    return (sky(700, NIGHT + ("#c06c94",), 300) + moon(960, 380, 210)
            + clouds(10, (0, 200, WIDTH, 300), "#2f2c74", "#9c74b8")
            + veil("#2f2f75", .5, each([(420, 260, .6), (1540, 330, .4)], isle))
            + mountains(700, 260, "#48408c", "#9c64a0", "#b4a8e4") + treeline(680, 70, "#2c3068")
            + at(960, 694, .8, landmarks.guild()) + ground(700, "#3c7c68", "#14283c", 4)
            + fill(road, fade("#d0a888", "#54486c")) + meadow((0, 720, WIDTH, 360), "#2c6a5c", 200)
            + each([(900, 740, .5), (1050, 790, -.8), (780, 880, 1.2), (1240, 980, -1.7)], lamp_post())
            + each([(520, 730, .8), (1400, 730, .9), (330, 790, 1.4), (1610, 800, 1.5), (90, 930, 2.5),
                    (1850, 950, 2.6)],
                   pine("#235c60"))
            + each([(440, 900, .8), (1500, 930, .9)], mushroom()) + sky_lanterns(34, (0, 60, WIDTH, 460))
            + motes(40, (0, 640, WIDTH, 400)) + vignette(.7))


def logo(text, font, weight):
    """Gilt letters under the lantern, between two flourishes."""
    def letters(drop, paint, stroke, width):
        return (f'<text x="480" y="{272 + drop}" text-anchor="middle" {font} fill="{paint}" stroke="{stroke}"'
                f' stroke-width="{width + weight}" stroke-linejoin="round">{text}</text>')

    gilt = fade("#fffbe0", "#ffdc7c", "#f5a838", "#d9702c")
    scroll = rod("M52 0q60-44 120-10t120 0M110-20q-6 34 26 30", GOLD, 5) + inked(star(308, -14, 16, 4, .4), GOLD)
    rule = inked("M26-5L330 0 26 5z", GOLD)
    return picture(*LOGO_SIZE, glow(480, 200, 470, INK, .55, .33), each([(480, 110, 1), (480, 110, -1)], scroll),
                   glow(480, 80, 80, LAMP, .8), at(480, 80, 2, lantern(halo=40)),
                   letters(9, INK, INK, 24), letters(0, INK, INK, 24), letters(6, "#8a3c2c", "#8a3c2c", 9),
                   letters(0, "#fff3c4", "#fff3c4", 4), letters(1, gilt, gilt, 0),
                   each([(480, 336, 1), (480, 336, -1)], rule), inked(star(480, 336, 17, 4, .5), "#f0707a"))


def generate(out):
    """Writes the backdrops, the logos and the guide."""
    out("maps/title.svg", picture(WIDTH, HEIGHT, title()))
    out("maps/loading.svg", picture(WIDTH, HEIGHT, loading()))
    out("art/Tutorial/guide.svg", picture(*GUIDE_SIZE, at(172, 550, 1, keeper())))
    for name, style in LOGOS.items():
        out(f"art/Title/{name}.svg", logo(*style))
