"""A team's banner, and the pennants on which its members are shown."""
from brush import (BLUE, GOLD, PLASTER, RED, WOOD, dark, each, fade, glow, inked, line, oval, picture, rod, solid, star,
                   within)


def crossbar(width):
    """The rod that a cloth hangs from."""
    knobs = each([(16, 18, 1), (width - 16, 18, 1)], solid(oval(0, 0, 12), GOLD, depth=4))
    return rod(f"M16 18H{width - 16}", WOOD, 12) + knobs


def banner():
    """Three stars on a swallow-tailed cloth."""
    stars = each([(130, 76, 1.15), (92, 140, .9), (168, 140, .9)], inked(star(0, 0, 32), GOLD, 4))
    return picture(260, 260, solid("M44 18H216V252L130 204 44 252z", RED, depth=16, ink=5),
                   line("M58 38V226L130 187l72 39V38", GOLD, 4), stars, crossbar(260))


def pennant(colour, trim):
    """A pointed cloth with a lit middle."""
    cloth = "M26 18H314V362L170 424 26 362z"
    return picture(340, 430, inked(cloth, fade(colour, dark(colour, .5)), 5),
                   within(cloth, glow(170, 140, 170, trim, .35)), line("M40 40V353l130 55 130-55V40", trim, 4),
                   crossbar(340))


def swap():
    """One arrow up and one down."""
    return picture(64, 64, inked("M18 4 34 26H24V56H12V26H2z", PLASTER, 3),
                   inked("M46 60 30 38H40V8H52V38H62z", PLASTER, 3))


def generate(out):
    """Writes the sprites."""
    out("art/Membership/banner.svg", banner())
    out("art/Membership/pennant.svg", pennant(dark(BLUE, .15), GOLD))
    out("art/Membership/pennant_free.svg", pennant("#3d3466", "#6b5fa0"))
    out("art/Membership/swap.svg", swap())
