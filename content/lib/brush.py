"""The brushes that all scenery is painted with.

Outlines (`rect`, `oval`, `arch`...) are SVG path data. Brushes (`fill`, `line`, `solid`...) turn an outline into SVG
text, which is joined with `+` and moved with `at`. `picture` wraps the result with the gradients and clips it uses.
Objects are drawn with their foot at the origin, so heights are negative; light falls from the upper left.
"""
import hashlib
import math
import random
import re

INK = "#1b1430"
SHADOW = "#2a1a5e"
LIGHT = "#ffeccb"
LAMP = "#ffcf6e"
GOLD = "#f5b942"
STONE = "#cdb9b4"
SLATE = "#7a72a3"
WOOD = "#96593a"
PLASTER = "#f3dfbd"
STEEL = "#bcc6e2"
RED = "#cf4558"
BLUE = "#4672d6"
TEAL = "#35ab9c"
VIOLET = "#9458dc"
CYAN = "#6fe0ff"
LEAF = "#3f9a6c"

_definitions = {}


def dice(*key):
    """A random generator that depends only on `key`, so that a picture comes out the same every time."""
    return random.Random(repr(key))


def mix(first, second, share):
    """The colour `share` of the way from `first` to `second`; both are #rrggbb."""
    channels = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


def dark(colour, share=.38):
    """`colour` in shadow."""
    return mix(colour, SHADOW, share)


def light(colour, share=.3):
    """`colour` in warm light."""
    return mix(colour, LIGHT, share)


def _define(tag, attributes, body):
    name = "d" + hashlib.sha256((tag + attributes + body).encode()).hexdigest()[:10]
    _definitions[name] = f'<{tag} id="{name}" {attributes}>{body}</{tag}>'
    return f"url(#{name})"


def _stops(stops):
    pairs = [(stop, 1) if isinstance(stop, str) else stop for stop in stops]
    return "".join(f'<stop offset="{i / (len(pairs) - 1):.3f}" stop-color="{colour}" stop-opacity="{alpha}"/>'
                   for i, (colour, alpha) in enumerate(pairs))


def fade(*stops, across=False):
    """A paint that runs down (or across) through evenly spaced stops, each a colour or (colour, opacity)."""
    return _define("linearGradient", 'x2="1" y2="0"' if across else 'x2="0" y2="1"', _stops(stops))


def radial(*stops):
    """A paint that runs from the centre outwards; stops as for `fade`."""
    return _define("radialGradient", "", _stops(stops))


def rect(x, y, width, height, radius=0):
    """The outline of a rectangle with its top left corner at (x, y)."""
    if not radius:
        return f"M{x:.1f} {y:.1f}h{width:.1f}v{height:.1f}h{-width:.1f}z"
    r, w, h = radius, width - 2 * radius, height - 2 * radius
    return (f"M{x + r:.1f} {y:.1f}h{w:.1f}q{r} 0 {r} {r}v{h:.1f}q0 {r} {-r} {r}"
            f"h{-w:.1f}q{-r} 0 {-r} {-r}v{-h:.1f}q0 {-r} {r} {-r}z")


def oval(x, y, rx, ry=None):
    """The outline of an ellipse, or of a circle without `ry`."""
    half = f"a{rx:.1f} {ry or rx:.1f} 0 1 1"
    return f"M{x - rx:.1f} {y:.1f}{half} {2 * round(rx, 1)} 0{half} {-2 * round(rx, 1)} 0z"


def arch(x, foot, width, height):
    """The outline of a slightly pointed arch, centred on x."""
    r, top = width / 2, foot - height
    spring = top + min(height, r * 1.2)
    bend = (spring + top) / 2 - r * .1
    return (f"M{x - r} {foot}V{spring}C{x - r} {bend} {x - r * .45} {top + r * .14} {x} {top}"
            f"C{x + r * .45} {top + r * .14} {x + r} {bend} {x + r} {spring}V{foot}z")


def polygon(points):
    """The outline through `points`."""
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "z"


def ring(count, rx, ry=None, start=-90):
    """`count` points spread round the origin, the first at `start` degrees."""
    angles = (math.radians(start + 360 * i / count) for i in range(count))
    return [(rx * math.cos(angle), (ry or rx) * math.sin(angle)) for angle in angles]


def star(x, y, radius, points=5, waist=.45):
    """The outline of a star; `waist` is the inner radius as a share of the outer."""
    corners = enumerate(ring(points * 2, radius))
    return polygon((x + dx * (waist if i % 2 else 1), y + dy * (waist if i % 2 else 1)) for i, (dx, dy) in corners)


