"""The buildings of the city. Each stands on the origin; backdrops show some of them again, larger or far away."""
from architecture import (banner, bricks, column, dais, doorway, drum, fence, garland, house, lantern, pennant, planks,
                          runes, shingles, spire, stairs, tower, wall, window)
from brush import (BLUE, CYAN, GOLD, INK, LAMP, LEAF, PLASTER, RED, SLATE, STEEL, STONE, TEAL, VIOLET, WOOD, arch, at,
                   each, fade, fill, glow, inked, light, line, oval, pair, puff, rect, ring, rod, shadow, solid, star,
                   within)
from props import (FIRE, IRON, anvil, arms, barrel, brazier, crate, flame, mug, nest, prize_wheel, smoke, stall, sword,
                   target, tent, valance, vortex)
from scenery import bush, crystals, foliage, motes, mushroom, rock

GHOST = "#6ff0b4"
ROSE = "#b8467f"


def guild():
    """The keep, with the great lantern on its highest tower."""
    cage = at(0, -392, 1, glow(0, 0, 150, LAMP, .95), inked(rect(-32, -34, 64, 66), fade("#fffbe8", LAMP)),
              at(0, 26, .7, flame()), rod("M-32-34v66M32-34v66M-13-34v66M13-34v66", GOLD, 1.5))
    beacon = (drum(100, 345) + window(-2, -275, 24, 42) + cage + at(0, -334, 1, wall(122, 18, STONE, 16))
              + at(0, -426, 1, spire(112, 76)))
    hall = at(0, -110, 1, solid(rect(-125, -95, 250, 95), STONE, bricks(-125, -95, 250, 95)),
              solid("M-138-92l30-52h216l30 52z", BLUE, shingles(-140, -146, 280, 60, 15)))
    gatehouse = (wall(136, 178, light(STONE, .2)) + doorway(66, 98) + line("M-18-88v34M0-98v44M18-88v34M-30-68h60")
                 + glow(0, -142, 44) + inked(oval(0, -142, 18), LAMP) + line(star(0, -142, 17, 4, .35), INK, 2))
    return (at(0, -16, 1, shadow(290)) + pair(132, -70, 1, tower(66, 205)) + hall + beacon
            + pair(78, -152, 1, window(0, 0, 16, 30)) + at(0, -10, 1, wall(420, 112), gatehouse)
            + pair(118, -102, .85, banner()) + pair(214, -6, 1, tower(86, 172)) + at(0, 14, 1, stairs(124, 3, rise=8))
            + pair(56, -66, .6, lantern()) + each([(-156, 6, .6), (158, 6, .55), (-262, 12, .5)], bush()))


def campaign():
    """The gate that opens on the road to adventure."""
    view = within(arch(0, 0, 112, 160), fill(rect(-60, -170, 120, 130), fade("#8a4fa0", "#ff9a70", "#ffeab0")),
                  glow(0, -66, 70, "#ffffff", .9), fill("M-60-50l28-44 30 36 30-28 34 36V0H-60z", "#8a5590"),
                  fill("M-60-44q60-18 120 0V0H-60z", LEAF), fill("M-36 0q50-26 32-52 36 24 44 52z", "#ffe2a8"))
    door = solid("M-56 0v-112l-22 6V12z", WOOD, line("M-80-80l26-4M-80-20l26-6", IRON, 5), 4, 3)
    return (shadow(200) + wall(200, 212) + doorway(112, 160) + view + line(arch(0, 0, 112, 160), INK, 4)
            + pair(128, 0, 1, tower(74, 205, RED)) + each([(0, 0, 1), (0, 0, -1)], door) + at(0, -214, .85, arms(BLUE))
            + pair(100, 18, .55, brazier()))


