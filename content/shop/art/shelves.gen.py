"""The stall that the shop form and the market lay their goods on."""
from brush import (GOLD, INK, LAMP, PLASTER, RED, TEAL, WOOD, at, dark, fade, fill, glow, inked, light, line, oval,
                   picture, rect, solid, within)
from props import stripes, valance


def shelves():
    """A wooden case with two lamplit shelves."""
    back = rect(26, 26, 1088, 648, 10)
    boards = line("".join(f"M{x} 26v648" for x in range(117, 1100, 91)), INK, 3, .3)
    lamps = "".join(glow(x, y, 230, LAMP, .3) for x in (180, 440, 700, 960) for y in (190, 506))
    ledges = "".join(fill(rect(26, y + 24, 1088, 22), INK, .3) + solid(rect(10, y, 1120, 26, 6), light(WOOD, .2))
                     for y in (326, 642))
    return picture(1140, 700, solid(rect(4, 4, 1132, 692, 22), WOOD, ink=6), inked(back, dark(WOOD, .62), 4),
                   within(back, boards, lamps), ledges)


def awning(colour):
    """Striped canvas with a scalloped hem."""
    canvas = solid("M-550-64H550l40 64H-590z", PLASTER, stripes(-64, 0, 1100, 1180, colour, 19), 8)
    return picture(1190, 112, at(595, 70, 2, valance(590, colour, 19)), at(595, 70, 1, canvas))


def card():
    """The paper that one goods stands on."""
    return picture(232, 268, inked(rect(3, 3, 226, 262, 20), fade("#fbeccd", "#dfbd8c"), 5),
                   line(rect(13, 13, 206, 242, 12), WOOD, 2, .35))


def rug():
    """What a merchant stands on."""
    return picture(340, 100, inked(oval(170, 50, 164, 44), fade(dark(RED), RED), 5),
                   line(oval(170, 50, 142, 33), GOLD, 4, dashes="14 10"), glow(170, 50, 110, INK, .6, .25))


def generate(out):
    """Writes the stall and its sprites."""
    out("maps/shelves.svg", shelves())
    for name, colour in (("red", RED), ("teal", TEAL)):
        out(f"art/Shop/awning_{name}.svg", awning(colour))
    out("art/Shop/card.svg", card())
    out("art/Shop/rug.svg", rug())
