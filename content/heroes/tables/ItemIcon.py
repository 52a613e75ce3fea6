"""The pictures behind and around an item's icon."""

import items


def rows():
    """One row per quality."""
    return [{"ID": quality, "ItemBgPath": f"Frames/back_{quality}", "ItemFramPath": f"Frames/rim_{quality}"}
            for quality in items.QUALITIES]
