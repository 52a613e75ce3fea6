"""What each band of ranks earns at the end of a season, in both arenas."""

import items

_CRYSTAL, _TEAM = 1, 2
# The first and last rank, and how many shares of the prizes they get.
_TIERS = ((1, 1, 20), (2, 2, 15), (3, 3, 12), (4, 4, 10), (5, 5, 9), (6, 10, 8), (11, 20, 5),
          (21, 50, 3), (51, 100, 2), (101, 9999, 1))
_SHARE = {
    _CRYSTAL: ((items.DIAMOND, 100), (items.HEROIC_SCROLL, 1)),
    _TEAM: ((items.DIAMOND, 120), (items.PROPHET_ORB, 1), (items.PET_GEM, 30)),
}


def rows():
    """One row for each arena and band, the best first."""
    for arena, share in _SHARE.items():
        for place, (first, last, shares) in enumerate(_TIERS, 1):
            yield {"ID": arena * 100 + place, "Type": arena, "RankMin": first, "RankMax": last,
                   "Item": [{"ItemId": item, "Num": count * shares} for item, count in share]}
