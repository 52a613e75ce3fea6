"""Turns a shape into flat vector art: draws it into a depth buffer, then traces what can be seen of each surface."""

import math
from collections import defaultdict

from colours import INK
from spatial import dot, unit

SIZE = 128
SAMPLES = 2
# Drawn beyond the picture's edge, so that no outline runs along a cut.
MARGIN = 4
CELLS = (SIZE + 2 * MARGIN) * SAMPLES
LIGHT = unit((-.42, .42, .8))
SHADE_BELOW = .36
TOLERANCE = .45
SHORTEST_LOOP = 10


class Canvas:
    """For every cell, the nearest surface drawn so far (0 for none) and whether it lies in the shade there."""

    def __init__(self):
        self.depth = [-math.inf] * CELLS ** 2
        self.owner = [0] * CELLS ** 2
        self.shade = [False] * CELLS ** 2

    def draw(self, number, surface):
        points, normals, faces = surface.shaded()
        corners = [((x * SIZE + MARGIN) * SAMPLES, ((1 - y) * SIZE + MARGIN) * SAMPLES, z,
                    1 if surface.glows else dot(normal, LIGHT)) for (x, y, z), normal in zip(points, normals)]
        for face in faces:
            self._triangle(number, *(corners[index] for index in face))

    def _triangle(self, number, a, b, c):
        ux, uy, vx, vy = b[0] - a[0], b[1] - a[1], c[0] - a[0], c[1] - a[1]
        area = ux * vy - uy * vx
        if area > -1e-9:
            return
        (depth_x, depth_y), (light_x, light_y) = (
            (((b[i] - a[i]) * vy - (c[i] - a[i]) * uy) / area, ((c[i] - a[i]) * ux - (b[i] - a[i]) * vx) / area)
            for i in (2, 3))
        for row, first, end in _spans(a, b, c):
            depth = a[2] + depth_y * (row - a[1]) - depth_x * a[0]
            light = a[3] + light_y * (row - a[1]) - light_x * a[0]
            for column in range(first, end):
                cell, here = row * CELLS + column, depth + depth_x * column
                if here > self.depth[cell]:
                    self.depth[cell], self.owner[cell] = here, number
                    self.shade[cell] = light + light_x * column < SHADE_BELOW


def _spans(*corners):
    """The rows that a triangle covers, each with its first and end column. The outermost cells stay empty."""
    top, middle, bottom = sorted(corners, key=lambda corner: corner[1])
    for row in range(max(1, math.ceil(top[1])), min(CELLS - 1, math.ceil(bottom[1]))):
        start, end = (top, middle) if row < middle[1] else (middle, bottom)
        one = top[0] + (bottom[0] - top[0]) * (row - top[1]) / (bottom[1] - top[1])
        other = start[0] + (end[0] - start[0]) * (row - start[1]) / (end[1] - start[1])
        yield row, max(1, math.ceil(min(one, other))), min(CELLS - 1, math.ceil(max(one, other)))


def _borders(labels):
    """For each label, the steps along the cell borders that walk around it: corner to next corners."""
    steps = defaultdict(lambda: defaultdict(list))
    for offset, along in ((1, CELLS), (CELLS, 1)):
        for cell in [i for i, (a, b) in enumerate(zip(labels, labels[offset:]), offset) if a != b]:
            start, end = (cell + along, cell) if offset == 1 else (cell, cell + along)
            steps[labels[cell]][start].append(end)
            steps[labels[cell - offset]][end].append(start)
    return steps


def _loops(steps):
    for start in list(steps):
        loop, corner = [], start
        while steps[corner]:
            loop.append((corner % CELLS, corner // CELLS))
            corner = steps[corner].pop()
        if len(loop) >= SHORTEST_LOOP:
            yield loop


def _smoothed(loop):
    for _ in range(2):
        neighbours = zip(loop[-1:] + loop, loop, loop[1:] + loop[:1])
        loop = [((a[0] + b[0] + c[0]) / 3, (a[1] + b[1] + c[1]) / 3) for a, b, c in neighbours]
    return loop


def _thinned(line):
    """The line without its end and without the points that hardly bend it."""
    (x0, y0), (x1, y1) = line[0], line[-1]
    offsets = [abs((x - x0) * (y1 - y0) - (y - y0) * (x1 - x0)) for x, y in line]
    if max(offsets) <= TOLERANCE * math.hypot(x1 - x0, y1 - y0):
        return line[:1]
    split = offsets.index(max(offsets))
    return _thinned(line[:split + 1]) + _thinned(line[split:])


def _path(steps):
    text = ""
    for loop in map(_smoothed, _loops(steps)):
        half = len(loop) // 2
        corners = _thinned(loop[:half + 1]) + _thinned(loop[half:] + loop[:1])
        text += "M" + " ".join(f"{x / SAMPLES - MARGIN:.1f},{y / SAMPLES - MARGIN:.1f}" for x, y in corners) + "Z"
    return text


def _regions(labels, wanted):
    borders = _borders(labels)
    return {label: _path(borders[label]) for label in wanted if label in borders}


def trace(shape):
    """An SVG of what lies in the unit square of the xy plane, seen from +z."""
    canvas = Canvas()
    surfaces = dict(enumerate(shape, 1))
    layers = []
    for inked in (True, False):
        numbers = [number for number, surface in surfaces.items() if surface.inked == inked]
        for number in numbers:
            canvas.draw(number, surfaces[number])
        layers.append(_regions(canvas.owner, numbers))
    solids, markings = layers
    silhouette = _regions([owner > 0 for owner in canvas.owner], [True])[True]
    shade = _regions(canvas.shade, [True]).get(True, "")
    fills = "".join(f'<path fill="{surfaces[number].colour}" d="{path}"/>'
                    for number, path in {**solids, **markings}.items())
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {SIZE} {SIZE}" stroke-linejoin="round">'
            f'<path fill="{INK}" stroke="{INK}" stroke-width="6" d="{silhouette}"/>{fills}'
            f'<path fill="#3a1f6b" opacity=".22" d="{shade}"/>'
            f'<path fill="none" stroke="{INK}" stroke-width="2" d="{"".join(solids.values())}"/></svg>')
