"""The pieces that buildings are made of. Each stands on the origin unless it says otherwise."""
from brush import (BLUE, GOLD, INK, LAMP, PLASTER, RED, SHADOW, STONE, WOOD, arch, at, dark, dice, each, fade, fill,
                   glow, inked, light, line, oval, polygon, rect, ring, rod, solid, star, veil)


def bricks(x, y, width, height, size=30, sag=0):
    """Courses of masonry to lay inside a shape; `sag` bends them round a tower."""
    rng = dice("bricks", x, y, width, height)
    course, joints, pale, dull = size * .56, "", "", ""
    for row in range(-1, int(height / course) + 1):
        top = y + row * course
        joints += f"M{x} {top:.1f}q{width / 2} {sag * 2} {width} 0"
        for place in range(int(width / size) + 1):
            left = (place + row % 2 / 2) * size
            drop = sag * (1 - (2 * left / width - 1) ** 2)
            joints += f"M{x + left:.1f} {top + drop:.1f}v{course:.1f}"
            brick, luck = rect(x + left + 1, top + drop + 1, size - 2, course - 2), rng.random()
            pale += brick if luck < .14 else ""
            dull += brick if luck > .82 else ""
    return fill(pale, "#ffffff", .13) + fill(dull, INK, .11) + line(joints, INK, 1 + size / 60, .2)


def shingles(x, y, width, height, size=18):
    """Rows of rounded tiles to lay inside a roof."""
    scallops = f"q{size / 2} {size * .7} {size} 0" * (int(width / size) + 2)
    rows = "".join(f"M{x - row % 2 * size / 2} {y + row * size * .8:.1f}{scallops}"
                   for row in range(int(height / size / .8) + 1))
    return line(rows, INK, 1.8, .3) + at(0, -2.5, 1, line(rows, "#ffffff", 1.5, .13))


def planks(x, y, width, height, size=14):
    """Upright boards to lay inside a shape."""
    return line("".join(f"M{x + offset} {y}v{height}" for offset in range(size, int(width), size)), INK, 1.8, .35)


def window(x, foot, width=20, height=34, colour=LAMP):
    """A lit, arched window with a sill."""
    bars = f"M{x} {foot}v{-height}M{x - width / 2} {foot - height * .45}h{width}"
    return (glow(x, foot - height / 2, height * 1.25, colour, .5)
            + inked(arch(x, foot, width, height), fade(light(colour, .8), colour)) + line(bars, INK, 1.8, .75)
            + inked(rect(x - width / 2 - 3, foot, width + 6, 4), STONE, 2))


def doorway(width, height, paint=None, frame=STONE):
    """An arch of dressed stone, filled with `paint` or else standing open on a lit room."""
    surround = arch(0, 0, width * 1.2, height + width * .1)
    return (solid(arch(0, 0, width * 1.4, height + width * .2), frame, depth=5, ink=3)
            + f'<path d="{surround}" fill="none" stroke="{INK}" stroke-opacity=".35" stroke-width="{width * .2}"'
              f' stroke-dasharray="2 {width * .22}"/>'
            + inked(arch(0, 0, width, height), paint or fade("#e8792c", LAMP, "#fff3c4"))
            + ("" if paint else glow(0, 0, width * 1.4, LAMP, .6, .4)))


def wall(width, height, colour=STONE, merlon=22):
    """A stretch of wall under battlements."""
    count = round((width / merlon + 1) / 2)
    step = width / (2 * count - 1)
    teeth = f"v-16h{step:.2f}v16h{step:.2f}" * (count - 1) + f"v-16h{step:.2f}"
    ledge = fill(rect(-width / 2, 10 - height, width, 9), INK, .25)
    masonry = bricks(-width / 2, -height - 16, width, height + 16) + ledge
    return (solid(f"M{-width / 2} 0V{-height}{teeth}V0z", colour, masonry, 6)
            + inked(rect(-width / 2 - 3, 3 - height, width + 6, 8), light(colour), 2.5))


def drum(width, height, colour=STONE, detail="", sag=None):
    """A cylinder of masonry."""
    r, sag = width / 2, sag or width * .08
    outline = f"M{-r} {-height}q{r} {sag * 2} {width} 0V0q{-r} {sag * 2} {-width} 0z"
    rim = fill(rect(-r * .78, -height, r * .22, height + sag), "#ffffff", .16)
    return solid(outline, colour, bricks(-r, -height, width, height + sag, 26, sag) + rim + detail, width * .3)


