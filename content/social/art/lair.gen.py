"""The moor on which friends hunt their bosses."""
from brush import INK, SLATE, VIOLET, at, each, glow, line, picture, rect, within
from scenery import crag, crystals, dead_tree, ground, mist, moon, motes, mountains, pebbles, sky, treeline

WIDTH, HEIGHT, HORIZON = 1464, 680, 400


def moor():
    """A moonlit clearing among crags."""
    return (sky(HORIZON, width=WIDTH) + moon(330, 120, 58) + mountains(HORIZON, 230, "#43356f", "#8a5590", width=WIDTH)
            + treeline(HORIZON + 10, 60, "#2b2750", width=WIDTH) + ground(HORIZON, "#4c4470", "#211b3c", width=WIDTH)
            + pebbles((0, HORIZON + 40, WIDTH, 240), SLATE, 40) + glow(530, 580, 380, VIOLET, .55, .3)
            + each(((60, 500, 1.3), (1330, 490, 1.5)), crag()) + each(((230, 470, 1), (1150, 480, 1.2)), dead_tree())
            + at(200, 640, 1, crystals(VIOLET)) + at(1300, 650, 1.3, crystals(VIOLET))
            + mist(450, 70, VIOLET, .2, WIDTH) + motes(24, (0, 260, WIDTH, 380)))


def generate(out):
    """Writes the picture in a rounded frame."""
    frame = rect(3, 3, WIDTH - 6, HEIGHT - 6, 22)
    out("maps/boss_lair.svg", picture(WIDTH, HEIGHT, within(frame, moor()), line(frame, INK, 5)))
