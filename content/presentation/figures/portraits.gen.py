"""The portrait of every figure, traced from the very shapes of its model."""

import roster
from bodies import HEAD_HEIGHT
from designs import design_of
from tracing import trace

YAW, PITCH = 14, 4
BELOW_HEAD = .72
HEADROOM = .06
TIGHTEST, WIDEST = 1.42, 1.68


def _framed(design):
    """The figure turned a little and fitted into the unit square: a bust, or the whole of a round creature."""
    shape = design.body.at(y=-design.head_height).turn(yaw=YAW).turn(PITCH)
    top = max(y for surface in shape if surface.bone == "head" for _, y, _ in surface.points) + HEADROOM
    below = BELOW_HEAD if design.head_height == HEAD_HEIGHT else .62
    span = min(max(top + below, TIGHTEST), WIDEST)
    return shape.at(span / 2, below).scale(1 / span)


def generate(out):
    for figure in roster.FIGURES:
        out(f"art/{figure.portrait}.svg", trace(_framed(design_of(figure))))
