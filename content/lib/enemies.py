"""Ready-made opponents for every fight mode, graded by a strength from 1 to 120.

A table asks for `monsters(strength)`, `rivals(strength)` or `boss(key, strength)` and takes the group's `id` and
`power`. Strength 1 falls to a new player's first hero; 120 needs ten-star heroes near their last level.
"""

import functools
from typing import NamedTuple

import heroes
import roster

STRENGTHS = range(1, 121)
PLACES = 6
FRONT_PLACES = 2
BOSSES = [figure for figure in roster.MONSTERS if figure.kind == "boss"]

_COMMON = [figure for figure in roster.MONSTERS if figure.kind == "monster"]
_BOSS_EVERY = 10
_BOSS_PLACE = 0
_STAR_LEVELS = (10, 25, 45, 70, 100, 140, 160, 180, 200)  # beyond each of these levels an enemy has one star more


class Enemy(NamedTuple):
    """One figure at one strength."""

    figure: roster.Figure
    strength: int

    @property
    def id(self):
        """Its key in the enemy table."""
        return self.strength * 1000 + heroes.number(self.figure.key)

    @property
    def level(self):
        """From 1 to 246."""
        return round(self.strength ** 1.15)

    @property
    def star(self):
        """The star that goes with its level."""
        return 1 + sum(self.level > level for level in _STAR_LEVELS)


class Group(NamedTuple):
    """A line-up. `enemies` fill the places from the first on."""

    id: int
    enemies: tuple

    @property
    def power(self):
        """The power to recommend against it."""
        return sum(heroes.power(enemy.figure, enemy.star, enemy.level) for enemy in self.enemies)


def _line_up(pool, strength):
    """Six figures of the pool, melee fighters in front. Neighbouring strengths get different ones."""
    front = [figure for figure in pool if figure.melee]
    figures = [front[(strength - 1 + place) % len(front)] for place in range(FRONT_PLACES)]
    back = [figure for figure in pool if figure not in figures and figure.career != roster.WARRIOR]
    return figures + [back[(strength * 3 + place * 7) % len(back)] for place in range(PLACES - FRONT_PLACES)]


def _group(first_id, figures, strength):
    if strength not in STRENGTHS:
        raise ValueError(f"there are no enemies of strength {strength}")
    return Group(first_id + strength, tuple(Enemy(figure, strength) for figure in figures))


def monsters(strength):
    """Wild monsters: one at first, six from strength 10 on. A boss leads every tenth group."""
    figures = _line_up(_COMMON, strength)[:1 + strength // 2]
    if strength % _BOSS_EVERY == 0:
        figures[_BOSS_PLACE] = BOSSES[(strength // _BOSS_EVERY - 1) % len(BOSSES)]
    return _group(1000, figures, strength)


def rivals(strength):
    """Always six heroes."""
    return _group(2000, _line_up(roster.HEROES, strength), strength)


def boss(key, strength):
    """One boss alone: golem, dragon or reaper."""
    figure = roster.BY_KEY[key]
    return _group(3000 + BOSSES.index(figure) * 1000, [figure], strength)


def all_groups():
    """Every group of the enemy group table."""
    makers = [monsters, rivals] + [functools.partial(boss, figure.key) for figure in BOSSES]
    return [make(strength) for make in makers for strength in STRENGTHS]
