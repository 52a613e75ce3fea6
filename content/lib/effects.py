"""Every effect, as layers of particles. An effect faces +z; its template turns that to the right of the screen."""

from particles import (CHEST_HEIGHT, ELEMENTS, GROUND, STEEL, Element, circle, debris, delayed, dust, flash, halo,
                       layer,
                       motes, pillar, raised, rising, scar, slash, smoke, sparks, spikes, varied, wave)

FIRE, ICE, HOLY, SHADOW, POISON, NATURE, ARCANE, LIGHTNING = ELEMENTS.values()
BLOOD = Element("#ffe0e0", "#ff5a6e", "#a01c48", "dot")
WIND = Element("#ffffff", "#d6f4ff", "#7fb8f0", "leaf")
# How long things take that fall from the sky.
FALL_SECONDS = .35


def _magic_hit(element):
    return halo(element, 2.4) + flash(element, 1.7) + motes(element) + sparks(element, 6)


def _cast(element):
    gathering = layer("streak", .3, (.5, .85), rate=44, duration=.55, radius=1.3, shell="true", speed=-3.6,
                      heading="flight", tint=element.main, endTint=element.core, fade=(0, 1, 1, .4))
    aura = layer("glow", .95, 3.4, tint=element.main, glow=.4, fade=(0, .9, 1, 0), queue=GROUND["queue"])
    return (circle(element, lifetime=.95) + raised([aura, gathering])
            + rising(element, rate=18, duration=.45, radius=.95, width=(.32, .52)))


def _tail(sprite, width, tint, end_tint, rate=70, **more):
    return [layer(sprite, (.2, .32), (width * .6, width), rate=rate, trail="true", radius=.1, tint=tint,
                  endTint=end_tint,
                  grow=(1, .6, 0)) | more]


def _orb(element):
    heart = [layer("glow", 0, 1.7, tint=element.main, glow=.6), layer("burst", 0, .85, tint=element.main, spin=700),
             layer("dot", 0, .4, tint=element.core)]
    return (_tail("dot", .55, element.main, element.deep, 110)
            + _tail(element.mote, .4, element.core, element.main, 40, radius=.3, speed=(.5, 1.5)) + heart)


def _thrown(sprite, width, **more):
    return _tail("dot", .16, "#ffffffc0", "#ffffff00", 140, radius=0) + [layer(sprite, 0, width, **more)]


def _explosion():
    fireball = smoke("#ffb03a", "#e0452e", 9, 6, 1.4) + smoke(FIRE.core, FIRE.main, 5, 2.6, 1.1)
    return scar() + wave(FIRE, 4) + raised(halo(FIRE, 3.8) + fireball + flash(FIRE, 2.8) + sparks(FIRE, 14, 13), .7)


def _meteor():
    start, flight = (0, 6.3, -3.5), (0, -6 / FALL_SECONDS, 3.5 / FALL_SECONDS)
    falling = {"pos": start, "velocity": flight}
    return ([layer("streak", FALL_SECONDS, 4, stretch=1.9, heading="flight", anchor=(.8, .5), tint=FIRE.deep,
                   **falling),
             layer("streak", FALL_SECONDS, 3, stretch=1.8, heading="flight", anchor=(.78, .5), tint=FIRE.core,
                   **falling),
             layer("rock", FALL_SECONDS, 1.05, tint="#ffb088", spin=400, **falling)]
            + delayed(_explosion() + debris("rock", 7), FALL_SECONDS))


def _arrow_rain():
    arrows = layer("arrow", FALL_SECONDS, 1.2, rate=32, duration=.4, pos=(0, 5.6, -2.1), radius=(.8, .2, .8),
                   velocity=(0, -15, 6), heading="flight", fade=(0, 1, 1, 1, 1))
    strikes = layer("burst", .2, (.5, .8), rate=24, duration=.4, radius=(.7, .3, .7), pos=(0, .35, 0), roll=(0, 360),
                    tint=STEEL.core, endTint=STEEL.main, grow=(.5, 1, 0))
    return [arrows] + delayed(dust(7, 3) + wave(STEEL, 2.6) + [strikes], FALL_SECONDS - .05)


