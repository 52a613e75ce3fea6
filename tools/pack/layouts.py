"""Fills styles, pieces, templates and repeats into layouts, so that the client reads only plain elements."""

import re
import xml.etree.ElementTree as ET

from art import sprite_path
from common import Asset, PackError, parse_xml

PLACE = "place"
_MAX_NESTING = 20


def _fail(element, problem):
    raise PackError(f"{element.get(PLACE)}: <{element.tag}>: {problem}")


def _substituted(element, values):
    """A copy with each {name} replaced. An attribute that comes out empty is dropped, but for the conditions."""
    copy = ET.Element(element.tag)
    for key, text in element.items():
        filled = re.sub(r"\{(\w+)\}", lambda match: values.get(match[1], match[0]), text) if "{" in text else text
        if filled.strip() or not text or key in ("if", "unless"):
            copy.set(key, filled)
    copy.extend(_substituted(child, values) for child in element)
    return copy


def _holds(condition):
    return condition.strip() not in ("", "false")


def asset_path(source):
    kind, _, below = source.path.partition("/")
    if kind == "scenes":
        return f"Assets/Scenes/{source.stem}.scene"
    return f"Assets/Prefabs/UI/{source.stem}.prefab" if kind == "layouts" else f"Assets/Prefabs/{below[:-4]}.prefab"


class Layouts:
    def __init__(self, sources, text_ids):
        self.text_ids = text_ids
        self.styles, self.pieces, self.templates = {}, {}, {}
        self.form_rows = []
        self.roots = []
        for source in sources:
            root = parse_xml(source, PLACE)
            if source.path == "styles.xml":
                self._define(self.styles, root.iter("Style"))
            elif source.path.startswith("pieces/"):
                self._define(self.pieces, root.iter("Piece"))
            else:
                self._add_layout(source, root)

    @staticmethod
    def _define(known, elements):
        for element in elements:
            name = element.attrib.pop("name", None) or _fail(element, "it needs a name")
            if known.setdefault(name, element) is not element:
                _fail(element, f"{name} is already defined at {known[name].get(PLACE)}")

    def _add_layout(self, source, root):
        path = asset_path(source)
        short = path.removeprefix("Assets/").removesuffix(".prefab")
        self.templates[short.removeprefix("Prefabs/").removeprefix("UI/")] = root
        self.roots.append((source, path, root))
        if "form" in root.attrib:
            number = root.attrib.pop("form")
            if not number.isdigit():
                _fail(root, "form takes the form's number")
            self.form_rows.append((root.get(PLACE), {"ID": int(number), "Name": source.stem, "Path": short}))

    def assets(self):
        for source, path, root in self.roots:
            expanded = self._only(root, self._expand(root, 0))
            references = {}
            for element in expanded.iter():
                self._resolve(element, references)
            yield Asset.of(path, source.origin, ET.tostring(expanded, encoding="unicode").encode(), references)

    def _resolve(self, element, references):
        """Widens short sprite names, and checks or notes what the element names."""
        for key, value in element.items():
            if (key == "sprite" or key.endswith("Sprite")) and not value.startswith("Assets/"):
                value = ";".join(sprite_path(name.strip()) for name in value.split(";"))
                element.set(key, value)
            if value.startswith("Assets/"):
                references.update(dict.fromkeys(value.split(";"), element.get(PLACE)))
            elif key == "text" and not (value.isdigit() and int(value) in self.text_ids):
                _fail(element, f'there is no text with the id "{value}"')

    @staticmethod
    def _only(element, expanded):
        return expanded[0] if len(expanded) == 1 else _fail(element, "it must come to exactly one element")

    def _styled(self, element):
        attributes = {}
        for name in element.get("style", "").split():
            style = self.styles[name] if name in self.styles else _fail(element, f"there is no style {name}")
            attributes.update(self._styled(style))
        attributes.update(element.attrib)
        attributes.pop("style", None)
        return attributes

    def _expand(self, element, depth):
        """The plain elements that `element` stands for. `depth` counts the pieces and templates around it."""
        if depth > _MAX_NESTING and (element.tag == "Use" or element.tag in self.pieces):
            _fail(element, "it contains itself")
        attributes = self._styled(element)
        if not _holds(attributes.pop("if", "true")) or _holds(attributes.pop("unless", "false")):
            return []
        if element.tag == "Repeat":
            turns = [{"i": str(i), "n": str(i + 1)} for i in range(int(attributes["count"]))]
            return self._expand_all((_substituted(child, turn) for turn in turns for child in element), depth)
        if element.tag == "Use":
            result = self._template(element, attributes, depth)
        elif element.tag in self.pieces and not attributes.pop("plain", False):
            return [self._piece(element, attributes, depth)]
        else:
            result = ET.Element(element.tag, attributes)
        result.extend(self._expand_all(element, depth))
        return [result]

    def _expand_all(self, elements, depth):
        return [plain for element in elements
                for plain in (list(element) if element.tag == "Done" else self._expand(element, depth))]

    def _template(self, element, attributes, depth):
        name = attributes.pop("template", None)
        root = self.templates[name] if name in self.templates else _fail(element, f"there is no template {name}")
        result = self._only(root, self._expand(root, depth + 1))
        for child in result:
            child.set("sealed", "")
        result.attrib.update(attributes)
        return result

    def _piece(self, element, attributes, depth):
        piece = self.pieces[element.tag]
        values = {name: attributes.pop(name, default) for name, default in piece.items() if name != PLACE}
        root = _substituted(self._only(piece, list(piece)), values)
        for inner in root.iter():
            inner.set(PLACE, attributes[PLACE])
        if "component" in attributes and "component" in root.attrib:
            attributes["component"] += " " + root.get("component")
        root.attrib.update(attributes)
        slot = root.find(".//Slot")
        if slot is None:
            slot = ET.SubElement(root, "Slot")
        # The children belong to whoever uses the piece, so they are expanded out there and only carried along.
        slot.tag = "Done"
        slot.extend(self._expand_all(element, depth))
        return self._only(element, self._expand(root, depth + 1))
