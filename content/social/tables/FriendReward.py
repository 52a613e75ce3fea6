"""The awards of the friend boss ranking."""

import items

# best rank, worst rank, diamonds, heroic scrolls, hearts
RANGES = ((1, 1, 1000, 5, 200), (2, 2, 800, 4, 160), (3, 3, 600, 3, 120), (4, 10, 400, 2, 100), (11, 20, 250, 1, 80),
          (21, 50, 150, 0, 60), (51, 100, 80, 0, 40))


def rows():
    """Keys run from 1, the best ranks first."""
    prizes = (items.DIAMOND, items.HEROIC_SCROLL, items.HEART)
    return [{"ID": key, "LvMin": best, "LvMax": worst,
             "Item": [{"ItemId": item, "Num": amount} for item, amount in zip(prizes, amounts) if amount]}
            for key, (best, worst, *amounts) in enumerate(RANGES, 1)]
