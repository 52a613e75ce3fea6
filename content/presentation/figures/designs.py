"""Finds the design of a roster entry: the function of heroes.py or creatures.py that bears its key."""

import creatures
import heroes


def design_of(figure):
    return getattr(heroes if figure.kind == "hero" else creatures, figure.key)()
