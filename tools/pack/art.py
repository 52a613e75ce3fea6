"""SVG to packed pictures."""

import subprocess
import xml.etree.ElementTree as ET
from pathlib import Path

from common import Asset, PackError, digest, parse_xml

_NAMESPACES = 'xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"'
# The baker's source and the format it writes, which decide what it makes of a picture.
_BAKE_SOURCE = (Path(__file__).with_name("bake.cpp").read_bytes()
                + Path(__file__).parents[2].joinpath("src/platform/render/packed_picture.h").read_bytes())


def sprite_path(name):
    """The asset path of a short name such as "Items/gold" or "Map/city"."""
    return f"Assets/ArtRes/{name}.jpg" if name.startswith("Map/") else f"Assets/ArtRes/UI/{name}.png"


def _markup(elements):
    return "".join(ET.tostring(element, encoding="unicode") for element in elements)


class Painter:
    def __init__(self, palette, bake, cache):
        self.palette = _markup(parse_xml(palette))
        self.bake = bake
        self.cache = cache

    def assets(self, source):
        """The pictures of one file below art/ or maps/."""
        kind, _, below = source.path.partition("/")
        folder = "Map" if kind == "maps" else str(Path(below).parent)
        if folder == ".":
            raise PackError(f"{source.origin}: a sprite needs a folder below art/")
        root = parse_xml(source)
        if not source.path.endswith(".sheet.svg"):
            return [self._picture(f"{folder}/{source.stem}", source, root, "")]
        shared = _markup(root.findall("defs") + root.findall("style"))
        return [self._picture(f"{folder}/{symbol.get('id')}", source, symbol, shared)
                for symbol in root.findall("symbol")]

    def _picture(self, name, source, element, shared):
        box = element.get("viewBox", "").replace(",", " ").split()
        if len(box) != 4:
            raise PackError(f"{source.origin}: {name} needs a viewBox")
        own = ("xmlns", "xmlns:xlink", "id", "viewBox", "width", "height", "data-slice")
        body = ET.Element("g", {key: value for key, value in element.items() if key not in own})
        body.extend(element)
        # The palette comes last, so that a picture's own definition of the same id wins.
        svg = (f'<svg {_NAMESPACES} viewBox="{" ".join(box)}" width="{box[2]}" height="{box[3]}">'
               f"{shared}{_markup([body])}{self.palette}</svg>")
        border = (element.get("data-slice", "0").split() * 4)[:4]
        key = digest(_BAKE_SOURCE, svg, border)

        def paint():
            png = _pipe(["rsvg-convert"], svg.encode(), f"{source.origin}: {name}")
            return _pipe([self.bake, *border], png, f"{source.origin}: {name}")

        return Asset(sprite_path(name), source.origin, key, lambda: self.cache.get(key, paint))


def _pipe(command, data, place):
    try:
        run = subprocess.run(command, input=data, capture_output=True)
    except FileNotFoundError:
        raise PackError(f"{command[0]} is not installed: run tools/setup") from None
    if run.returncode != 0:
        raise PackError(f"{place}: {run.stderr.decode().strip()}")
    return run.stdout
