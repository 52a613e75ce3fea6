"""What each hero level costs."""

import heroes


def rows():
    """A row holds the price of reaching its level, so the first is free."""
    for level in range(1, heroes.MAX_LEVEL + 1):
        steps = level - 1
        yield {"ID": level, "Level": level, "ItemNum": 8 * steps + steps ** 2 // 2, "Gold": 20 * steps + steps ** 2}
