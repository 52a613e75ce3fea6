"""Guild levels: the experience that each takes, and its room for members."""

TOP_LEVEL = 12


def rows():
    """The top level takes no experience."""
    return [{"ID": level, "Exp": 0 if level == TOP_LEVEL else 100 * level * (level + 1), "Number": 13 + 2 * level}
            for level in range(1, TOP_LEVEL + 1)]
