"""The colours of the qualities, and the colour and sign of each camp and career."""

import glyphs as g
import heroes
import items
import roster
from pen import BLUE, BRASS, CREAM, GOLD, GREEN, ORANGE, RED, SKY, STEEL, VIOLET, WOOD, place, rod

QUALITY_COLORS = dict(zip(items.QUALITIES, ("#b9b6c9", "#4cc38a", "#4a9df0", "#b06cf0", "#ffa53c", "#ff5468")))


def staff(orb=SKY, wood=WOOD):
    """A mage's staff, upright."""
    return rod("M0 58V-14M-20-44Q-22-14 0-14Q22-14 20-44", wood, 7) + place(g.orb(orb), y=-42, scale=0.46)


CAMPS = {
    roster.HUMAN: (BLUE, g.crown(CREAM, BLUE)),
    roster.UNDEAD: ("#8b62d9", g.skull()),
    roster.MACHINE: ("#36a9b5", g.cog()),
    roster.BEAST: ("#54ad55", g.paw()),
    roster.ANGEL: ("#f0b437", g.wing()),
    roster.DEMON: ("#d9424f", g.horns("#54306e")),
    heroes.WILD_CAMP: ("#8a7468", g.slashes(CREAM)),
}

CAREERS = {
    roster.WARRIOR: (BRASS, g.shield(RED, STEEL)),
    roster.RANGER: (GREEN, place(g.bow(GOLD), turn=45)),
    roster.SWORDSMAN: (ORANGE, place(g.sword(shape="broad"), turn=45)),
    roster.MAGE: (VIOLET, place(staff(SKY, GOLD), turn=35)),
}