def puff(x, y, rx, ry, lobes=11):
    """A scalloped outline, for foliage and smoke."""
    rng = dice("puff", x, y, rx)
    points = [(x + dx * rng.uniform(.88, 1.04), y + dy * rng.uniform(.88, 1.04)) for dx, dy in ring(lobes, rx, ry)]
    outline = f"M{points[-1][0]:.1f} {points[-1][1]:.1f}"
    for before, point in zip(points[-1:] + points, points):
        radius = math.dist(before, point) * .6
        outline += f"A{radius:.1f} {radius:.1f} 0 0 1 {point[0]:.1f} {point[1]:.1f}"
    return outline + "z"


def fill(outline, paint, opacity=1):
    """A flat shape."""
    return f'<path d="{outline}" fill="{paint}" fill-opacity="{opacity:.2f}"/>'


def line(outline, colour=INK, width=3, opacity=1, dashes="none"):
    """A stroke along `outline`."""
    return (f'<path d="{outline}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-opacity="{opacity:.2f}"'
            f' stroke-dasharray="{dashes}" stroke-linecap="round" stroke-linejoin="round"/>')


def inked(outline, paint, ink=3):
    """A flat shape with an ink outline."""
    return fill(outline, paint) + line(outline, INK, ink)


def rod(outline, colour, width=6):
    """An outlined stroke: a pole, rope or branch."""
    return line(outline, INK, width + 6) + line(outline, colour, width)


def within(outline, *parts):
    """`parts`, cut to `outline`."""
    clip = _define("clipPath", "", f'<path d="{outline}"/>')
    return f'<g clip-path="{clip}">{"".join(parts)}</g>'


def solid(outline, colour, detail="", depth=10, ink=4):
    """A two-tone shape: lit at the left, `depth` of shadow at the right, `detail` inside and ink around."""
    lit = at(-depth, -min(depth * .35, 7), 1, fill(outline, fade(light(colour), colour, dark(colour, .12))))
    return fill(outline, dark(colour)) + within(outline, lit, detail) + (line(outline, INK, ink) if ink else "")


def at(x, y, scale, *parts, turn=0, squash=1):
    """`parts` moved to (x, y) and turned by degrees. A negative scale mirrors them; `squash` flattens them."""
    transform = f"translate({x:.1f} {y:.1f}) scale({scale:.3f} {abs(scale) * squash:.3f}) rotate({turn:.1f})"
    return f'<g transform="{transform}">{"".join(parts)}</g>'


def each(places, *parts):
    """A copy of `parts` at every (x, y, scale) of `places`."""
    return "".join(at(x, y, scale, *parts) for x, y, scale in places)


def pair(x, y, scale, *parts, centre=0):
    """Two copies of `parts`, x to either side of `centre`."""
    return each([(centre - x, y, scale), (centre + x, y, scale)], *parts)


def scatter(count, area, paint_one, sizes=(.6, 1.2)):
    """`count` things strewn over area (x, y, width, height), larger towards its front; `paint_one(rng)` draws one."""
    left, top, width, height = area
    rng = dice("scatter", count, area)
    depths = sorted(rng.random() for _ in range(count))
    return "".join(at(left + rng.random() * width, top + depth * height,
                      (sizes[0] + (sizes[1] - sizes[0]) * depth) * rng.uniform(.8, 1.15), paint_one(rng))
                   for depth in depths)


def glow(x, y, radius, colour=LAMP, strength=.7, squash=1):
    """A soft pool of light, or of shadow."""
    stops = [(colour, round(strength * share, 3)) for share in (1, .58, .28, .09, 0)]
    return fill(oval(x, y, radius, radius * squash), radial(*stops))


def shadow(radius):
    """The shadow that sets an object on the ground."""
    return fill(oval(radius * .08, 0, radius, radius * .17), radial((INK, .55), (INK, .45), (INK, .3), (INK, 0)))


def veil(colour, opacity, *parts):
    """`parts` seen through haze: each of their plain colours is drawn towards `colour`."""
    def tint(text):
        return re.sub(r'"(#[0-9a-f]{6})"', lambda found: f'"{mix(found[1], colour, opacity)}"', text)

    def redefine(found):
        tag, attributes, body = re.fullmatch(r'<(\w+) id="\w+" (.*?)>(.*)</\1>', _definitions[found[1]]).groups()
        return _define(tag, attributes, tint(body))

    return re.sub(r"url\(#(d[0-9a-f]{10})\)", redefine, tint("".join(parts)))


def picture(width, height, *parts):
    """A whole SVG document."""
    body = "".join(parts)
    used = "".join(_definitions[name] for name in sorted(set(re.findall(r"url\(#(d[0-9a-f]{10})\)", body))))
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}"><defs>{used}</defs>{body}</svg>'
