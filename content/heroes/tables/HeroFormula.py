"""Recipes, keyed by the hero they make: five and six stars are composed, the higher ones are star-ups."""

import heroes
import roster

_ANY = -1
_END = {"Group": 0, "HeroId": 0, "Star": 0, "Number": 0}
_STAR_UP_COSTS = {7: 1000, 8: 2000, 9: 4000, 10: 8000}


def _copies(figure, star, number):
    return {"Group": figure.camp, "HeroId": heroes.hero_id(figure.key, star), "Star": star, "Number": number}


def _any_of(camp, star, number):
    return {"Group": camp, "HeroId": _ANY, "Star": star, "Number": number}


def _composition(figure, star):
    """The four slots of the compose form: the master, its copies, a comrade and any heroes of the camp."""
    camp = [other for other in roster.HEROES if other.camp == figure.camp]
    comrade = camp[(camp.index(figure) + 1) % len(camp)]
    below = star - 1
    return [_copies(figure, below, 1), _copies(figure, below, 1), _copies(comrade, below, 1),
            _any_of(figure.camp, below, 2 if star == 5 else 3)]


def _star_up(figure, star):
    """One to three slots, and the entry that ends them. Camp 0 is any camp."""
    return {
        7: [_any_of(figure.camp, 5, 2)],
        8: [_any_of(figure.camp, 5, 2), _any_of(0, 6, 1)],
        9: [_copies(figure, 5, 1), _any_of(figure.camp, 5, 2), _any_of(0, 6, 1)],
        10: [_copies(figure, 5, 2), _any_of(figure.camp, 6, 1), _any_of(0, 9, 1)],
    }[star] + [_END]


def rows():
    """Only a star-up costs grade stones."""
    for figure in roster.HEROES:
        for star in range(5, 11):
            made = heroes.hero_id(figure.key, star)
            formula = _star_up(figure, star) if star in _STAR_UP_COSTS else _composition(figure, star)
            yield {"ID": made, "Star": star, "Formula": formula, "Cost": _STAR_UP_COSTS.get(star, 0),
                   "NextHeroId": made}