def spire(width, height, colour=BLUE):
    """A pointed, tiled roof with a gilt tip."""
    r = width / 2
    outline = f"M{-r} 0Q{-r * .3} {-height * .38} 0 {-height}Q{r * .3} {-height * .38} {r} 0Q0 {r * .42} {-r} 0z"
    return (solid(outline, colour, shingles(-r, -height, width, height + 20, 15), r * .36)
            + rod(f"M{-r} 0Q0 {r * .42} {r} 0", GOLD, 2.5) + inked(oval(0, -height, 5), GOLD, 2.5))


def pennant(colour=RED):
    """A streamer on a short staff."""
    return line("M0 0v-42") + inked("M0-42q14-7 24 0t24 2q-10 12-24 10T0-24z", fade(light(colour), colour), 2.5)


def tower(width, height, roof=BLUE, colour=STONE, lamp=LAMP):
    """A round tower with lit windows, under a spire or, with no `roof`, battlements."""
    windows = "".join(window(-3, -foot, width * .22, width * .38, lamp) for foot in range(int(height - 66), 24, -72))
    body = drum(width, height, colour, fill(rect(-width, -height, width * 2, 28), INK, .28)) + windows
    if not roof:
        return body + at(0, 16 - height, 1, wall(width + 18, 20, colour, 16))
    return body + at(0, -height - width * 1.2, 1, pennant()) + at(0, -height, 1, spire(width * 1.36, width * 1.2, roof))


def house(width, height, length, roof=RED, colour=PLASTER, timbered=True):
    """A house seen from its corner: a gable centred on the origin, and `length` of side wall to its right."""
    r, rise, lift = width / 2, width * .58, length * .16
    ridge = -height - rise
    side = polygon([(r, 0), (r + length, -lift), (r + length, -height - lift), (r, -height)])
    gable = polygon([(-r, 0), (-r, -height), (0, ridge), (r, -height), (r, 0)])
    slope = polygon([(0, ridge - 8), (length, ridge - lift - 4), (r + length + 16, 10 - height - lift),
                     (r + 14, 12 - height)])
    if timbered:
        stud, rail = r * .45, -height * .55
        frame = (f"M{-r} {-height}h{width}l{length} {-lift}M{-r} {rail}h{width}l{length} {-lift}"
                 f"M{4 - r} 0V{-height}M{r - 4} 0V{-height}M{-stud} {rail}V{ridge}M{stud} {rail}V{ridge}"
                 f"M{-r} {-height}L{-stud} {rail}M{r} {-height}L{stud} {rail}")
        detail = line(frame, dark(WOOD, .2), 6) + fill(rect(-r, -20, width, 20), dark(STONE, .25))
    else:
        detail = bricks(-r, ridge, width + length, -ridge)
    eaves = f"M{-r - 14} {12 - height}L0 {ridge - 8}L{r + 14} {12 - height}"
    return (solid(side, dark(colour), veil(SHADOW, .3, detail))
            + solid(gable, colour, detail + line(eaves, INK, 40, .22), 0)
            + window(r + length / 2, -height * .2 - lift / 2, 18, 28)
            + solid(slope, roof, at(0, 0, 1, shingles(0, ridge - 30, r + length + 90, rise + 90), turn=-9))
            + rod(eaves, light(roof, .15), 8))


