"""Landscape: skies, ranges, forests, ground, water, plants and weather.

Layers (`sky`, `mountains`, `treeline`, `ground`...) span the picture and are stacked from back to front. Objects
(`tree`, `rock`...) stand on the origin and are placed with `brush.at`. Buildings are in `architecture`, furniture in
`props` and rooms in `interiors`.
"""
import math

from brush import (CYAN, INK, LAMP, LEAF, SLATE, WOOD, at, dark, dice, fade, fill, glow, inked, light, line, mix, oval,
                   polygon, puff, radial, rect, rod, scatter, shadow, solid, star, within)

WIDTH, HEIGHT = 1920, 1080
DUSK = ("#17143f", "#35256b", "#74408f", "#dd7479", "#ffc985")
NIGHT = ("#0d0c2b", "#1a1a4d", "#2f2f75", "#5b4a9a")


def sky(horizon, colours=DUSK, stars=140, width=WIDTH):
    """A sky that runs through `colours` down to the horizon, with stars that thin out towards it."""
    rng = dice("sky", colours)
    parts = [fill(rect(0, 0, width, HEIGHT), colours[-1]), fill(rect(0, 0, width, horizon), fade(*colours))]
    for index in range(stars):
        x, depth = rng.uniform(0, width), rng.random() ** 1.5
        y = depth * horizon * .65
        outline = oval(x, y, rng.uniform(.8, 2.2)) if index % 12 else star(x, y, rng.uniform(6, 11), 4, .2)
        parts.append(fill(outline, "#fff6e6", .9 - depth * .7))
    return "".join(parts)


def moon(x, y, radius, colour="#fff1d0"):
    """A full moon in its halo."""
    craters = oval(-35, -25, 20) + oval(28, 30, 26) + oval(35, -45, 11) + oval(-38, 42, 10) + oval(-2, -62, 7)
    face = (fill(oval(0, 0, 100), mix(colour, "#b79ad6", .45))
            + within(oval(0, 0, 100), fill(oval(-14, -10, 98), colour)))
    return at(x, y, radius / 100, glow(0, 0, 330, colour, .5), face, fill(craters, "#b79ad6", .3))


def sun(x, y, radius, colour="#ffd98f"):
    """A low sun with a wide glow and faint rays."""
    ray = fill("M0 0L-70-900H70z", fade((colour, 0), (colour, .05), (colour, .3)))
    rays = "".join(at(x, y, radius / 90, ray, turn=angle) for angle in (-74, -52, -31, -9, 14, 37, 58, 77))
    return glow(x, y, radius * 10, colour, .85, .5) + rays + fill(oval(x, y, radius), fade("#fffbe8", colour))


def clouds(count, area, top="#7d4f9e", under="#ffab8f"):
    """Long banks of cloud, lit from below."""
    def cloud(rng):
        outline, x = "M-260 0q40-12 80-12", -180
        while x < 150:
            span = rng.uniform(45, 95)
            x += span
            outline += f"A{span * .62:.0f} {span * .5:.0f} 0 0 1 {x:.0f} {-12 - max(0, 150 - abs(x + 20)) * .28:.0f}"
        return (fill(outline + "Q270-12 330 0Q40 16-260 0z", fade((top, .75), (mix(top, under, .35), .8), (under, .9)))
                + fill(oval(rng.uniform(-120, 160), 24, 170, 4), under, .45))

    return scatter(count, area, cloud, (1.15, .6))


def _peak(rng, height, colour, haze, snow):
    span = height * rng.uniform(1.15, 1.6)

    def slope(reach, jitter):
        return [(reach * step / 6 + rng.uniform(-jitter, jitter), -height * (1 - step / 6) ** 1.2)
                for step in range(1, 7)]

    left, right, ridge = slope(-span, span * .06), slope(span, span * .06), slope(span * .15, span * .11)
    outline = polygon(left[::-1] + [(0, -height)] + right)
    edge = [(span * (step / 10 - .5), -height * (.6 + step % 2 * .1 + rng.uniform(-.04, .04))) for step in range(11)]
    cap = within(outline, fill(polygon(edge + [(span, -height), (-span, -height)]), snow, .8)) if snow else ""
    side = fill(polygon([(0, -height)] + right + ridge[::-1]), fade((dark(colour, .6), .6), (dark(colour), 0)))
    return fill(outline, fade(colour, mix(colour, haze, .3), haze)) + cap + side


