"""The solids that figures are made of. Shapes are joined with + and placed by chained calls:

    horn = tube(BONE, (0, 0, 0, .1), (.2, .3, 0, 0)).at(.3, .2).pair()
"""

import math
from dataclasses import dataclass, replace

from spatial import add, cross, dot, euler, mix, rotate, sub, times, unit

FEWEST_SIDES, MOST_SIDES = 6, 20


@dataclass(frozen=True)
class Surface:
    """Triangles of one colour that follow one bone."""

    points: tuple
    faces: tuple
    colour: str
    inked: bool = True
    glows: bool = False
    faceted: bool = False
    bone: str = "root"

    def face_normal(self, face):
        a, b, c = (self.points[index] for index in face)
        return unit(cross(sub(b, a), sub(c, a)))

    def normals(self):
        """One smooth normal for each point."""
        sums = [(0, 0, 0)] * len(self.points)
        for face in self.faces:
            normal = self.face_normal(face)
            for index in face:
                sums[index] = add(sums[index], normal)
        return [unit(total) for total in sums]

    def shaded(self):
        """Points, normals and faces as they are lit: a faceted surface shares no point between faces."""
        if not self.faceted:
            return self.points, self.normals(), self.faces
        points = [self.points[index] for face in self.faces for index in face]
        normals = [normal for face in self.faces for normal in [self.face_normal(face)] * 3]
        return points, normals, [(i, i + 1, i + 2) for i in range(0, len(points), 3)]

    def inside_out(self):
        return replace(self, faces=tuple((a, c, b) for a, b, c in self.faces))


class Shape(tuple):
    """Any number of surfaces. Every method gives a changed copy."""

    def __add__(self, other):
        return Shape((*self, *other))

    def _with(self, **fields):
        return Shape(replace(surface, **fields) for surface in self)

    def warp(self, move):
        return Shape(replace(surface, points=tuple(map(move, surface.points))) for surface in self)

    def at(self, x=0.0, y=0.0, z=0.0):
        return self.warp(lambda point: add(point, (x, y, z)))

    def turn(self, pitch=0.0, yaw=0.0, roll=0.0):
        turn = euler(pitch, yaw, roll)
        return self.warp(lambda point: rotate(turn, point))

    def scale(self, x, y=None, z=None):
        y, z = y or x, z or x
        return self.warp(lambda point: (point[0] * x, point[1] * y, point[2] * z))

    def mirrored(self):
        """The same on the other side of the body, following that side's bones."""
        flipped = self.warp(lambda point: (-point[0], point[1], point[2]))
        return Shape(replace(surface.inside_out(), bone=surface.bone.replace("left", "right")) for surface in flipped)

    def pair(self):
        return self + self.mirrored()

    def around(self, count):
        """Copies spread evenly about the y axis."""
        return join(self.turn(yaw=360 * i / count) for i in range(count))

    def on(self, bone):
        return self._with(bone=bone)

    def glowing(self):
        return self._with(glows=True)

    def plain(self):
        """Without an ink outline."""
        return self._with(inked=False)

    def faceted(self):
        return self._with(faceted=True)


NOTHING = Shape()


def join(shapes):
    return Shape(surface for shape in shapes for surface in shape)


def oval(width, height, x=0.0, y=0.0, corners=10):
    """The outline of an ellipse with these half sizes."""
    angles = (math.tau * i / corners for i in range(corners))
    return [(x + width * math.cos(angle), y + height * math.sin(angle)) for angle in angles]


def star(rays, outer, inner):
    """The outline of a star with one ray pointing up."""
    corners = ((math.pi * i / rays, inner if i % 2 else outer) for i in range(2 * rays))
    return [(-radius * math.sin(angle), radius * math.cos(angle)) for angle, radius in corners]


def symmetric(*half):
    """An outline from its right half, which starts and ends on the axis."""
    return [*half, *((-x, y) for x, y in reversed(half[1:-1]))]


def _sides(radius):
    return max(FEWEST_SIDES, min(MOST_SIDES, round(5.5 + 32 * radius)))


def _stitch(rings):
    """Points and triangles of a skin over rings of equal length; a ring of one point is a tip."""
    points, rows, faces = [], [], []
    sides = max(map(len, rings))
    for ring in rings:
        rows.append([len(points) + i % len(ring) for i in range(sides + 1)])
        points += ring
    for low, high in zip(rows, rows[1:]):
        for i in range(sides):
            faces += [(low[i], low[i + 1], high[i + 1]), (low[i], high[i + 1], high[i])]
    return tuple(points), tuple(face for face in faces if len(set(face)) == 3)


def _solid(colour, rings):
    """A closed skin over the rings, facing outwards whichever way they were listed."""
    surface = Surface(*_stitch(rings), colour)
    points = surface.points
    volume = sum(dot(points[a], cross(points[b], points[c])) for a, b, c in surface.faces)
    return Shape([surface if volume > 0 else surface.inside_out()])


