"""The flags that a guild may fly."""

FLAGS = 15


def rows():
    """One row for each picture of art/emblems.gen.py."""
    return [{"ID": flag, "Icon": f"Guild/flag_{flag}"} for flag in range(1, FLAGS + 1)]