def mountains(foot, height, colour, haze, snow=None, width=WIDTH):
    """A range of faceted peaks that melts into `haze` at its foot."""
    rng = dice("mountains", foot, height, colour)
    places = list(range(0, width + height, int(height * 1.15)))
    rng.shuffle(places)
    peaks = (at(x + rng.uniform(-60, 60), foot, 1, _peak(rng, height * rng.uniform(.55, 1), colour, haze, snow))
             for x in places)
    return "".join(peaks) + fill(rect(0, foot - 1, width, HEIGHT), haze)


def swell(x, y, height):
    """The height at x of the rolling line about y that `hills`, `treeline` and `ground` follow."""
    return y + height * (.65 * math.sin(x / 310 + y) + .35 * math.sin(x / 127 + y * 2))


def _skyline(y, height, width):
    return [(x, swell(x, y, height)) for x in range(-20, width + 40, 20)]


def hills(y, height, paint, width=WIDTH):
    """Rolling land from about y to the bottom of the picture."""
    return fill(polygon(_skyline(y, height, width) + [(width + 20, HEIGHT), (-20, HEIGHT)]), paint)


def _fir(x, y, height):
    half = [(.1, .72), (.05, .73), (.18, .42), (.1, .44), (.27, .1), (.03, .13), (.03, -.1)]
    return polygon([(x, y - height)] + [(x + dx * height, y - dy * height) for dx, dy in half]
                   + [(x - dx * height, y - dy * height) for dx, dy in half[::-1]])


