"""Motifs that several icons share. Each fits a square of about 104 and takes its main colour."""

from pen import (BLUE, BONE, CREAM, GOLD, GREEN, ICE, INK, IRON, LEATHER, ORANGE, RED, ROCK, SKY, STEEL, VIOLET,
                 WHITE, WOOD, YELLOW, around, both, box, burst, dark, flat, inked, light, line, oval, place, rod, solid)

BLADES = {
    "plain": "M-10 22V-44L0-62L10-44V22z",
    "broad": "M-11 22L-16-38L0-64L16-38L11 22z",
    "leaf": "M-7 22Q-8 0-15-22Q-16-46 0-66Q16-46 15-22Q8 0 7 22z",
    "curved": "M-9 22Q-14-32 12-66Q20-20 9 22z",
    "jagged": "M-10 22L-18 4L-11 0L-18-20L-10-24L-15-42L0-68L15-42L10-24L18-20L11 0L18 4L10 22z",
    "flame": "M-10 22Q-20 6-11-6Q-21-22-10-34Q-14-50 3-68Q3-52 13-42Q8-30 16-20Q9-6 16 4Q15 14 10 22z",
}
GUARDS = {
    "bar": box(-23, 19, 46, 12, 5),
    "bowed": "M-28 8Q-14 20 0 17Q14 20 28 8Q28 32 0 33Q-28 32-28 8z",
    "winged": "M0 14L14 18L34 2L29 20L34 24L14 33H-14L-34 24L-29 20L-34 2L-14 18z",
}
SHIELD = "M0-50Q20-38 42-38Q46 26 0 52Q-46 26-42-38Q-20-38 0-50z"
HEART = "M0 44Q-50 10-47-18Q-44-42-21-41Q-7-40 0-25Q7-40 21-41Q44-42 47-18Q50 10 0 44z"
DROP = "M0-50Q36-4 35 16A35 33 0 0 1-35 16Q-36-4 0-50z"
FLAME = "M2-54Q8-32 24-22Q30-28 30-36Q46-10 40 18Q33 48 0 50Q-36 48-40 16Q-42-8-26-26Q-24-14-17-10Q-20-38 2-54z"


def sword(blade=STEEL, hilt=GOLD, shape="plain", guard="bar", jewel=None):
    """Upright, and long enough to fill the square when turned by 45 degrees."""
    facet = flat("M0-70H30V30H0z", dark(blade, 0.25))
    return (solid(box(-6, 28, 12, 24), LEATHER, depth=3) + solid(oval(0, 55, 8), hilt, depth=3)
            + solid(BLADES[shape], blade, facet, depth=0) + solid(GUARDS[guard], hilt, depth=4)
            + (inked(oval(0, 25, 6), jewel) if jewel else ""))


def hammer(head=STEEL, trim=GOLD):
    """Upright."""
    bands = flat(box(-26, -52, 9, 50) + box(17, -52, 9, 50), trim)
    return (solid(box(-6, -20, 12, 76), WOOD, depth=4) + solid(box(-9, 46, 18, 12), trim, depth=3)
            + solid(box(-36, -50, 72, 44, 8), head, bands) + place(inked(burst(4, 10), trim), y=-28))


def axe(head=STEEL):
    """Upright, with two blades."""
    return both(solid("M4-34Q18-34 26-50Q56-20 26 12Q18-6 4-6z", head)) + solid(box(-6, -50, 12, 108), WOOD, depth=4)


def arrow(tip=STEEL, feathers=RED):
    """Pointing up."""
    return (rod("M0-30V48", WOOD, 5) + both(inked("M2 26L14 36V56L2 46z", feathers))
            + solid("M0-60L17-24L0-31L-17-24z", tip, depth=4))


def volley(tip, feathers, turn):
    """Three arrows side by side."""
    shafts = (place(arrow(tip, feathers), x, y, 0.8) for x, y in ((-27, 8), (27, 8), (0, -8)))
    return place("".join(shafts), turn=turn)


def bow(color=WOOD):
    """Drawn, with the arrow pointing up."""
    return (line("M-52 8L0 34L52 8", INK, 6) + line("M-52 8L0 34L52 8", CREAM, 2)
            + solid("M-58 10Q-44 0-36-14Q0-46 36-14Q44 0 58 10Q38 12 28-2Q0-26-28-2Q-38 12-58 10z", color, depth=3)
            + place(arrow(), y=-6, scale=0.9))


def shield(color=BLUE, rim=STEEL):
    """A heater shield."""
    return solid(SHIELD, rim) + place(solid(SHIELD, color), scale=0.72)


def heart(color=RED):
    """With a glint."""
    return solid(HEART, color, line("M-34-16Q-32-28-21-29", WHITE, 6, 0.7), depth=9)


def drop(color=RED):
    """With a glint."""
    return solid(DROP, color, line("M-21 18Q-22 6-14-6", WHITE, 6, 0.7), depth=9)


