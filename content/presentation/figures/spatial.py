"""Vectors and quaternions as plain tuples, in glTF's axes: a figure faces +z, with its left hand at +x."""

import math

IDENTITY = (0.0, 0.0, 0.0, 1.0)


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def times(a, factor):
    return (a[0] * factor, a[1] * factor, a[2] * factor)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def unit(a):
    length = math.sqrt(dot(a, a))
    return times(a, 1 / length) if length > 1e-12 else (0.0, 1.0, 0.0)


def mix(a, b, share):
    """The tuple that lies `share` of the way from a to b."""
    return tuple(x + (y - x) * share for x, y in zip(a, b))


def compose(*turns):
    """The product of quaternions: the last one acts first."""
    x, y, z, w = IDENTITY
    for i, j, k, s in turns:
        x, y, z, w = (w * i + x * s + y * k - z * j, w * j - x * k + y * s + z * i,
                      w * k + x * j - y * i + z * s, w * s - x * i - y * j - z * k)
    return (x, y, z, w)


def inverse(turn):
    return (-turn[0], -turn[1], -turn[2], turn[3])


def euler(pitch=0.0, yaw=0.0, roll=0.0):
    """A roll about z, then a pitch about x (top forwards), then a yaw about y (to the figure's left), in degrees."""
    x, y, z = (math.radians(angle) / 2 for angle in (pitch, yaw, roll))
    return compose((0, math.sin(y), 0, math.cos(y)), (math.sin(x), 0, 0, math.cos(x)), (0, 0, math.sin(z), math.cos(z)))


def rotate(turn, point):
    twice = times(cross(turn, point), 2)
    return add(add(point, times(twice, turn[3])), cross(turn, twice))
