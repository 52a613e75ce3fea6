"""The icons of skills and buffs. An active skill is a square tile, a passive one or a pet's aura is round."""

import glyphs as g
from pen import (BLUE, BONE, BRASS, CREAM, GOLD, GREEN, ICE, INK, IRON, LEATHER, LIME, NIGHT, ORANGE, PINK, RED, ROCK,
                 SKY, STEEL, TEAL, VIOLET, WHITE, WOOD, YELLOW, around, both, box, burst, dark, flat, glow, inked,
                 light, line, oval, picture, place, rod, solid, sparkle, within)

_SQUARE, _ROUND = box(-59, -59, 118, 118, 22), oval(0, 0, 59)


def _tile(shape, color, motif, rim):
    rays = around(10, flat("M0 0L-14-90H14z", WHITE, 0.08))
    scene = within(shape, flat(shape, dark(color, 0.55)), glow(color, 84, 1), rays, motif)
    return scene + rod(shape, rim, 1) + place(line(shape, rim, 4), scale=0.97)


def _tilted(motif):
    return place(motif, turn=45)


def _small(motif, x, y, scale=0.42):
    return place(motif, x, y, scale)


def _comet(ball, tail):
    return place(place(tail, y=-14, scale=1.15) + place(ball, y=16, scale=0.62), turn=45)


def _rain(cloud, falling):
    return "".join(_small(falling, x, y, 0.3) for x, y in ((-30, 28), (0, 38), (30, 28))) + place(g.cloud(cloud), y=-16)


def _cannon():
    barrel = solid("M-20-24H20L25 30A25 25 0 0 1-25 30z", IRON) + solid(box(-26, -32, 52, 15, 6), BRASS, depth=3)
    return _small(g.impact(), 30, -30, 0.6) + place(barrel, -8, 8, turn=45) + _small(g.cog(WOOD), -10, 34)


def _vines():
    leaves = (place(g.leaf(LIME), *at) for at in ((28, 18, 0.4), (-34, -4, 0.4, -90), (32, -36, 0.34)))
    return rod("M-6 64Q24 24-6 4Q-32-20-12-38Q12-50 16-28Q14-14 0-22", GREEN, 10) + "".join(leaves)


def _club():
    spikes = both(inked("M16-46L36-42L18-28zM16-18L33-8L12-2z", BONE)) + inked("M-8-50L0-68L8-50z", BONE)
    return spikes + solid("M-6 56L-21-32Q-22-54 0-54Q22-54 21-32L6 56z", WOOD)


def _mushroom():
    spots = flat(oval(-20, -16, 8) + oval(8, -28, 7) + oval(26, -8, 6), CREAM)
    return solid("M-13 0H13L18 44H-18z", CREAM) + solid("M-48 4Q-42-44 0-44Q42-44 48 4Q0 16-48 4z", RED, spots)


def _ghost():
    body = solid("M-36 46V-10A36 38 0 0 1 36-10V46L18 34L0 48L-18 34z", ICE)
    return body + both(flat(oval(14, -14, 6, 9), INK)) + flat(oval(0, 12, 9, 13), INK)


def _bat():
    wings = both(solid("M8-6Q28-36 56-24Q46-8 50 10Q38 2 30 18Q20 8 8 20z", NIGHT, depth=3))
    return (wings + solid("M-17-30L-6-18H6L17-30Q28 24 0 26Q-28 24-17-30z", LEATHER)
            + both(flat(oval(8, -2, 4), YELLOW) + flat("M2 11h8l-4 10z", WHITE)))


def _slime():
    body = solid("M-50 34Q-52 10-34-6Q-24-36 0-36Q24-36 34-6Q52 10 50 34Q0 48-50 34z", LIME)
    return body + both(flat(oval(14, 0, 5, 8), INK) + _small(g.drop(LIME), 42, -36, 0.22)) + line("M-8 17Q0 24 8 17")


def _scythe():
    return rod("M26-46L4 56", LEATHER, 7) + solid("M32-46Q-30-62-52 2Q-18-30 28-22z", STEEL, depth=4)


def _fangs():
    teeth = both(inked("M10-12H28L19 24z", WHITE))
    return solid("M-52-10Q-22-42 0-28Q22-42 52-10Q0 4-52-10z", RED) + teeth + _small(g.drop(), 19, 41, 0.24)


def _stars():
    ring = rod(oval(0, 4, 44, 20), CREAM, 4)
    return ring + "".join(place(g.star(YELLOW), *at) for at in ((-32, -14, 0.4), (34, -10, 0.4), (0, 22, 0.54)))


