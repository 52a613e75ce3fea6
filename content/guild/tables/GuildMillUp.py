"""The levels of the mill."""

TOP_LEVEL = 8
LEVELS_PER_PICTURE = 2


def rows():
    """Each level adds to the rewards, and every other one a task."""
    return [{"ID": level, "Lv": level, "Icon": f"Guild/mill_{1 + (level - 1) // LEVELS_PER_PICTURE}",
             "LvUpCost": 0 if level == TOP_LEVEL else 100_000 * level, "Effec": 10 * (level - 1),
             "TaskNumber": 2 + level // 2} for level in range(1, TOP_LEVEL + 1)]
