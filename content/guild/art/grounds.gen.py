"""The buildings on the guild's grounds, and the mill as it grows."""
from architecture import banner, dais, doorway, garland, house, runes, tower
from brush import (BLUE, CYAN, GOLD, PLASTER, RED, STONE, TEAL, VIOLET, WOOD, at, each, fade, glow, inked, light, line,
                   oval, pair, picture, rod, shadow, solid)
from props import FIRE, arms, barrel, brazier, chest, crate, stall, target
from scenery import bush, crystals, rock
from windmill import windmill

SIDE = 420
FOOT = 388
# Roof, sails and walls.
MILLS = [(WOOD, "#d8c4a0", "#b08c6c"), (RED, PLASTER, STONE), (BLUE, light(BLUE, .7), STONE),
         (VIOLET, "#ffd98f", "#e6def0")]


def shop():
    """The quartermaster's house, with a stall before it."""
    return (shadow(190) + at(-70, -20, 1.15, house(150, 150, 120, TEAL), doorway(46, 74))
            + at(86, 6, 1.1, stall(BLUE)) + at(-70, -132, .7, banner()) + at(-164, 4, 1, barrel())
            + at(-112, 12, .75, chest()) + at(-30, 10, .9, crate()))


def lair():
    """A horned gate with a beast's eyes burning behind it."""
    horn = solid("M70-220q76-10 70-110 50 110-36 160z", "#e6d6c2", line("M112-232l26 20M134-262l22 8"), 8)
    cliff = solid("M-170 0l22-110 40-96 60-50h96l60 50 40 96 22 110q-170 20-340 0z", "#6a5a86",
                  line("M-110-170l26 20-8 34M110-120l-24 18 10 40M-10-256l12 26", opacity=.4), 40)
    eye = glow(32, -104, 44, FIRE, .9) + inked("M12-96l44-24q4 30-22 30z", "#ffe27a")
    chain = rod("M-74-62q74 46 148 0", "#8e97ad", 5) + inked(oval(0, -34, 13), GOLD)
    return (shadow(200) + each([(0, 0, 1), (0, 0, -1)], horn) + cliff
            + doorway(146, 186, fade("#1b1430", "#4a1436", "#d8483c"), "#8c7ca4") + each([(0, 0, 1), (0, 0, -1)], eye)
            + chain + pair(124, 14, .85, brazier()) + each([(-172, 10, .4), (176, 8, .35)], rock()))


def academy():
    """Two towers over a training circle."""
    return (shadow(190) + pair(112, -26, 1, tower(76, 170, VIOLET)) + at(0, -34, 1, tower(122, 214, VIOLET))
            + at(0, -30, 1, doorway(48, 74)) + at(0, -176, .8, arms(BLUE)) + at(0, 18, 1, dais(104, tiers=1))
            + at(0, 0, 1, runes(86, CYAN), squash=.22) + at(-160, 10, .9, target()) + at(160, 10, .6, crystals()))


def mill(stage):
    """The windmill; each stage adds something to its yard."""
    extras = [at(-104, 8, .9, barrel()), at(108, 10, .9, crate()) + at(150, 10, .5, bush()),
              garland(-160, -96, 160, -96, 9, 34, True) + pair(160, 0, 1, rod("M0 0v-98", WOOD, 4)),
              at(-140, 16, .7, chest(GOLD))]
    return at(0, 0, .66, windmill(*MILLS[stage])) + "".join(extras[:stage + 1])


def generate(out):
    """Writes the sprites of the folder Guild."""
    buildings = {"shop": shop(), "lair": lair(), "academy": academy()}
    buildings.update({f"mill_{stage + 1}": mill(stage) for stage in range(len(MILLS))})
    for name, drawing in buildings.items():
        out(f"art/Guild/{name}.svg", picture(SIDE, SIDE, at(SIDE / 2, FOOT, 1, drawing)))