def _actives():
    quake = solid("M-64 30L-24 22L-8 44L6 20L64 30V70H-64z", ROCK)
    lens = g.orb(IRON, inked(oval(0, 0, 18), RED))
    tombstone = solid("M-34 56V-14A34 34 0 0 1 34-14V56z", ROCK)
    return {
        "attack": (IRON, both(_tilted(place(g.sword(), scale=0.9)))),
        "aldric": (BLUE, _small(g.shield(), -20, 14, 0.72) + place(g.hammer(), 10, 0, 0.82, 30)),
        "wren": (GREEN, g.volley(STEEL, LIME, 160)),
        "rowan": (SKY, place(g.slashes(), -8, -6) + place(g.sword(shape="curved", guard="bowed"), 4, 4, 0.9, 60)),
        "orrin": (VIOLET, _comet(g.rock(LEATHER), g.flame())),
        "morgrim": (TEAL, place(tombstone, -14) + place(g.axe(), 12, 4, 0.78, 30)),
        "vesper": (VIOLET, g.volley(LIME, NIGHT, 50) + _small(g.skull(LIME), 30, 32)),
        "sable": ("#a03a78", _fangs()),
        "nyx": (BLUE, g.snowflake() + sparkle(-42, -42) + sparkle(42, 42)),
        "bulwark": (BRASS, _small(g.cloud(WHITE), -26, 32, 0.56) + place(g.hammer(IRON, BRASS), 4, 2, 0.88, -35)),
        "sprocket": (TEAL, _cannon()),
        "volt": (BLUE, g.impact() + both(place(g.sword(TEAL, STEEL), 10, 0, 0.86, 32))),
        "dynamo": (VIOLET, both(place(g.bolt(SKY), 34, 6, 0.56)) + place(g.bolt(), scale=0.92)),
        "bruno": (ORANGE, g.impact() + place(g.axe(), y=-6, scale=0.8, turn=180) + quake),
        "fenna": (ORANGE, g.volley(RED, WHITE, 70) + _small(g.drop(), 34, 36, 0.32)),
        "kiba": (BLUE, place(g.moon(), -4, 2, 0.94) + place(g.fang(WHITE), 22, -16, 0.56)),
        "hoot": (TEAL, _vines()),
        "aurelia": (SKY, place(g.shield(WHITE, GOLD), scale=0.96) + _small(g.sun(ORANGE), 0, -2, 0.48)),
        "cael": (BLUE, rod("M0 0L44-44M-24-14L8-46M14 22L46-10", CREAM, 4) + place(g.star(YELLOW), -14, 12, 0.72)),
        "seraph": (GOLD, both(place(g.wing(), 30, -12, 0.56)) + place(g.sword(WHITE, GOLD, "broad"), 0, -2, 0.84, 180)),
        "elowen": (LIME, glow(WHITE) + place(g.lantern(), scale=0.94) + both(sparkle(42, -24, 12))),
        "gorath": (RED, _small(g.skull(), -24, 26, 0.52) + place(_club(), 10, 0, 0.86, -25)),
        "zix": (RED, _small(g.flame(), 24, -26, 0.6) + place(g.volley(YELLOW, ORANGE, 45), -6, 8, 0.9)),
        "kain": ("#a03a78", place(g.flame(RED, ORANGE), scale=1.1) + _tilted(g.sword(NIGHT, GOLD, "broad", "winged"))),
        "lilith": (VIOLET, _small(g.moon(), -26, -28, 0.48) + place(g.note(PINK), 8, 8, 0.8)),
        "slime": (TEAL, _slime()),
        "goblin": (GREEN, g.impact(RED) + place(g.sword(IRON, WOOD, "leaf"), scale=0.8, turn=215)),
        "shroom": (LIME, _mushroom()),
        "skeleton": (IRON, place(g.bow(BONE), turn=45, scale=0.92)),
        "wisp": (BLUE, _ghost()),
        "drone": (BRASS, around(3, _small(g.bolt(), 0, -34)) + place(lens, scale=0.6)),
        "bat": (ORANGE, _bat()),
        "bandit": (WOOD, _small(_stars(), -14, -30, 0.6) + place(_club(), 6, 14, 0.76, 60)),
        "golem": (GREEN, _small(g.rock(), 28, -28) + _small(g.rock(), -30, -32, 0.3) + _small(g.rock(), -2, 16, 0.8)),
        "dragon": (RED, place(g.flame(), 6, 6, 1, 120) + place(g.horns(), -24, -22, 0.58, -25)),
        "reaper": (TEAL, _small(g.flame(SKY, WHITE), -20, 28, 0.44) + _scythe()),
        "ember": (GOLD, place(g.flame(RED, YELLOW), scale=0.9)),
        "frost": (SKY, _comet(g.orb(WHITE), g.drop(ICE)) + _small(g.snowflake(), -12, 12, 0.32)),
        "sprout": (GREEN, _rain(WHITE, g.drop(SKY))),
        "zap": (BLUE, place(g.bolt(), y=16, scale=0.7) + place(g.cloud(IRON), y=-20, scale=0.92)),
        "glim": (VIOLET, glow(YELLOW) + solid(burst(4, 54, 14, 32, 14), YELLOW, depth=3)),
    }


