"""What each band of the crystal arena's ranks earns every day."""

import items

# The first and last rank, diamonds and gold.
_TIERS = ((1, 1, 300, 150000), (2, 2, 250, 120000), (3, 3, 200, 100000), (4, 4, 180, 90000), (5, 5, 160, 80000),
          (6, 10, 130, 65000), (11, 20, 100, 50000), (21, 50, 70, 35000), (51, 100, 50, 25000), (101, 9999, 30, 15000))


def rows():
    """One row for each band, the best first."""
    for key, (first, last, diamonds, gold) in enumerate(_TIERS, 1):
        yield {"ID": key, "RankMin": first, "RankMax": last, "ItemId1": items.DIAMOND, "Num1": diamonds,
               "ItemId2": items.GOLD, "Num2": gold}
