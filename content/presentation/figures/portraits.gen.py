"""The portrait of every figure, traced from the very shapes of its model."""

import roster
from bodies import HEAD_HEIGHT
from designs import design_of
from tracing import trace

YAW, PITCH = 14, 4
BELOW_HEAD = .72
HEADROOM = .06
TIGHTEST, WIDEST = 1.42, 1.68
ROUND_MARGIN = .04


def _framed(design):
    """The figure turned a little and fitted into the unit square: a bust, or the whole of a round creature."""
    shape = design.body.at(y=-design.head_height).turn(yaw=YAW).turn(PITCH)
    if design.head_height != HEAD_HEIGHT:
        return _whole(shape)
    top = max(y for surface in shape if surface.bone == "head" for _, y, _ in surface.points) + HEADROOM
    span = min(max(top + BELOW_HEAD, TIGHTEST), WIDEST)
    return shape.at(span / 2, BELOW_HEAD).scale(1 / span)


def _whole(shape):
    """The shape centred in the unit square, its wider side filling it but for a margin, so that wings and tails
    stay inside the picture."""
    xs = [x for surface in shape for x, _, _ in surface.points]
    ys = [y for surface in shape for _, y, _ in surface.points]
    span = max(max(xs) - min(xs), max(ys) - min(ys)) * (1 + 2 * ROUND_MARGIN)
    middle_x, middle_y = (max(xs) + min(xs)) / 2, (max(ys) + min(ys)) / 2
    return shape.at(span / 2 - middle_x, span / 2 - middle_y).scale(1 / span)


def generate(out):
    for figure in roster.FIGURES:
        out(f"art/{figure.portrait}.svg", trace(_framed(design_of(figure))))