def _flames(element):
    blaze = {"rate": 44, "duration": .5, "velocity": (0, 4.4, 0), "grow": (.5, 1, .75, 0)}
    return [layer("flame", (.45, .65), (.7, 1.05), radius=(.55, .1, .55), tint=element.main, endTint=element.deep,
                  **blaze),
            layer("flame", (.3, .45), (.4, .65), radius=(.3, .1, .3), tint=element.core, endTint=element.main, **blaze)]


def _thunderbolt():
    strike = {"anchor": (.5, 0), "fade": (1, 1, .3, 1, 1, 0)}
    bolts = [layer("bolt", .42, 1.9, tint=LIGHTNING.deep, stretch=.85, roll=3, **strike),
             layer("bolt", .42, 1.3, tint=LIGHTNING.core, stretch=1.25, **strike)]
    return (scar(2) + wave(LIGHTNING, 3.2) + bolts + raised(halo(LIGHTNING, 3) + flash(LIGHTNING, 1.5)
                                                            + sparks(LIGHTNING), .3))


def _whirlwind():
    gust = {"rate": 12, "duration": .55, "squash": .35, "roll": (0, 360), "spin": -1100, "velocity": (0, 3.4, 0),
            "pos": (0, .2, 0), "grow": (.5, 1, 1.3), "fade": (.4, 1, 1, 0)}
    return (dust() + [layer("crescent", .55, 2.5, tint=WIND.deep, **gust),
                      layer("crescent", .5, 2.1, tint=WIND.core, **gust)]
            + rising(NATURE, radius=1, orbit=600, rate=14))


def _blessing(element, width=1.7):
    return (circle(element) + wave(element, 3.4) + pillar(element, width)
            + rising(element, "spark", radius=.9, orbit=200))


def _dome(element):
    return wave(element, 2.8) + raised([layer("bubble", 1.1, 2.6, tint=element.main, glow=.3, fade=(1, 1, 1, 1, 0),
                                              grow=(.3, 1.06, .97, 1, 1, 1, 1, 1.1))], 1) + rising(element, rate=12)


_SHOCK = [layer("ring", .3, 2, tint=STEEL.core, grow=(.2, .8, 1), fade=(1, 1, 0))]
_HEALING = Element("#f0ffe0", "#6fe89a", "#2f9a68", "plus")

# Placed at a chest.
HITS = {
    "hit_slash": flash(STEEL, 1) + slash(STEEL, 2.1, -25) + sparks(STEEL),
    "hit_blunt": _SHOCK + flash(STEEL, 1.8) + varied(motes(STEEL, 5, 7), sprite="Effects/star", tint="#ffffff"),
    "hit_pierce": flash(STEEL, 1.2) + [layer("streak", .24, 3, stretch=.6, heading="forward", grow=(.6, 1, 1),
                                             fade=(1, 1, 0))] + varied(sparks(STEEL, 8, 5), velocity=(0, 0, 7)),
    "hit_claw": flash(BLOOD, 1.2) + [layer("claws", .36, width, tint=tint, roll=-20, grow=(.6, 1, 1, 1),
                                           fade=(1, 1, 1, 0))
                                     for width, tint in ((1.85, BLOOD.deep), (1.7, BLOOD.core))] + sparks(BLOOD, 7),
} | {f"hit_{name}": _magic_hit(element) for name, element in ELEMENTS.items()}

