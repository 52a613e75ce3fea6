"""What the empty slots of a hero's equipment page show."""

import glyphs as g
from pen import STEEL, picture, place


def generate(out):
    """Writes Slots/1 to Slots/5, by wear slot, and Slots/crystal."""
    drawings = {1: place(g.sword(), turn=45), 2: g.cuirass(STEEL), 3: g.gem(), 4: g.boot(STEEL), 5: g.lantern(),
                "crystal": g.shard()}
    for name, drawing in drawings.items():
        out(f"art/Slots/{name}.svg", picture(drawing))
