"""The guild's windmill, for its backdrop and for the pictures of its levels."""
from architecture import bricks, doorway, planks, spire, window
from brush import GOLD, INK, PLASTER, RED, STONE, WOOD, at, inked, line, oval, rect, rod, shadow, solid


def windmill(roof=RED, cloth=PLASTER, walls=STONE):
    """It stands on the origin, 560 tall and 500 across its sails."""
    lattice = planks(6, -250, 62, 200, 20) + line("".join(f"M6 {y}h62" for y in range(-225, -50, 25)), INK, 2, .35)
    sail = solid(rect(6, -250, 62, 200), cloth, lattice) + rod("M0 0v-262", WOOD, 9)
    return (shadow(190) + solid("M-120 0l36-310H84L120 0Q0 24-120 0z", walls, bricks(-120, -310, 240, 330, 34), 56)
            + at(0, 10, 1, doorway(56, 86)) + window(0, -150, 28, 44) + at(0, -310, 1, spire(220, 130, roof))
            + "".join(at(0, -310, 1, sail, turn=turn) for turn in (32, 122, 212, 302))
            + inked(oval(0, -310, 18), GOLD))