def _spin(profile, sides):
    return [[(x, y, z) for z, x in oval(radius, radius, corners=sides)] if radius > 1e-6 else [(0, y, 0)]
            for radius, y in profile]


def lathe(colour, *profile, sides=None):
    """A profile of (radius, height) pairs spun about y, closed at both ends."""
    closed = [(0, profile[0][1]), *profile, (0, profile[-1][1])]
    return _solid(colour, _spin(list(dict.fromkeys(closed)), sides or _sides(max(radius for radius, _ in profile))))


def _arc(degrees, steps):
    angles = (math.radians(degrees) * i / steps for i in range(steps + 1))
    return [(math.sin(angle), math.cos(angle)) for angle in angles]


def ball(colour, x, y=None, z=None):
    """An ellipsoid with these radii."""
    sides = _sides(max(x, y or x, z or x))
    return _solid(colour, _spin(_arc(180, max(3, sides // 2)), sides)).scale(x, y, z)


def block(colour, x, y, z, power=5):
    """A box with rounded edges and these half sizes; a higher power makes it squarer."""
    def square(point):
        return times(point, sum(abs(value) ** power for value in point) ** (-1 / power))
    sides = 16 if max(x, y, z) > .25 else 8
    return _solid(colour, _spin(_arc(180, sides // 2), sides)).warp(square).scale(x, y, z)


def dome(colour, radius, degrees=90):
    """The top of a sphere down to this angle from its pole: hair, helmets, hoods."""
    sides = _sides(radius)
    return lathe(colour, *_arc(degrees, max(3, round(degrees * sides / 380))), (0, 0), sides=sides).scale(radius)


def cone(colour, radius, height):
    return lathe(colour, (radius, 0), (0, height))


def disc(colour, radius, thickness):
    return lathe(colour, (radius, -thickness / 2), (radius, thickness / 2))


def ring(colour, radius, thickness):
    """A torus that lies flat. Its last ring of points is folded onto the first, so that it has no seam."""
    profile = oval(thickness, thickness, x=radius, corners=4)
    sides = _sides(radius)
    band = _solid(colour, _spin(profile + profile[:1], sides))[0]
    count = len(band.points) - sides
    faces = tuple(tuple(index % count for index in face) for face in band.faces)
    return Shape([replace(band, points=band.points[:count], faces=faces)])


def gem(colour, radius, height):
    return lathe(colour, (0, -height), (radius, 0), (0, height), sides=5).faceted().glowing()


def _rounded(path):
    """The path with a point on a smooth curve put between each two of its own."""
    padded = [path[0], *path, path[-1]]
    result = [path[0]]
    for before, start, end, after in zip(padded, padded[1:], padded[2:], padded[3:]):
        result += [mix(mix(start, end, .5), mix(before, after, .5), -.125), end]
    return result


def tube(colour, *path, sides=None):
    """A limb, horn or tail through (x, y, z, radius) points; a radius of 0 ends it in a tip."""
    path = _rounded(path) if len(path) > 2 else path
    sides = sides or _sides(max(point[3] for point in path))
    rings, across = [], (.8, .1, .6)
    for i, (*centre, radius) in enumerate(path):
        along = unit(sub(path[min(i + 1, len(path) - 1)], path[max(i - 1, 0)]))
        up = unit(cross(along, across))
        across = cross(up, along)
        rim = [add(centre, add(times(across, u), times(up, v))) for u, v in oval(radius, radius, corners=sides)]
        rings.append(rim if radius > 0 else [tuple(centre)])
    caps = [[[end[:3]]] if end[3] > 0 else [] for end in (path[0], path[-1])]
    return _solid(colour, caps[0] + rings + caps[1])


def _middle(outline):
    return tuple(sum(values) / len(outline) for values in zip(*outline))


def plate(colour, outline, thickness=.04, ridge=None):
    """A blade, wing or leaf in the xy plane, thickest at `ridge`, from which the whole outline must be in sight."""
    x, y = ridge or _middle(outline)
    return _solid(colour, [[(x, y, thickness)], [(u, v, 0) for u, v in outline], [(x, y, -thickness)]]).faceted()


def patch(colour, outline, height_at):
    """A flat marking that hugs the front of a surface whose z is `height_at(x, y)`."""
    middle = _middle(outline)
    wide = max(math.dist(middle, corner) for corner in outline) > .11
    rings = [[middle], *([[mix(middle, corner, .55) for corner in outline]] if wide else []), outline]
    surface = Surface(*_stitch([[(x, y, height_at(x, y)) for x, y in row] for row in rings]), colour, inked=False)
    facing = sum(surface.face_normal(face)[2] for face in surface.faces)
    return Shape([surface if facing > 0 else surface.inside_out()])