def _passives():
    rivets = both(inked(oval(20, -16, 4) + oval(18, 6, 4) + oval(17, 30, 4), BRASS))
    target = solid(oval(0, 0, 44), CREAM, line(oval(0, 0, 28), RED, 10), flat(oval(0, 0, 10), RED))
    return {
        "stout": (ORANGE, g.heart()),
        "eagle": (GREEN, g.eye(GOLD)),
        "keen": (SKY, _tilted(g.sword(shape="curved")) + sparkle(-18, -26, 20)),
        "arcane": (VIOLET, g.book(BLUE, g.moon())),
        "valor": (BLUE, g.crown()),
        "undying": (TEAL, g.skull(BONE, TEAL)),
        "plating": (BRASS, g.cuirass(STEEL, rivets, line("M0-30V50", INK, 3))),
        "wild": (GREEN, g.paw()),
        "grace": (GOLD, g.wing()),
        "malice": (VIOLET, g.horns()),
        "wall": (IRON, both(_small(g.shield(RED), 30, -6, 0.7)) + _small(g.shield(), 0, 8, 0.84)),
        "pierce": (ORANGE, target + place(g.arrow(), 16, -16, 0.8, 225)),
        "lethal": (RED, g.impact() + g.slashes()),
        "surge": (BLUE, g.flame(VIOLET, ICE)),
        "vigor": (GREEN, g.heart(PINK) + _small(g.paw(), 0, -2)),
        "claws": (RED, "".join(place(g.fang(), x, abs(x) / -4, 0.72) for x in (-32, 0, 32))),
        "scales": (BRASS, g.shield(GREEN, BONE) + _small(g.paw(), 0, -2)),
        "wind": (TEAL, g.wind()),
        "instinct": (ORANGE, g.eye(GREEN, YELLOW) + around(2, line("M-26-36L-32-46M0-40V-52M26-36L32-46", INK, 6))),
        "bond": (PINK, rod(oval(-18, 0, 28), GOLD, 9) + rod(oval(18, 0, 28), ICE, 9)),
        "watch": (BLUE, g.moon(YELLOW) + _small(g.star(WHITE), 24, -16, 0.4)),
    }


def _changed(motif, up):
    """A motif with the sign of a rise or a fall."""
    return place(motif, -8, -4, 0.9) + _small(g.arrow_sign(LIME if up else RED, up), 32, 28, 0.6)


def _buffs():
    """They are drawn tiny, so each is one bold motif: on green where it helps, on red or violet where it harms."""
    sword = _tilted(g.sword(shape="broad"))
    speech = solid("M-48-8A48 34 0 1 1-4 26L-32 46L-26 21Q-48 12-48-8z", CREAM)
    cross = rod("M-16-24L16 8M16-24L-16 8", RED, 9)
    return {
        "stone": (VIOLET, g.rock()),
        "frozen": (BLUE, g.snowflake()),
        "stun": (VIOLET, _stars()),
        "chenmo": (VIOLET, speech + cross),
        "burn": (RED, g.flame()),
        "poison": (VIOLET, g.skull(LIME)),
        "bleed": (PINK, g.drop()),
        "regrowth": (GREEN, g.leaf(LIME)),
        "might": (GREEN, _changed(sword, True)),
        "guard": (GREEN, _changed(g.shield(), True)),
        "haste": (GREEN, _changed(g.wing(), True)),
        "focus": (GREEN, _changed(g.eye(), True)),
        "fury": (ORANGE, g.horns()),
        "weakness": (RED, _changed(sword, False)),
        "sunder": (RED, _changed(g.shield(IRON) + line("M4-46L-10-14L10 4L-4 48", INK, 7), False)),
        "slow": (RED, _changed(g.hourglass(), False)),
        "siphon": (GREEN, _changed(_fangs(), True)),
        "siphoned": (VIOLET, _changed(_fangs(), False)),
    }


def generate(out):
    """Writes the sprites of the folders Skills and BuffIcon."""
    for name, (color, motif) in _actives().items():
        out(f"art/Skills/{name}.svg", picture(_tile(_SQUARE, color, place(motif, scale=0.94), GOLD)))
    for name, (color, motif) in _passives().items():
        out(f"art/Skills/{name}.svg", picture(_tile(_ROUND, color, place(motif, scale=0.8), STEEL)))
    for name, (color, motif) in _buffs().items():
        out(f"art/BuffIcon/{name}.svg", picture(_tile(_SQUARE, color, place(motif, scale=0.96), light(color))))