def column(height, colour=STONE, width=26):
    """A fluted column with base and capital."""
    r, block = width / 2, width * .36
    shaft = solid(rect(-r, -height, width, height), colour, planks(-r, -height, width, height, width // 4), r * .7, 3)
    ends = (solid(rect(-r * reach, y, width * reach, block, 2), colour, depth=r * .6, ink=3)
            for reach, y in ((1.2, -block * 1.8), (1.45, -block), (1.2, block * .8 - height), (1.45, -height)))
    return shaft + "".join(ends)


def broken_column(height, colour=STONE):
    """The stump of a great column."""
    outline = f"M-28 0V{-height}l16 12 12-18 14 24 14 6V0z"
    return (solid(outline, colour, planks(-28, -height - 10, 56, height + 10), 18)
            + solid(rect(-40, -16, 80, 20, 3), colour, depth=20))


def dais(radius, colour=STONE, tiers=2, rise=16):
    """Round steps; the middle of the top one is `tiers * rise` above the origin."""
    parts = []
    for tier in range(tiers):
        r, top = radius * (1 - tier * .16), -(tier + 1) * rise
        side = f"M{-r} {top}v{rise}a{r} {r * .2} 0 0 0 {2 * r} 0v{-rise}z"
        joints = "".join(f"M{x:.1f} {y + top:.1f}v{rise}" for x, y in ring(26, r, r * .2, tier * 7) if y > 0)
        parts += [solid(side, dark(colour, .25), line(joints, INK, 2, .35), 0, 3.5),
                  inked(oval(0, top, r, r * .2), fade(dark(colour, .12), light(colour)), 3)]
    return "".join(parts)


def stairs(width, count, colour=STONE, rise=11, taper=6):
    """A flight that climbs away from the viewer."""
    paint = fade(light(colour, .45), colour, dark(colour))
    return "".join(inked(rect(step * taper - width / 2, -(step + 1) * rise, width - 2 * step * taper, rise), paint, 2)
                   for step in range(count))


def banner(colour=RED, length=90):
    """A cloth with a gold star that hangs from the origin."""
    trim = line(f"M-14 0V{length - 18}l14 11 14-11V0", GOLD, 2) + fill(star(0, length * .42, 10), GOLD)
    return (solid(f"M-20 0h40V{length - 15}L0 {length} -20 {length - 15}z", colour, trim, 8, 3)
            + rod("M-24 0h48", GOLD, 3))


def lantern(colour=LAMP, halo=78):
    """The keep's emblem, about 50 tall, centred on its flame."""
    glass = inked("M-13-13h26l-3 28h-20z", fade(light(colour, .85), colour), 2.5) + fill(oval(0, 3, 4, 7), "#ffffff")
    metal = inked("M-17-12L-5-23h10l12 11zM-12 15h24l-4 6H-8z", "#8a5a3c", 2.5) + line(oval(0, -27, 4), INK, 2.5)
    return glow(0, 0, halo, colour, .7) + glass + line("M-6-12l1 27M6-12l-1 27", INK, 1.2, .5) + metal


def lamp_post(colour=LAMP):
    """A street lantern, about 140 tall, in its own pool of light."""
    post = rod("M0 0v-120q0-18 16-18t14 12", "#54466e", 3) + inked("M-9 2l4-20h10l4 20z", "#54466e")
    return glow(20, 2, 100, colour, .45, .3) + post + at(30, -100, .8, lantern(colour))


def garland(x1, y1, x2, y2, count=7, sag=40, flags=False):
    """A sagging string of paper lanterns, or of flags."""
    parts = [line(f"M{x1} {y1}Q{(x1 + x2) / 2} {(y1 + y2) / 2 + sag * 2} {x2} {y2}", INK, 2)]
    for index in range(count):
        t, colour = (index + .5) / count, (LAMP, "#ff8a76", "#8fe6d0")[index % 3]
        lamp = glow(0, 9, 32, colour, .55) + inked(oval(0, 9, 7, 9), fade(light(colour, .8), colour), 2)
        place = (x1 + (x2 - x1) * t, y1 + (y2 - y1) * t + 4 * sag * t * (1 - t), 1)
        parts.append(each([place], inked("M-9 0H9L0 21z", colour, 2) if flags else lamp))
    return "".join(parts)


def fence(length, colour=WOOD):
    """A rail fence that runs to the right."""
    posts = "".join(f"M{x} 0v-36" for x in range(0, length + 1, 34))
    return rod(f"M0-27h{length}M0-13h{length}", colour, 3) + rod(posts, light(colour, .15), 5)


def runes(radius, colour):
    """A glowing circle of signs, centred on the origin; squash it to lay it on a floor."""
    signs = ("M-4-6v12l8-6z", "M-4 6l4-12 4 12", "M0-6v12M-5-2l10 4", "M-4-6h8l-8 12h8")
    marks = "".join(at(x, y, radius / 110, line(signs[i % 4], colour, 1.6), turn=i * 15)
                    for i, (x, y) in enumerate(ring(24, radius * .89)))
    figure = oval(0, 0, radius) + oval(0, 0, radius * .78) + star(0, 0, radius * .78, 8, .55) + oval(0, 0, radius * .3)
    return line(figure, colour, radius / 14, .18) + line(figure, colour, max(2, radius / 80), .9) + marks