def arena():
    """Two storeys of arches round a floor of sand."""
    def storey(width, height, count):
        openings = ""
        for index in range(count):
            across = (index + .5) / count * 2 - 1
            x, squeeze = width / 2 * across * (1.12 - .16 * across ** 2), 1 - .5 * across ** 2
            openings += inked(arch(x, 22 * (1 - across ** 2) - 12, 28 * squeeze, height - 30),
                              fade("#5a2b48", "#e8792c", LAMP), 2.5)
        cornice = rod(f"M{-width / 2} {-height}q{width / 2} 48 {width} 0", light("#dcb48e"), 6)
        return drum(width, height, "#dcb48e", openings, 24) + cornice

    flags = "".join(at(x, y - 172, 1.1, pennant(RED if x < 0 else BLUE)) for x, y in ring(10, 156, 28) if y < 9)
    bowl = (solid(oval(0, -166, 160, 34), "#b98a78", line(oval(0, -154, 140, 28) + oval(0, -144, 120, 24), INK, 2, .4))
            + glow(0, -160, 150, LAMP, .8, .5))
    return (shadow(215) + flags + bowl + at(0, -92, 1, storey(320, 72, 9)) + at(0, -18, 1, storey(356, 78, 9))
            + at(0, 10, 1, wall(104, 100, "#e8c8a0", 16), doorway(52, 72, frame="#e8c8a0")) + at(0, -128, .85, arms())
            + at(-96, -78, .72, banner()) + at(96, -78, .72, banner(BLUE)) + pair(78, 20, .5, brazier()))


def trial_tower():
    """The tower of trials, in three narrowing stages."""
    stone = "#a9a2cc"

    def stage(width, height):
        return tower(width, height, None, stone, CYAN)

    orbit = line(oval(0, -300, 84, 15), CYAN, 9, .25) + line(oval(0, -300, 84, 15), light(CYAN), 2.5, .9, "22 9")
    top = at(0, -222, 1, drum(66, 104, stone), window(0, -42, 18, 34, CYAN), at(0, -104, 1, spire(104, 88, ROSE)))
    return (shadow(135) + orbit + top + at(0, -112, 1, stage(92, 112)) + at(-62, -128, .5, tower(60, 90, ROSE, stone))
            + at(0, -6, 1, drum(124, 108, stone), at(0, -88, 1, wall(142, 18, stone, 16)))
            + at(0, 4, 1, doorway(44, 66, fade(VIOLET, CYAN), stone)) + at(0, 18, 1, stairs(84, 2, stone, 7))
            + glow(0, -424, 44, CYAN, .9) + inked(star(0, -424, 16, 4, .45), light(CYAN, .6), 2.5)
            + at(-74, 10, .42, crystals()) + at(78, 10, .5, bush()))


def summon():
    """A ring of stone round a whirl of light."""
    stones = "".join(at(0, 0, 1, line("M0-84v-26", INK, 2.5, .5), turn=turn) for turn in range(15, 360, 30))
    gems = each([(x, y, 1) for x, y in ring(6, 97)], glow(0, 0, 24, CYAN), inked(star(0, 0, 10, 4, .6), light(CYAN), 2))
    wing = solid("M60-36q78-14 84-124-16 22-28 24 6-18 2-36-14 40-44 60z", GOLD, line("M80-56q36-20 44-70", INK, 2, .4))
    portal = at(0, -142, 1, glow(0, 0, 150, CYAN, .8), solid(oval(0, 0, 110), "#b9b0d6", stones), vortex(84),
                line(oval(0, 0, 86), INK, 9), line(oval(0, 0, 86), GOLD, 4), gems)
    return (shadow(165) + dais(140, "#b9b0d6", 2, 14) + each([(0, 0, 1), (0, 0, -1)], wing) + portal
            + glow(0, -24, 110, CYAN, .7, .22) + pair(122, 6, .42, crystals(VIOLET))
            + motes(12, (-130, -250, 260, 200), CYAN))


