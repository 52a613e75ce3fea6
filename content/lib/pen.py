"""The drawing kit of the icons. Every function gives SVG text or path data, with the origin in the icon's middle."""

import math
import zlib

INK, WHITE, CREAM, BONE = "#1b1430", "#ffffff", "#fff1cf", "#efe6d2"
STEEL, IRON, ROCK, NIGHT = "#dfe8f5", "#8e97ad", "#a898a6", "#3d3366"
GOLD, BRASS, WOOD, LEATHER = "#ffc94d", "#d9934a", "#b9794a", "#8a4b35"
RED, ORANGE, YELLOW, PINK = "#ee4f5e", "#ff8a3c", "#ffe66b", "#ff8fc0"
GREEN, LIME, TEAL = "#4cc38a", "#a8e05f", "#3fd0c9"
BLUE, SKY, ICE, VIOLET = "#4a8cf0", "#59c8ff", "#c9f2ff", "#b06cf0"

_SHADOW = "#3a1d5c"


def mix(color, other, share):
    """The colour that lies `share` of the way to the other."""
    pairs = zip(bytes.fromhex(color[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in pairs).hex()


def dark(color, share=0.3):
    """The shaded tone of a colour; shadows lean towards violet."""
    return mix(color, _SHADOW, share)


def light(color, share=0.45):
    """The lit tone of a colour."""
    return mix(color, WHITE, share)


def oval(x, y, rx, ry=None):
    """Path data of an ellipse or a circle."""
    ry = ry or rx
    return f"M{x - rx} {y}a{rx} {ry} 0 1 0 {2 * rx} 0a{rx} {ry} 0 1 0 {-2 * rx} 0z"


def box(x, y, width, height, radius=4):
    """Path data of a rounded rectangle, from its top left corner."""
    across, down, r = width - 2 * radius, height - 2 * radius, radius
    arc = f"a{r} {r} 0 0 1"
    return (f"M{x + r} {y}h{across}{arc} {r} {r}v{down}{arc} {-r} {r}"
            f"h{-across}{arc} {-r} {-r}v{-down}{arc} {r} {-r}z")


def polar(radius, degrees):
    """The point at a radius, clockwise from straight up."""
    angle = math.radians(degrees)
    return round(radius * math.sin(angle), 1), round(-radius * math.cos(angle), 1)


def burst(count, *radii):
    """Path data of a polygon that runs through the radii `count` times: a star, a cog or a regular polygon."""
    corners = radii * count
    points = (polar(radius, 360 * step / len(corners)) for step, radius in enumerate(corners))
    return "M" + "L".join(f"{x} {y}" for x, y in points) + "z"


def _name(*parts):
    return f"n{zlib.crc32(repr(parts).encode()):x}"


def flat(path, color, opacity=1):
    """A shape without outline."""
    return f'<path d="{path}" fill="{color}" opacity="{opacity}"/>'


def line(path, color=INK, width=4, opacity=1):
    """A stroke without outline."""
    return (f'<path d="{path}" fill="none" stroke="{color}" stroke-width="{width}" opacity="{opacity}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def rod(path, color, width=7):
    """A stroke with an ink outline."""
    return line(path, INK, width + 9) + line(path, color, width)


def inked(path, color):
    """A small shape in one tone, with a thin outline."""
    return f'<path d="{path}" fill="{color}" class="thin"/>'


def within(path, *parts):
    """The parts, cut to a shape."""
    name = _name(path)
    return f'<clipPath id="{name}"><path d="{path}"/></clipPath><g clip-path="url(#{name})">{"".join(parts)}</g>'


def solid(path, color, *details, depth=7):
    """An outlined shape that is lit from the top left. The details are cut to it."""
    lit = place(flat(path, color), -depth, -depth * 0.8)
    gleam = place(line(path, WHITE, 3, 0.4), 4, 4)
    return within(path, flat(path, dark(color)), lit, gleam, *details) + f'<path d="{path}" fill="none" class="ink"/>'


def place(part, x=0, y=0, scale=1, turn=0):
    """Moves, sizes and turns a drawing."""
    return f'<g transform="translate({x} {y}) rotate({turn}) scale({scale})">{part}</g>'


def both(part):
    """A drawing and its mirror image."""
    return f'<g transform="scale(-1 1)">{part}</g>{part}'


def around(count, part, start=0):
    """Copies of a drawing, turned evenly about the middle."""
    return "".join(place(part, turn=start + 360 * step / count) for step in range(count))


def glow(color, radius=62, opacity=0.8):
    """A soft round light."""
    name = _name("glow", color)
    return (f'<radialGradient id="{name}"><stop stop-color="{color}"/><stop offset="1" stop-color="{color}" '
            f'stop-opacity="0"/></radialGradient><circle r="{radius}" fill="url(#{name})" opacity="{opacity}"/>')


def sparkle(x, y, size=10, color=WHITE):
    """A four-pointed glint."""
    return place(flat("M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10z", color), x, y, size / 10)


def picture(drawing, width=128, height=None):
    """A whole SVG file."""
    height = height or width
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}">'
            f"{place(drawing, width / 2, height / 2)}</svg>")