def treeline(y, size, colour, height=20, width=WIDTH):
    """A wooded ridge in silhouette."""
    rng = dice("treeline", y, size)
    firs = "".join(_fir(x + rng.uniform(-8, 8), swell(x, y, height) + size * .2,
                        size * rng.uniform(.6, 1.1) * (1 + .3 * math.sin(x / 170 + y)))
                   for x in range(0, width + 20, max(8, size // 4)))
    return fill(firs, colour) + hills(y, height, colour, width)


def mist(y, height, colour, opacity=.5, width=WIDTH):
    """A level band of haze, thickest at y."""
    return fill(rect(0, y - height, width, height * 2), fade((colour, 0), (colour, opacity), (colour, 0)))


def ground(y, far, near, height=8, width=WIDTH):
    """Open ground from y down, mottled with lighter and darker patches."""
    def patch(rng):
        tone = light(far, .25) if rng.random() < .5 else dark(near, .3)
        return at(0, 0, 1, fill(puff(0, 0, rng.uniform(60, 170), 90, 9), tone, .13), squash=.2)

    crest = polygon(_skyline(y, height, width))[:-1]
    return (hills(y, height, fade(far, mix(far, near, .55), near), width) + line(crest, light(far, .35), 3, .6)
            + scatter(width // 22, (0, y + 30, width, HEIGHT - y), patch, (.5, 1.6)))


def ripples(area, colour, count=60):
    """Glints on water."""
    return scatter(count, area, lambda rng: fill(oval(0, 0, rng.uniform(14, 60), 1.8), colour, rng.uniform(.15, .5)))


def tuft(colour):
    """A few blades of grass."""
    return fill("M-10 0q0-10-7-17 10 4 12 12 0-14 4-22 4 10 4 21 4-9 13-12-6 8-6 18z", colour)


def flower(colour):
    """A small blossom on a stalk."""
    return line("M0 0q3-6 0-13", "#1f5450", 2) + fill(puff(0, -15, 4.5, 4, 5), colour) + fill(oval(0, -15, 2), LAMP)


def meadow(area, colour, count=160, blossoms=("#ffd9e6", "#fff1c4", "#c9b2ff")):
    """Grass and flowers strewn over `area`."""
    def plant(rng):
        if blossoms and rng.random() < .3:
            return flower(rng.choice(blossoms))
        return tuft(rng.choice((light(colour, .2), dark(colour, .3))))

    return scatter(count, area, plant, (.5, 1.2))


def pebbles(area, colour, count=60):
    """Small stones strewn over `area`."""
    stone = fill(oval(2, 2, 11, 4), INK, .25) + fill("M-9 2l3-7 8-2 7 5v4z", colour)
    return scatter(count, area, lambda rng: stone + fill("M-6-5l8-2 4 3-9 2z", light(colour)), (.5, 1.3))


def foliage(x, y, rx, ry, colour):
    """A clump of leaves."""
    leaves = scatter(int(rx / 5), (x - rx * .8, y - ry * .7, rx * 1.5, ry * 1.4),
                     lambda rng: line("M-7 0q7 8 14 0", rng.choice((dark(colour, .3), light(colour, .4))), 2.5, .7))
    crown = fill(puff(x - rx * .22, y - ry * .4, rx * .62, ry * .48, 9), light(colour, .38), .6)
    return solid(puff(x, y, rx, ry, 13), colour, crown + leaves, rx * .22, 3.5)


def bush(colour=LEAF):
    """A shrub, about 110 wide."""
    return shadow(70) + foliage(24, -18, 32, 20, dark(colour, .2)) + foliage(-12, -24, 40, 26, colour)


def tree(colour=LEAF):
    """A broad tree, about 270 tall."""
    trunk = solid("M-30 2q18-12 16-60l-30-70 14-4 26 44 24-50 14 6-20 74q-2 48 20 60-32 6-64 0z", dark(WOOD, .15))
    return (shadow(110) + trunk + foliage(52, -150, 62, 46, dark(colour, .25))
            + foliage(-56, -152, 60, 44, dark(colour, .1)) + foliage(0, -205, 78, 58, colour))


def pine(colour="#2c7a6c", snow=None):
    """A fir, about 260 tall, under snow if that is given a colour."""
    tier = "M0-110Q26-46 72-6q-18 8-30-2-10 16-26 6-16 14-32 0-16 10-26-6-12 10-30 2Q-26-46 0-110z"
    cap = fill("M-60-120H60v72l-26 12-14-10-18 16-18-16-16 10-28-10z", snow, .92) if snow else ""
    tiers = (at(0, y, scale, solid(tier, colour, cap, 24)) for y, scale in ((-26, 1.1), (-92, .88), (-156, .68)))
    return shadow(85) + inked(rect(-10, -34, 20, 36), dark(WOOD)) + "".join(tiers)


def dead_tree(colour="#4a3a55"):
    """A bare, twisted tree, about 300 tall."""
    outline = ("M-46 2q34-20 26-90-4-34-44-56l-52-6 48-8-22-52 38 48 38 28q8-44-10-74l-26-52 38 40 14-74 4 92 8 50"
               "q32-14 44-44l4-46 10 42 46-16-44 30q-10 44-52 70-8 86 32 118z")
    return shadow(80) + solid(outline, colour, line("M-6-10q10-60 0-120M8-40v-50", INK, 2, .4), 9)


def palm(colour=LEAF):
    """A leaning palm, about 290 tall."""
    frond = solid("M0 0Q60-60 140 6l-30-12-4 14-22-20-8 14-18-16-10 12z", colour, depth=4, ink=3)
    crown = "".join(at(30, -230, side, frond, turn=turn) for turn in (-48, -10, 28) for side in (1, -1))
    rings = line("M-20-30h50M-20-70h50M-20-110h60M-10-150h60M0-190h50", INK, 2, .4)
    return shadow(70) + solid("M-16 0Q-16-130 22-232h16Q8-120 14 0z", WOOD, rings) + crown


def rock(colour=SLATE, cap=None):
    """A boulder, about 150 wide, topped with moss or snow if `cap` is a colour."""
    facets = fill("M-44-60l36-22 40 10-22 26-38 6z", cap or light(colour), .85) + line("M10-46l8 22-6 24", INK, 2, .4)
    return (shadow(95) + solid("M-68 0l6-34 18-28 36-20 42 10 24 34 6 38q-66 10-132 0z", colour, facets, 34)
            + solid("M40 6l8-24 22-6 18 14 2 16q-24 6-50 0z", colour, depth=12, ink=3))


def crag(colour=SLATE):
    """A tall stack of layered rock, about 330 high."""
    strata = line("M-120-60l90 8 140-14M-100-130l70-8 130 10M-80-200l80 8 80-10M-60-262l110-4M-10-52v-80", INK, 3, .25)
    outline = "M-120 0l26-70 4-70 22-30 6-110 26-44 56-6 28 36 4 90 26 40 4 84 28 80q-116 16-230 0z"
    return shadow(160) + solid(outline, colour, strata + fill("M-62-280l26-44 56-6 16 22-50 12z", light(colour)), 56)


def crystals(colour=CYAN):
    """A glowing cluster, about 130 tall."""
    shard = inked("M-12 0l-8-92 20-36 20 36-8 92z", fade(light(colour, .7), colour, dark(colour)))
    shard += fill("M0-126l19 34-8 91H2z", dark(colour, .6), .4)
    shards = (at(x, 0, scale, shard, turn=turn) for x, scale, turn in ((-14, .68, -30), (16, .76, 26), (0, 1, -3)))
    return glow(0, -56, 125, colour, .5) + "".join(shards)


def mushroom(colour=CYAN):
    """A luminous toadstool, about 80 tall."""
    spots = fill(oval(-18, -58, 7, 5) + oval(8, -68, 6, 4) + oval(22, -52, 5, 4), "#ffffff", .7)
    return (glow(0, -46, 90, colour, .45) + solid("M-11 0q6-24 2-46H9q-2 24 5 46z", "#e8dcf0", depth=6, ink=3)
            + solid("M-42-42q6-36 42-36t42 36q-42 12-84 0z", colour, spots, ink=3))


def reeds(colour):
    """Bulrushes, about 120 tall."""
    heads = line("M-20-88l-4-20M6-104v-22M28-74l5-18", dark(WOOD), 8)
    return line("M-6 0q-2-50-14-90M2 0l4-106M10 0q6-40 18-76", colour, 3) + heads + at(0, 0, 2.4, tuft(colour))


def fern(colour):
    """A fan of broad leaves, about 150 tall, for foregrounds."""
    leaf = solid("M0 0Q-36-80 10-150 38-70 0 0z", colour, line("M0 0Q-2-80 10-140", INK, 2, .4), 12, 3)
    return "".join(at(0, 0, 1 - abs(turn) / 260, leaf, turn=turn) for turn in (-68, 62, -36, 30, -4))


def floating_isle(colour, turf):
    """A rock adrift in the sky, about 260 wide; its top is at the origin."""
    cracks = line("M-70 10l14 50M-10 14l8 100M50 12l-8 56", INK, 3, .3)
    return (solid("M-128 0l26 52 30 8 26 58 20-8 26 62 28-76 26-10 22-40 28-8 24-38z", colour, cracks, 40)
            + rod("M-96 10q-6 30 2 60M70 12q8 24 0 44", turf, 2) + solid(puff(0, 0, 134, 13, 16), turf))


def motes(count, area, colour=LAMP):
    """Fireflies, sparks or dust in the air."""
    mote = glow(0, 0, 15, colour, .55) + fill(oval(0, 0, 2.2), light(colour, .7))
    return scatter(count, area, lambda rng: at(0, 0, rng.uniform(.5, 1.2), mote))


def beam(x, y, width, length, colour=LAMP, slant=0, strength=.3):
    """A shaft of light that widens and fades on its way down from (x, y)."""
    return "".join(fill(polygon([(x - w / 2, y), (x + w / 2, y), (x + slant + w, y + length),
                                 (x + slant - w, y + length)]), fade((colour, strength / 3), (colour, 0)))
                   for w in (width, width * .8, width * .55))


def vignette(strength=.55, width=WIDTH):
    """Darkens the corners, so that buttons stand out there."""
    paint = radial(*[(INK, round(strength * share, 3)) for share in (0, 0, .06, .45, 1)])
    return fill(oval(width / 2, HEIGHT / 2, width * .72, HEIGHT * .76), paint)
