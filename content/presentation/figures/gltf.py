"""Writes shapes, a skeleton and clips as binary glTF 2.0.

The ink outline is part of the mesh: a slightly swollen, inside-out shell around every inked surface, along whose
silhouette the client draws its strokes. A vertex colour's alpha tells the shader what it is drawing.
"""

import json
import struct

from colours import INK
from spatial import add, times

LIT, GLOWING, OUTLINE = 255, 128, 0
SHELL_GAP = .006
_COMPONENT_TYPES = {"B": 5121, "H": 5123, "f": 5126}
_ELEMENT_TYPES = {1: "SCALAR", 3: "VEC3", 4: "VEC4", 16: "MAT4"}


def _layers(shape):
    """(surface, points, normals, faces, colour) for every surface, then for every outline."""
    for surface in shape:
        yield surface, *surface.shaded(), (*bytes.fromhex(surface.colour[1:]), GLOWING if surface.glows else LIT)
    for surface in shape:
        if surface.inked:
            normals = surface.normals()
            swollen = [add(point, times(normal, SHELL_GAP)) for point, normal in zip(surface.points, normals)]
            yield surface, swollen, normals, surface.inside_out().faces, (*bytes.fromhex(INK[1:]), OUTLINE)


class Document:
    """One model file in the making. Nodes without a parent make up its scene."""

    def __init__(self):
        self._lists = {"nodes": [], "meshes": [], "skins": [], "animations": [], "accessors": [], "bufferViews": []}
        self._roots = []
        self._bytes = bytearray()

    def _append(self, kind, entry):
        self._lists[kind].append(entry)
        return len(self._lists[kind]) - 1

    def _accessor(self, code, rows, bounded=False, **extra):
        data = struct.pack(f"<{len(rows) * len(rows[0])}{code}", *(value for row in rows for value in row))
        view = self._append("bufferViews", {"buffer": 0, "byteOffset": len(self._bytes), "byteLength": len(data)})
        self._bytes += data + bytes(-len(data) % 4)
        if bounded:
            extra.update(min=list(map(min, zip(*rows))), max=list(map(max, zip(*rows))))
        return self._append("accessors", {"bufferView": view, "componentType": _COMPONENT_TYPES[code],
                                          "type": _ELEMENT_TYPES[len(rows[0])], "count": len(rows), **extra})

    def node(self, name, parent=None, **fields):
        index = self._append("nodes", {"name": name, **fields})
        (self._roots if parent is None else self._lists["nodes"][parent].setdefault("children", [])).append(index)
        return index

    def mesh(self, shape, weigh=None):
        """`weigh(surface, point)` makes it skinned: it gives two joints and the share of the second, 0 to 1."""
        positions, normals, colours, influences, indices = [], [], [], [], []
        for surface, points, directions, faces, colour in _layers(shape):
            indices += [(len(positions) + index,) for face in faces for index in face]
            positions += points
            normals += directions
            colours += [colour] * len(points)
            influences += [weigh(surface, point) for point in points] if weigh else []
        attributes = {"POSITION": self._accessor("f", positions, bounded=True), "NORMAL": self._accessor("f", normals),
                      "COLOR_0": self._accessor("B", colours, normalized=True)}
        if weigh:
            shares = [round(255 * share) for _, _, share in influences]
            attributes["JOINTS_0"] = self._accessor("B", [(first, second, 0, 0) for first, second, _ in influences])
            attributes["WEIGHTS_0"] = self._accessor("B", [(255 - s, s, 0, 0) for s in shares], normalized=True)
        primitive = {"attributes": attributes, "indices": self._accessor("H", indices)}
        return self._append("meshes", {"primitives": [primitive]})

    def skin(self, joints, places):
        """The joints rest unturned at these places."""
        matrices = [(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -x, -y, -z, 1) for x, y, z in places]
        return self._append("skins", {"joints": joints, "inverseBindMatrices": self._accessor("f", matrices)})

    def animation(self, name, seconds, tracks, events):
        """`tracks` maps (node, path) to one value for each of the times."""
        clock = self._accessor("f", [(time,) for time in seconds], bounded=True)
        self._append("animations", {
            "name": name, "extras": {"events": events},
            "samplers": [{"input": clock, "output": self._accessor("f", values)} for values in tracks.values()],
            "channels": [{"sampler": i, "target": {"node": node, "path": path}}
                         for i, (node, path) in enumerate(tracks)],
        })

    def to_bytes(self):
        head = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": self._roots}],
                "buffers": [{"byteLength": len(self._bytes)}]}
        text = json.dumps({**head, **{kind: entries for kind, entries in self._lists.items() if entries}},
                          separators=(",", ":")).encode()
        chunks = b"".join(struct.pack("<I4s", len(data), kind) + data
                          for kind, data in ((b"JSON", text + b" " * (-len(text) % 4)), (b"BIN\0", bytes(self._bytes))))
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks
