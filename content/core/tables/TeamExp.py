"""Player levels."""

MAX_LEVEL = 120


def rows():
    """Exp is what it takes to reach the row's level from the one below; Reward is in diamonds."""
    for level in range(1, MAX_LEVEL + 1):
        steps = level - 1
        yield {"ID": level, "Id": level, "Level": level, "Exp": 40 * steps + 5 * steps ** 2,
               "Reward": 10 + level // 10 * 5 if steps else 0}