def forge():
    """A smithy with its furnace roaring."""
    chimney = at(92, -110, 1, at(0, -122, .62, smoke()), at(0, -110, .5, flame()),
                 solid("M-26 0l6-112h40l6 112z", SLATE, bricks(-26, -112, 52, 112, 20), 14),
                 inked(rect(-26, -118, 52, 12), SLATE))
    smithy = at(-42, -4, 1, house(150, 104, 104, "#4f5f94", "#b5a5ae", False),
                doorway(76, 82, fade("#6b1f2e", "#f0602c", LAMP)), at(0, -2, .85, flame()),
                at(0, -112, .5, inked(oval(0, -40, 44), PLASTER, 5), at(4, -4, .7, anvil())))
    return (shadow(180) + chimney + smithy + glow(-42, 4, 120, FIRE, .6, .25) + at(48, 18, .72, anvil())
            + at(124, -22, .55, sword(), turn=12) + at(108, -22, .5, sword(), turn=-10) + at(116, 8, .85, barrel())
            + at(-130, 12, .7, crate()) + motes(8, (-90, -90, 150, 70), FIRE))


def pub():
    """A timbered inn under the sign of the mug."""
    sign = at(-128, -128, 1, rod("M34 0h-58", IRON, 3), line("M-14 0v14M14 0v14"),
              solid(oval(0, 38, 28), "#7c3d42", depth=5), at(-3, 56, .52, mug()))
    inn = at(-22, -2, 1,
             at(92, -200, 1, at(0, -42, .5, smoke()),
                solid(rect(-14, -40, 28, 60), STONE, bricks(-14, -40, 28, 60, 16))),
             house(152, 136, 108, "#cf5b42"), doorway(38, 58), window(-50, -30, 22, 32), window(50, -30, 22, 32),
             window(0, -88, 30, 38), window(0, -152, 22, 32), at(0, -84, .3, bush("#d9709a")))
    return (shadow(180) + inn + sign + garland(-98, -76, 54, -76, 6, 8)
            + each([(96, 10, .8), (134, 4, .8), (115, -34, .75)], barrel()) + at(-112, 10, .5, bush()))


def shrine():
    """A domed temple where heroes are joined."""
    marble = "#eadfe6"
    ribs = line("M0-250q-44 24-48 90M0-250q44 24 48 90M0-250v90", GOLD, 3)
    dome = solid("M-96-166C-100-226-30-226 0-258 30-226 100-226 96-166z", TEAL, ribs, 30)
    gem = (glow(0, -92, 96, "#ffe9a8", 1) + inked("M0-130l24 36-24 38-24-38z", fade("#ffffff", GOLD))
           + line("M0-130l7 36-7 38M-24-94h48", INK, 1.5, .5))
    frieze = solid(rect(-110, -170, 220, 24, 4), marble, line("M-100-158h200", GOLD, 5, 1, "1 13"), 20)
    return (shadow(160) + dais(138, marble, 2, 13) + inked(rect(-84, -150, 168, 118), fade("#3a2a66", "#7a5590")) + gem
            + pair(88, -28, 1, column(122, marble, 20)) + pair(48, -16, 1, column(134, marble, 22)) + dome + frieze
            + glow(0, -274, 40) + inked(star(0, -274, 19), GOLD) + pair(128, 12, .5, bush("#e58ab0")))


def altar():
    """Standing stones round the pale fire that releases heroes."""
    sign = line("M-7-104l14 12-14 12 14 12M0-54v24M-8-44l16 6", GHOST, 3)
    menhir = solid("M-24 0l-2-104 16-36 24 8 12 40-2 92z", SLATE, glow(0, -70, 50, GHOST, .5) + sign, 14)
    basin = solid("M-34-28l12-24q-30-8-34-34H56q-4 26-34 34l12 24z", "#948cb8", line("M-56-76H56", GOLD, 4), 18)
    return (shadow(160) + pair(58, -34, 1.15, menhir)
            + solid("M-98-186l4-26 186-4 6 28z", SLATE, line("M-40-201h80", GHOST, 3, 1, "8 9"))
            + dais(132, SLATE, 2, 14) + at(0, -28, 1, runes(98, GHOST), squash=.19) + pair(116, -4, .8, menhir)
            + at(0, -80, 1.25, flame(GHOST)) + basin + motes(12, (-90, -220, 180, 130), GHOST))


def market():
    """Three stalls under strings of flags."""
    poles = rod("M-150 0v-206M150 0v-206", WOOD, 4) + garland(-150, -204, 150, -204, 11, 14, True)
    return (shadow(180) + at(0, -14, 1, poles) + at(0, -52, .95, stall(GOLD)) + at(-82, 4, .86, stall())
            + at(84, 8, .86, stall(TEAL, (VIOLET, CYAN, RED))) + at(-4, 18, .62, crate())
            + pair(150, -196, .55, lantern()))


