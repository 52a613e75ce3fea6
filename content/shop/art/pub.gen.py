"""The pub's notice board and what is pinned to it."""
from brush import (BLUE, GOLD, INK, LAMP, LEAF, RED, TEAL, VIOLET, WOOD, dark, fade, fill, glow, inked, light, line,
                   oval, picture, rect, solid, star, within)

# By the stars of a task.
BANNERS = ("#8d89a6", LEAF, TEAL, BLUE, VIOLET, "#f08a3a", RED)
PAPER = ("M10 14 120 8 250 13 370 7 374 210 368 226 375 240 371 600 300 609 286 598 270 608 130 603 8 610 5 400 "
         "13 384 6 366z")


def board():
    """Lamplit planks in a frame with brass studs."""
    back = rect(30, 30, 1260, 660, 10)
    planks = line("".join(f"M30 {y}h1260" for y in range(124, 690, 94)), INK, 3, .3)
    lamps = "".join(glow(x, 120, 380, LAMP, .22) for x in (250, 660, 1070))
    studs = "".join(solid(oval(x, y, 11), GOLD, depth=4, ink=3) for x in (20, 1300) for y in (20, 700))
    return picture(1320, 720, solid(rect(4, 4, 1312, 712, 22), WOOD, ink=6), inked(back, dark(WOOD, .6), 4),
                   within(back, planks, lamps), studs)


def notice():
    """A sheet with ragged edges."""
    return picture(380, 616, inked(PAPER, fade("#fbeccd", "#dfbd8c"), 5),
                   line(rect(24, 26, 332, 562, 10), WOOD, 2, .3), line(oval(190, 282, 96), WOOD, 3, .3, "4 12"))


def banner(colour):
    """The cloth behind a task's name, with the pin that holds the sheet."""
    cloth = solid("M4 18H396L380 66l16 48H4l16-48z", dark(colour, .12), depth=12)
    return picture(400, 120, cloth, solid(oval(200, 16, 12), GOLD, depth=4, ink=3))


def star_badge():
    """The mark of a condition on a hero's stars."""
    return picture(96, 96, solid(oval(48, 48, 44), dark(VIOLET)), inked(star(48, 50, 40, waist=.56), GOLD, 3),
                   fill(star(48, 50, 28, waist=.56), light(GOLD)))


def open_lock():
    """A padlock whose shackle has sprung."""
    shackle = "M34 32V18a11 11 0 0 1 22 0v6"
    return picture(64, 64, line(shackle, INK, 12), line(shackle, "#cfd3e6", 6),
                   solid(rect(6, 30, 38, 30, 7), "#a9a4c4", fill(oval(25, 44, 5), INK), 6, 3))


def generate(out):
    """Writes the board and its sprites."""
    out("maps/pub_board.svg", board())
    out("art/Pub/notice.svg", notice())
    out("art/Pub/open_lock.svg", open_lock())
    out("art/Sprites/Common/yingxiongxingjiyuan.svg", star_badge())
    for stars, colour in enumerate(BANNERS, 1):
        out(f"art/Pub/banner_{stars}.svg", banner(colour))
