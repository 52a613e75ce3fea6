"""The lantern-bearer who guides new players."""
from architecture import lantern
from brush import (GOLD, INK, LAMP, PLASTER, RED, WOOD, at, dark, each, fade, fill, glow, inked, line, oval, rod, solid,
                   star, within)

CLOAK, SKIN, HAIR = "#3f6fd8", "#ffd6b4", "#e8793c"
BOTH_SIDES = [(0, 0, 1), (0, 0, -1)]


def _eye(x):
    white = "M-20 4Q-20-20 0-20T20 4Q18 20 0 20T-20 4z"
    iris = fill(oval(1, 1, 15, 19), fade("#16485c", "#4fd6b8")) + fill(oval(1, 0, 7, 10), INK)
    return at(x, 6, 1, fill(white, "#ffffff"), within(white, iris), line("M-22 2Q-20-20 0-20T22 2", INK, 5),
              fill(oval(-5, -8, 5.5) + oval(8, 9, 2.5), "#ffffff"))


def _head():
    hood = solid("M-108 30C-126-70-60-128 10-126q70-22 124 34-24-6-34 6 26 56 8 116Q84 104 0 104T-108 30z", CLOAK,
                 depth=22, ink=5)
    opening = oval(0, 0, 92, 94)
    braid = "".join(solid(oval(-74 - i * 3, 66 + i * 24, 19 - i * 2, 17), HAIR, depth=7) for i in (3, 2, 1, 0))
    cheeks = glow(-50, 38, 24, "#ff7c8a", .7, .7) + glow(50, 38, 24, "#ff7c8a", .7, .7)
    face = solid("M-76-10q0-66 76-66t76 66Q78 78 0 82-78 78-76-10z", SKIN, cheeks, 5)
    fringe = solid("M-84 30Q-100-84 0-88 100-84 84 30 62 4 58-34 40-24 20-50 10-26-22-22-14-36-16-48"
                   "-34-24-62-22-66 10-84 30z",
                   HAIR, line("M-54-54q22-20 50-20M20-72q22 4 34 16", "#ffc080", 6, .8), 8)
    mouth = inked("M-15 46q15 5 30 0-2 19-15 19t-15-19z", "#a8344c") + fill(oval(0, 59, 8, 4), "#ff98a0")
    return (hood + inked(opening, dark(CLOAK, .7)) + rod(opening, GOLD, 5) + braid + face + _eye(-35) + _eye(35)
            + fringe + line("M-1 30l3 3", dark(SKIN), 3) + mouth + inked(star(58, -56, 15), GOLD))


def _body():
    cape = solid("M-60-290Q-118-170-138-52q50 26 138 14 88 12 130-18Q110-170 60-290z", dark(CLOAK, .3), ink=5)
    boot = solid("M10-80h38v52q24 6 24 26H10z", WOOD, line("M8-56h42", GOLD, 7), ink=5)
    trim = line("M-84-88q84 26 168 0", RED, 13) + line("M-26-190l-12 104M26-190l12 104", INK, 3, .2)
    dress = solid("M-46-280h92l6 90 30 112q-82 26-164 0l30-112z", PLASTER, trim, 20, 5)
    belt = inked("M-53-200q53 12 106 0l4 20q-57 12-114 0z", WOOD, 4) + inked(oval(0, -184, 14), GOLD, 4)
    satchel = (solid("M34-172h46v38q-23 16-46 0z", WOOD, line("M34-156q23 14 46 0"), 8)
               + inked(oval(57, -148, 4), GOLD, 2))
    return cape + each(BOTH_SIDES, boot) + dress + satchel + belt


def _arms():
    staff = rod("M112-4V-452q0-46 32-46 26 0 26 30", WOOD, 10) + rod("M112-400v-14M112-380v-4", GOLD, 13)
    holding = (solid("M50-280l50 30-4 52q-40-4-62-36z", CLOAK, line("M96-254l-4 58", GOLD, 9), ink=5)
               + inked(oval(112, -226, 19, 21), SKIN, 4))
    hand = inked("M-118-236q-22 0-42-20-4-12 8-10l12 6q-8-18 2-20 10 4 14 18l16 6z", SKIN, 4)
    waving = solid("M-50-280l-60 18-14 50q56 14 88-22z", CLOAK, line("M-106-266l-14 56", GOLD, 9), ink=5)
    mantle = solid("M0-270l-16 34q-44 2-62-24 14-34 50-44H0z", CLOAK, line("M-16-238q-44 2-62-24", GOLD, 9), 0, 5)
    return staff + holding + hand + waving + each(BOTH_SIDES, mantle) + inked(oval(0, -262, 13), RED, 4)


def keeper():
    """She stands on the origin, about 520 tall, and holds out one hand."""
    light_on_her = glow(120, -400, 105, LAMP, .3)
    return _body() + _arms() + at(-8, -376, 1, _head(), turn=-5) + light_on_her + at(170, -424, 1.45, lantern(halo=54))