def flame(color=ORANGE, core=YELLOW):
    """With a bright core."""
    return solid(FLAME, color, flat("M0-6Q22 14 20 30Q16 46 0 46Q-18 46-20 30Q-20 14 0-6z", core))


def snowflake(color=ICE):
    """Six arms."""
    arm = "M0 0V-46M-13-40L0-27L13-40"
    return around(6, line(arm, INK, 16)) + around(6, line(arm, color, 7)) + inked(burst(6, 13), WHITE)


def bolt(color=YELLOW):
    """Of lightning."""
    return solid("M-2-54H30L10-14H36L-20 56L-6 8H-32z", color, depth=5)


def star(color=GOLD):
    """Five plump points, each with a shaded half."""
    facets = around(5, flat("M0 0V-60L17-23z", dark(color, 0.22)))
    return place(solid(burst(5, 52, 26), color, facets, depth=0), y=4)


def sun(color=GOLD):
    """A disc with rays."""
    return solid(burst(10, 54, 36), color, depth=4) + solid(oval(0, 0, 27), light(color))


def moon(color=CREAM):
    """A crescent."""
    return solid("M14-48A49 49 0 1 0 48 18A40 40 0 0 1 14-48z", color)


def skull(color=BONE, eyes=INK):
    """Seen from the front."""
    return (solid("M-42-6A42 40 0 0 1 42-6Q42 16 25 23V44H-25V23Q-42 16-42-6z", color)
            + both(inked(oval(18, -1, 11, 12), eyes) + line("M9 32V43")) + flat("M0 11L7 24H-7z", INK))


def eye(iris=SKY, white=CREAM):
    """Wide open."""
    return solid("M-54 0Q0-58 54 0Q0 58-54 0z", white, inked(oval(0, 0, 22), iris), flat(oval(0, 0, 8, 14), INK),
                 flat(oval(-9, -9, 5), WHITE))


def leaf(color=GREEN):
    """Pointing to the top right."""
    return (solid("M-36 34Q-54-36 46-46Q50 48-36 34z", color)
            + line("M-46 46L20-18M-16 16V-12M-4 5H20", dark(color, 0.7), 5))


def wing(color=WHITE):
    """Spread to the right."""
    outline = "M-40 34Q-46-22 0-30Q30-34 50-50Q54-24 34-14Q42-12 46-14Q42 8 20 9Q26 13 30 13Q20 30 0 26Q-14 44-40 34z"
    return solid(outline, color, line("M34-14Q16-8 0-8M20 9Q4 10-10 8", dark(color, 0.6), 3))


def cog(color=STEEL):
    """Eight teeth."""
    return solid(burst(8, 50, 50, 37, 37), color) + inked(oval(0, 0, 15), dark(color, 0.7))


def horns(color=RED):
    """A horned mask."""
    return (both(solid("M14-16Q36-24 34-52Q60-24 32 6z", BONE, depth=4))
            + solid("M-34-10Q0-38 34-10Q38 30 0 50Q-38 30-34-10z", color) + both(inked("M6 12L26 0L22 18z", YELLOW)))


def paw(color=CREAM):
    """A print."""
    toes = both(solid(oval(15, -28, 12, 16), color, depth=4) + solid(oval(39, -4, 11, 14), color, depth=4))
    return toes + solid("M0-4Q14-4 22 12Q38 26 28 39Q18 46 0 40Q-18 46-28 39Q-38 26-22 12Q-14-4 0-4z", color)


def crown(color=GOLD, jewel=RED):
    """Three points."""
    pearls = "".join(inked(oval(x, y, 7), light(color)) for x, y in ((-46, -24), (0, -40), (46, -24)))
    return (solid("M-38 28L-47-22L-20-2L0-38L20-2L47-22L38 28z", color) + pearls
            + solid(box(-41, 24, 82, 16, 6), color, depth=4) + inked("M0-6L10 7L0 20L-10 7z", jewel))


def lantern(fire=YELLOW, metal=GOLD):
    """The keeper's lantern."""
    pane = place(flame(ORANGE, WHITE), y=8, scale=0.36)
    return (rod(oval(0, -44, 9), metal, 3) + solid("M-22-20H22L29 4L20 38H-20L-29 4z", fire, pane, depth=3)
            + solid("M-30-18Q-12-24-9-38H9Q12-24 30-18z", metal, depth=4) + solid(box(-26, 35, 52, 14), metal, depth=4))


def slashes(color=WHITE, count=3):
    """Parallel cuts."""
    cut = solid("M0-56Q26 0 0 56Q-4 0 0-56z", color, depth=0)
    return place("".join(place(cut, (step - (count - 1) / 2) * 26 - 5) for step in range(count)), turn=30)


