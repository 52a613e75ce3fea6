"""The layers that effects are put together from. A layer is the attributes of one ParticleSystem."""

from typing import NamedTuple

# Drawn before the figures, as things that lie on the ground.
UNDER_FIGURES = 1500
GROUND = {"squash": .42, "queue": UNDER_FIGURES}
CHEST_HEIGHT = .9
_POP, _SWELL, _SHRINK = (0, 1, .8, 0), (.25, .75, .92, 1), (1, .85, 0)
_LINGER, _COME_AND_GO = (1, 1, 1, 0), (0, 1, 1, 1, 1, 0)


class Element(NamedTuple):
    """The colours of one kind of magic, from its heart to its edge, and the sprite of its motes."""

    core: str
    main: str
    deep: str
    mote: str


STEEL = Element("#ffffff", "#ffe08a", "#ff9a3c", "spark")
ELEMENTS = {
    "fire": Element("#fff3a0", "#ff9a2e", "#e0383c", "flame"),
    "ice": Element("#f0fdff", "#8fe4ff", "#4a8cf0", "spark"),
    "holy": Element("#fffdf0", "#ffe27a", "#f5a93a", "spark"),
    "shadow": Element("#ecc8ff", "#a45cf0", "#3c1c78", "flame"),
    "poison": Element("#f0ffb0", "#9be04a", "#3f8a48", "bubble"),
    "nature": Element("#eaffd0", "#6fdc82", "#2f9a68", "leaf"),
    "arcane": Element("#ffe8fb", "#ff7ad9", "#7a58f0", "spark"),
    "lightning": Element("#ffffff", "#a8e6ff", "#6a78ff", "spark"),
}


def layer(sprite, lifetime, width, **more):
    """One particle, unless `more` gives a burst or a rate."""
    return ({"sprite": f"Effects/{sprite}", "lifetime": lifetime, "width": width,
             "burst": int("rate" not in more)} | more)


def varied(layers, **changes):
    return [one | changes for one in layers]


def raised(layers, height=CHEST_HEIGHT):
    return varied(layers, pos=(0, height, 0))


def delayed(layers, seconds):
    return [one | {"delay": one.get("delay", 0) + seconds} for one in layers]


def seconds_of(layers):
    """Until the last particle is gone."""
    longest = lambda lifetime: max(lifetime) if isinstance(lifetime, tuple) else lifetime
    return max(one.get("delay", 0) + one.get("duration", 0) + longest(one["lifetime"]) for one in layers)


def to_xml(layers):
    """Layers at one place are drawn in the order given."""
    text = lambda value: " ".join(f"{part:g}" for part in value) if isinstance(value, tuple) else str(value)
    attributes = lambda one: " ".join(f'{name}="{text(value)}"' for name, value in one.items())
    return "".join(f"\n  <ParticleSystem {attributes(one)}/>" for one in layers)


def halo(element, width, lifetime=.4):
    return [layer("glow", lifetime, width, tint=element.main, glow=.7, fade=(.9, .6, 0), grow=(.7, 1))]


def flash(element, width):
    return [layer("burst", .3, width, tint=element.main, endTint=element.deep, roll=(0, 360), grow=(.4, 1, 1, .8, 0)),
            layer("burst", .24, width * .6, tint=element.core, roll=(0, 360), grow=(.5, 1, .9, 0))]


def sparks(element, count=10, speed=9):
    return [layer("streak", (.25, .42), (.4, .75), burst=count, speed=(speed * .6, speed), drag=5,
                  heading="flight", tint=element.core, endTint=element.main, grow=_SHRINK)]


def motes(element, count=10, speed=5):
    return [layer(element.mote, (.45, .7), (.24, .44), burst=count, speed=(speed * .5, speed), drag=4, gravity=-2,
                  spin=(-120, 120), tint=element.main, endTint=element.deep, grow=(.7, 1, .8, 0))]


def rising(element, sprite=None, rate=26, duration=.6, radius=.65, **more):
    return [layer(sprite or element.mote, (.5, .75), (.22, .42), rate=rate, duration=duration, pos=(0, .25, 0),
                  radius=(radius, .2, radius), velocity=(0, 2.4, 0), tint=element.core, endTint=element.main,
                  grow=_POP) | more]


def wave(element, width, lifetime=.5):
    return [layer("ring", lifetime, width, tint=element.core, endTint=element.main, grow=_SWELL, fade=(1, .9, 0),
                  **GROUND)]


def circle(element, width=2.4, lifetime=1):
    return [layer("rune", lifetime, width, tint=element.main, glow=.3, spin=100, grow=(.4, 1, 1, 1, 1, 1),
                  fade=_COME_AND_GO, **GROUND)]


def pillar(element, width=1.6, lifetime=.8):
    shaft = {"anchor": (.5, .05), "fade": (0, 1, 1, .8, .5, 0), "glow": .45}
    return [layer("beam", lifetime, width, tint=element.main, **shaft),
            layer("beam", lifetime, width * .45, stretch=2.3, tint=element.core, **shaft)]


def slash(element, width, roll, **more):
    swing = {"roll": roll + 35, "spin": -230, "grow": (.7, 1, 1.05), "fade": _LINGER, "anchor": (.72, .5)} | more
    return [layer("crescent", .3, width, tint=element.deep, **swing),
            layer("crescent", .26, width * .88, tint=element.core, **swing)]


def smoke(tint, end_tint, count=8, speed=3, width=1, **more):
    return [layer("smoke", (.5, .8), (width * .7, width), burst=count, speed=(speed * .5, speed), drag=4, gravity=-1.5,
                  roll=(-30, 30), tint=tint, endTint=end_tint, grow=(.5, 1, .9, 0)) | more]


def dust(count=9, speed=5):
    return smoke("#e9d6b8", "#a8948c", count, speed, .75, ring="true", radius=.3, pos=(0, .15, 0))


def debris(sprite, count=10, width=.36):
    return [layer(sprite, (.55, .8), (width * .5, width), burst=count, radius=(.4, .4, .4), pos=(0, .6, 0),
                  velocity=(0, 4, 0), speed=(1.5, 3.5), gravity=15, roll=(0, 360), spin=(-400, 400),
                  grow=(1, 1, 1, 1, 0))]


def spikes(sprite, width=.7):
    """A crown of them that shoots out of the ground, the tallest behind the victim."""
    shoot = {"anchor": (.5, .04), "grow": (.1, 1.1, 1, 1, 1, 1, 1, .9, 0)}
    return [layer(sprite, .9, (width * 1.2, width * 1.7), burst=3, radius=(.7, 0, .7), roll=(-18, 18), ring="true",
                  queue=UNDER_FIGURES + 1, **shoot),
            layer(sprite, (.75, .9), (width * .5, width * .85), burst=7, radius=(.85, 0, .85), roll=(-25, 25),
                  ring="true",
                  **shoot)]


def scar(width=2.4, tint="#2a1a3e"):
    return [layer("cracks", 1, width, tint=tint, roll=(0, 360), grow=(.4,) + (1,) * 9, fade=(.8, .8, .7, 0), **GROUND)]


def blot(width):
    """The shadow under a figure, where no projector throws one."""
    return layer("blot", 0, round(width, 2), tint="#1b143055", **GROUND)


def glitter(tint):
    """The sparks about a precious piece of equipment."""
    return layer("spark", (.6, 1), (.12, .24), rate=4, radius=(.2, .5, .4), pos=(0, .4, 0), trail="true",
                 velocity=(0, .3, 0), tint="#ffffff", endTint=tint, grow=_POP)
