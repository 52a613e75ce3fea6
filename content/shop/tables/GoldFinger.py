"""How much gold the three buys give."""

TOP_LEVEL = 120


def rows():
    """One row per player level."""
    amounts = {level: 10000 + 1000 * level for level in range(1, TOP_LEVEL + 1)}
    return [{"ID": level, "Level": level, "Num1": gold, "Num2": 2 * gold, "Num3": 5 * gold}
            for level, gold in amounts.items()]