def fang(color=BONE):
    """One curved tooth."""
    return solid("M-22-36Q0-50 24-36Q30 20-20 54Q-4 10-22-36z", color)


def wind(color=ICE):
    """Three gusts."""
    return rod("M-46-14H10A15 15 0 1 0-4-34M-38 5H32A13 13 0 1 0 24-18M-46 24H6A12 12 0 1 1-4 42", color, 8)


def cloud(color=ICE):
    """Flat underneath."""
    return solid("M-30 24A20 20 0 0 1-32-15A27 27 0 0 1 19-21A23 23 0 1 1 30 24z", color)


def rock(color=ROCK):
    """A cracked boulder."""
    return solid("M-46 14L-34-26L0-44L34-30L48 10L30 40H-26z", color, flat("M-34-26L0-44L34-30L6-12z", light(color)),
                 line("M6-12L-4 8L10 18L4 40M-4 8L-24 12", INK, 3))


def impact(color=YELLOW):
    """A ragged flash."""
    return flat(burst(6, 60, 28, 46, 26), color, 0.85)


def note(color=VIOLET):
    """Two joined notes."""
    return (solid("M-20-36L42-50V22H31V-22L-9-13V34H-20z", color, depth=3)
            + solid(oval(-26, 34, 17, 14), color, depth=4) + solid(oval(25, 22, 17, 14), color, depth=4))


def book(color=VIOLET, emblem=""):
    """Closed, with an emblem on its cover."""
    return (solid(box(-36, -36, 76, 86, 8), CREAM, line("M-24 43H40", dark(CREAM), 2), depth=2)
            + solid(box(-40, -50, 80, 86, 8), color, flat("M-40-50h13v86h-13z", dark(color, 0.5)))
            + inked(box(32, -16, 14, 18), GOLD) + place(emblem, 3, -7, 0.48))


def gem(color=SKY):
    """A brilliant cut, from the side."""
    facets = (flat("M-52-12H52L0 50z", dark(color, 0.25)), flat("M-19-12L0 46L19-12L0-42z", light(color, 0.65)),
              flat("M-50-12L-28-42L-19-12z", light(color, 0.3)))
    return solid("M-51-12L-28-41H28L51-12L0 47z", color, *facets, depth=0)


def shard(color=SKY):
    """An upright crystal."""
    facets = (flat("M0-54L-9-20L-7 30L0 52L-30 30V-30z", light(color)),
              flat("M0-54L11-20L9 30L0 52L30 30V-30z", dark(color)))
    return solid("M0-52L25-22L21 30L0 50L-21 30L-25-22z", color, *facets, depth=0)


def coin(color=GOLD, emblem=None):
    """Without an emblem it bears a stamped bar."""
    stamp = _stamp_color(color)
    face = place(emblem, scale=0.5) if emblem else flat(box(-6, -16, 12, 32, 3), stamp)
    return solid(oval(0, 0, 46), color, line(oval(0, 0, 32), stamp, 5)) + face


def _stamp_color(color):
    """The tone of a line that is stamped into metal."""
    return "#b86f14" if color == GOLD else dark(color, 0.45)


def orb(color=VIOLET, *details):
    """A glass ball."""
    return solid(oval(0, 0, 40), color, *details, line("M-27-8Q-24-24-9-28", WHITE, 6, 0.7), depth=10)


def cuirass(color=IRON, *details):
    """A breastplate without shoulders."""
    return solid("M-32-36L-15-43Q0-26 15-43L32-36L35 0Q24 16 31 44Q0 56-31 44Q-24 16-35 0z", color, *details)


def boot(color=LEATHER, detail=""):
    """Pointing right."""
    return solid("M-28-36H12L11 4Q20 16 36 18Q50 24 47 46H-30Q-34 20-26 4z", color, detail,
                 flat("M-40 36H60V50H-40z", dark(color, 0.6)))


def arrow_sign(color, up=True):
    """The mark of a rise or a fall."""
    return place(solid("M0-46L40 0H17V42H-17V0H-40z", color), turn=0 if up else 180)


def hourglass(sand=YELLOW, frame=GOLD):
    """Half run through."""
    glass = solid("M-27-40H27Q28-12 6 0Q28 12 27 40H-27Q-28 12-6 0Q-28-12-27-40z", ICE,
                  flat("M-24-20H24L2 2V20L28 40H-28L-2 20V2z", sand), depth=3)
    return glass + solid(box(-36, -52, 72, 14, 6), frame, depth=4) + solid(box(-36, 38, 72, 14, 6), frame, depth=4)


def piece(color, emblem=""):
    """A jigsaw piece with an emblem."""
    outline = "M-42-30H-16A14 14 0 1 1 4-30H32V-2A14 14 0 1 1 32 18V46H4A13 13 0 1 0-14 46H-42z"
    return place(solid(outline, color) + place(emblem, -5, 0, 0.46), -3, 4)