def prophet_tree():
    """An ancient tree hung with lights, a seeing stone in its trunk."""
    trunk = ("M-112 8q62-22 68-76 6-56-30-92l-52-44 18-14 74 56 12-70h36l10 72 76-58 16 16-60 56q-24 34-12 84"
             " 10 50 72 70-44 8-72-10-14 18-40 6-28 12-44-6-30 16-72 10z")
    bark = line("M-52-8q30-50 18-120M48-8Q22-60 34-130M-12-130l4-60M14-8l-2-30", INK, 2.5, .35)
    clumps = ((-112, -222, 70, 46, "#237f86"), (116, -226, 70, 48, "#237f86"), (0, -318, 96, 56, "#35b39c"),
              (-92, -284, 74, 50, "#3cbfa0"), (92, -288, 74, 50, "#2fa398"), (0, -250, 86, 50, "#58d6ac"))
    lights = "".join(line(f"M{x} -200V{y}", INK, 2) + at(x, y + 14, .55, lantern(colour)) for x, y, colour in (
        (-146, -150, LAMP), (-96, -128, "#ffa9d0"), (100, -136, LAMP), (148, -160, CYAN)))
    stone = inked(arch(0, -48, 44, 68), "#2a1a3e") + glow(0, -78, 66, CYAN, .9) + at(0, -76, 1, vortex(16))
    return (shadow(175) + solid(trunk, "#8a5a52", bark, 20) + stone + lights
            + "".join(foliage(*clump) for clump in clumps) + motes(26, (-160, -350, 320, 170), "#fff3a8")
            + each([(-104, 14, .42), (92, 16, .5), (122, 12, .3)], mushroom()))


def challenge():
    """A champion's pavilion and its practice yard."""
    return (shadow(160) + at(-140, -22, 1, fence(272)) + at(14, -6, 1.12, tent(BLUE)) + at(14, -140, .5, arms(RED))
            + at(-104, 14, .9, target()) + at(116, 14, .6, rock(), at(0, -56, 1.2, sword())))


def wheel():
    """The wheel of fortune on its fairground stage."""
    return (shadow(140) + dais(116, ROSE, 1, 22) + rod("M-58-22L0-150 58-22", WOOD, 12) + glow(0, -150, 135, LAMP, .6)
            + at(0, -148, .95, prize_wheel()) + at(0, -2, 1, valance(150, GOLD))
            + pair(106, -18, 1, rod("M0 0v-50", GOLD, 3), at(0, -66, .6, lantern())))


def dungeon():
    """A horned skull of rock whose jaws lead underground."""
    horn = solid("M70-176q70-6 66-88 34 90-44 130z", "#e6d6c2", line("M104-184l22 18M124-206l20 8", INK, 2, .4), 8)
    cracks = (line("M-30-240l14 30-10 18M96-110l24 20-6 40M-120-70l24-14", INK, 3, .4)
              + fill(puff(-50, -232, 56, 20), LEAF))
    cliff = solid("M-156 0l18-78 26-36 8-66 44-46 66-14 62 22 40 48 8 62 26 38 14 70q-156 18-312 0z", "#6f6898", cracks,
                  44)
    eye = glow(50, -150, 54, "#ff5c8a", .8) + inked("M20-144l58-28q6 38-26 38-18 0-32-10z", fade("#ffe0a0", "#ff4d79"))
    fangs = inked("M-48-82l12 32 10-44zM48-82L36-50 26-94zM-20-98l9 22 10-28zM20-98l-9 22-10-28z", "#f3e8d8", 2.5)
    return (shadow(190) + each([(0, 0, 1), (0, 0, -1)], horn) + cliff + each([(0, 0, 1), (0, 0, -1)], eye)
            + inked(arch(0, 4, 116, 110), fade(INK, "#3a1a66", "#b45cf0"), 4) + fangs + fill("M0-138l11 22h-22z", INK)
            + at(0, 18, 1, stairs(126, 3, SLATE, 8)) + pair(92, 16, .62, brazier("#c06bff"))
            + at(-140, 12, .45, crystals(VIOLET)))