# Placed at the feet.
SPELLS = {
    "cleave": dust(6) + raised(slash(STEEL, 3.2, -35) + delayed(slash(STEEL, 3.2, 40), .08) + sparks(STEEL, 14, 12)),
    "whirlwind": _whirlwind(),
    "quake": scar(3.2) + wave(STEEL, 4.2) + dust(11, 7) + debris("rock", 11, .55),
    "explosion": _explosion(),
    "flame_pillar": circle(FIRE) + raised(halo(FIRE, 3.4, .9)) + _flames(FIRE),
    "meteor": _meteor(),
    "ice_spikes": wave(ICE, 3.2) + spikes("shard") + raised(motes(ICE, 12)),
    "lightning": _thunderbolt(),
    "holy_pillar": _blessing(HOLY, 2) + raised(flash(HOLY, 2)),
    "shadow_burst": circle(SHADOW) + raised(smoke(SHADOW.main, SHADOW.deep, 9, 5, 1.1)) + [
        layer("skull", .8, 1.3, pos=(0, 1, 0), velocity=(0, 1.5, 0), tint=SHADOW.core, grow=(.4, 1, 1.1),
              fade=(1, 1, 1, 0))],
    "poison_cloud": wave(POISON, 2.8) + rising(POISON, "smoke", 20, width=(.8, 1.2), velocity=(0, 1.1, 0),
                                               tint=POISON.main + "e0", endTint=POISON.deep + "a0") + rising(POISON),
    "thorns": scar(2, "#2c3a2a") + spikes("thorn") + raised(motes(NATURE, 9)),
    "arrow_rain": _arrow_rain(),
    "drain": _cast(BLOOD) + raised(halo(BLOOD, 2.4, .8)),
    "heal": wave(_HEALING, 2.4, .8) + varied(pillar(_HEALING, 1.4), fade=(0, .45, .35, 0), stretch=.7) + rising(
        _HEALING, rate=16, radius=.9, width=(.36, .56), tint=_HEALING.main, endTint="#3fd070"),
    "buff": wave(HOLY, 2.4, .7) + rising(HOLY, "chevron", 13, width=(.36, .52), tint=HOLY.main),
    "debuff": varied(wave(SHADOW, 2.4, .7), grow=(1, .8, .3)) + rising(
        SHADOW, "chevron", 13, width=(.36, .52), roll=180, pos=(0, 2.1, 0), velocity=(0, -2.4, 0), tint=SHADOW.main),
    "shield": _dome(ICE),
    "summon": _blessing(ARCANE) + smoke("#ffffff", ARCANE.main, 9, 4, .9, ring="true", radius=.4, pos=(0, .2, 0)),
    "level_up": _blessing(HOLY) + rising(HOLY, "chevron", 12, velocity=(0, 3.6, 0), tint=HOLY.main)
    + debris("star", 9, .42),
} | {f"cast_{name}": _cast(element) for name, element in ELEMENTS.items()}

# These last until a script removes them.
MISSILES = {
    "missile_arrow": _thrown("arrow", 1.3, heading="forward"),
    "missile_dagger": _thrown("dagger", .9, spin=-1400),
    "missile_rock": _thrown("rock", .7, spin=-500),
} | {f"missile_{name}": _orb(element) for name, element in ELEMENTS.items()}

# What the battle itself asks for, by the paths that it knows: gravel, crushed ice, a block and a revival.
GENERAL = {
    "suishi01": dust() + debris("rock", 14),
    "Suibing01": wave(ICE, 2.6) + debris("shard", 14, .26) + raised(motes(ICE)),
    "GeDang_01": varied(halo(ICE, 1.8) + sparks(STEEL, 8) + [layer("guard", .55, .95, grow=(.4, 1.15, 1, 1, 1, 1),
                                                                   fade=(1, 1, 1, 1, 0))], pos=(0, CHEST_HEIGHT, .6)),
    "fuhuo_01": _blessing(HOLY, 2) + rising(_HEALING, rate=12),
}
STUN_STARS = [layer("ring", 0, 1.1, tint="#ffe08aa0", squash=GROUND["squash"], pos=(0, .6, 0)),
              layer("star", 0, .34, burst=4, ring="true", radius=.52, orbit=260, spin=120, pos=(0, .6, 0))]
