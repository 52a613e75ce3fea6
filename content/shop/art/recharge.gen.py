"""What diamonds, month cards, gold and the payment kinds look like on sale."""
from brush import (BLUE, CYAN, GOLD, INK, LEAF, PLASTER, RED, VIOLET, WOOD, at, dark, each, fade, fill, inked, light,
                   line, oval, picture, rect, rod, shadow, solid, star, within)
from props import chest

COLOURS = {"blue": BLUE, "green": LEAF, "red": RED, "violet": VIOLET}


def diamond():
    """A cut stone, 60 wide, centred on the origin."""
    outline = "M-18-22h36l13 17L0 28-31-5z"
    return (fill(outline, CYAN) + fill("M-18-22h36l-6 17h-24z", "#d9fbff") + fill("M12-5h19L0 28z", "#3a8fe0")
            + fill("M-31-5h19L0 28z", "#9becff") + line(outline, INK, 3.5))


def coin():
    """A coin, 56 wide, centred on the origin."""
    return solid(oval(0, 0, 28), GOLD, line(oval(0, 0, 18), dark(GOLD), 3), 6, 3.5) + fill(star(0, 0, 11), dark(GOLD))


def heap(piece, layers):
    """A pyramid of pieces that stands on the origin."""
    places = [((i - layer / 2) * 52, -24 - (layers - 1 - layer) * 36, 1)
              for layer in range(layers) for i in range(layer + 1)]
    return each(places, piece)


def sack(piece, colour):
    """An open sack, full to the brim."""
    body = solid("M-52-104Q-100-50-78-14-60 2 0 2T78-14Q100-50 52-104z", colour, depth=22)
    collar = solid(rect(-62, -118, 124, 26, 12), light(colour, .15))
    return at(0, -100, .8, heap(piece, 2)) + body + collar + at(0, -48, .9, piece)


def coffer(piece, colour, layers):
    """A chest under more than it can hold."""
    return (at(0, -88, .78, heap(piece, layers)) + at(0, 0, 1.65, chest(colour))
            + each([(-86, -18, .75), (86, -18, .75)], piece))


def goods(*parts):
    """A picture of something that stands on the origin."""
    return picture(240, 210, at(120, 194, 1, shadow(100), *parts))


def month_card(colour):
    """A calendar sheet with a diamond on it."""
    sheet = rect(-80, -168, 160, 156, 16)
    return goods(at(8, 0, 1, solid(sheet, PLASTER, fill(rect(-80, -168, 160, 46), colour), 12, 5),
                    rod("M-42-180v24M42-180v24", GOLD, 8), at(0, -68, 1.45, diamond()), turn=-5))


def frame():
    """The plaque behind one goods, with a band for its heading."""
    outline = rect(3, 3, 294, 578, 24)
    return picture(300, 584, fill(outline, fade("#6a4fb8", "#42308a", "#2c2260")),
                   within(outline, fill(rect(0, 0, 300, 94), INK, .45)), line(outline, INK, 6),
                   line(rect(9, 9, 282, 566, 18), GOLD, 2.5, .8))


def banner():
    """The ribbon of a first purchase."""
    return picture(300, 116, inked("M4 4H296L280 58 296 112H4L20 58z", fade(light(RED, .1), dark(RED, .2)), 5))


def store(colour):
    """A shopping bag."""
    return (rod("M-30-36v-14a30 28 0 0 1 60 0v14", PLASTER, 8) + solid("M-60-40H60L70 76H-70z", colour, depth=18, ink=5)
            + at(0, 20, 1.1, diamond()))


def web(colour):
    """A globe."""
    grid = line(oval(0, 0, 34, 76) + "M-80 0h160M-70-38h140M-70 38h140M0-76v152", PLASTER, 4, .8)
    return solid(oval(0, 0, 76), colour, grid, 18, 5)


def wallet(colour):
    """A wallet with a coin in it."""
    return (at(-20, -50, 1.1, coin()) + solid(rect(-76, -42, 152, 112, 16), colour, depth=16, ink=5)
            + inked(rect(26, -6, 56, 40, 12), dark(colour), 4) + inked(oval(48, 14, 8), GOLD))


def generate(out):
    """Writes every sprite of the folder Recharge."""
    gem, gold = diamond(), coin()
    packs = [at(0, -70, 2, gem), at(0, 0, 1.45, heap(gem, 2)), at(0, 0, 1.3, heap(gem, 3)), sack(gem, VIOLET),
             coffer(gem, WOOD, 2), coffer(gem, RED, 3)]
    buys = [at(0, 0, 1.2, heap(gold, 3)), sack(gold, WOOD), coffer(gold, RED, 3)]
    sprites = {"card_small": month_card(BLUE), "card_big": month_card(RED), "frame": frame(), "banner": banner()}
    sprites.update({f"diamonds_{size}": goods(pack) for size, pack in enumerate(packs, 1)})
    sprites.update({f"gold_{size}": goods(buy) for size, buy in enumerate(buys, 1)})
    for emblem, names in ((store, "violet green blue"), (web, "blue violet"), (wallet, "red green")):
        for name in names.split():
            sprites[f"{emblem.__name__}_{name}"] = picture(180, 180, at(90, 90, 1, emblem(COLOURS[name])))
    for name, svg in sprites.items():
        out(f"art/Recharge/{name}.svg", svg)