def expedition():
    """An airship under way; the origin is below its keel."""
    seams = (line(oval(0, -186, 160, 44) + oval(0, -186, 160, 14), INK, 2, .25)
             + line("M-78-260q-26 74 0 148M78-260q26 74 0 148", RED, 22) + line("M0-260v150", RED, 30))
    fins = solid("M116-212l44-46h28l-16 70 16 70h-28l-44-44z", RED)
    hull = solid("M-112-78l34 12H52v-20h46Q96-8 40-8h-76q-52-6-76-70z", WOOD,
                 line("M-110-42h210M-100-25h200", INK, 2, .35) + line("M-110-61h210", GOLD, 5))
    ports = each([(x, -38, 1) for x in (-44, -10, 24, 58)], glow(0, 0, 22), inked(oval(0, 0, 7), LAMP, 2.5))
    screw = (rod("M92-46h26", IRON, 4) + fill(oval(120, -46, 9, 34), STEEL, .4)
             + inked(oval(120, -46, 3.5, 28), STEEL, 2))
    return (line("M-76-66l-30-70M-40-66l-20-60M-40-66L0-120 36-66l24-60M84-86l22-50", INK, 2.5) + fins
            + at(0, -254, .9, pennant(GOLD))
            + solid(oval(0, -186, 160, 72), PLASTER, seams + fill(oval(20, -96, 190, 56), INK, .2), 18)
            + inked(oval(-160, -186, 8, 16), GOLD) + inked(oval(0, -186, 24), BLUE)
            + fill(star(0, -186, 19, 4, .35), GOLD) + screw + hull + ports + rod("M-108-76l-30-12", WOOD, 3)
            + at(-136, -66, .6, lantern()))


def pet_den():
    """A turfed burrow, with a nest and a whelp on its roof."""
    turf = solid(puff(0, -150, 150, 56, 17), "#62b06a", depth=20)
    mound = solid("M-134 0C-134-200 134-200 134 0Q0 16-134 0z", "#c9976a", bricks(-134, -150, 268, 160, 34) + turf, 30)
    paw = oval(0, -34, 14, 11) + oval(-18, -50, 5, 7) + oval(-7, -60, 5, 7) + oval(7, -60, 5, 7) + oval(18, -50, 5, 7)
    door = (solid(oval(0, -42, 50), WOOD, planks(-50, -92, 100, 100))
            + inked(oval(0, -42, 38), fade("#fff3c4", "#ffab4d")))
    return (shadow(165) + mound + glow(-10, -40, 100) + at(-10, 0, 1, door, fill(paw, WOOD)) + window(-92, -34, 20, 28)
            + at(6, -140, .9, whelp()) + at(92, 12, .8, nest()) + at(-140, 16, .8, fence(68))
            + at(-76, -116, .4, mushroom(RED)))


def whelp(colour="#ff9468"):
    """A baby dragon, sitting; about 110 tall."""
    face = (fill(oval(-30, -72, 4.5, 6) + oval(-4, -72, 4.5, 6), INK) + line("M-24-58q6 5 12 0", INK, 2.5)
            + fill(oval(-31, -74, 1.8) + oval(-5, -74, 1.8), "#ffffff"))
    return (solid("M16-4q50 6 52-34-14 18-48 14z", colour, depth=3, ink=3)
            + solid("M12-40q10-46 48-40-10 8-6 20-12-2-14 12-14-4-28 8z", VIOLET, ink=3)
            + solid(oval(0, -24, 28, 27), colour, fill(oval(-9, -20, 14, 20), PLASTER), 7, 3)
            + inked("M-34-88l-6-22 18 14zM-6-94l12-18 3 24z", PLASTER, 2.5)
            + solid(oval(-14, -70, 31, 26), colour, face, 6, 3)
            + pair(15, 0, 1, inked(oval(-3, 0, 11, 6), colour, 2.5)))
