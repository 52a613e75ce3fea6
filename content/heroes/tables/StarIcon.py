"""The star and the head frame of each star level."""

import heroes


def _star(star):
    if star <= 5:
        return "Badges/star"
    return "Badges/star_red" if star < 10 else "Badges/star_top"


def rows():
    """A head frame is filled, so it goes behind the portrait."""
    return [{"ID": star, "Path": _star(star), "HeroHeadFramePath": f"Frames/head_{star}"} for star in heroes.STARS]
