"""The pictures behind and around an item's icon."""

import items


def rows():
    """One row per quality."""
    return [{"ID": quality, "ItemBgPath": f"Assets/ArtRes/UI/Frames/back_{quality}.png",
             "ItemFramPath": f"Assets/ArtRes/UI/Frames/rim_{quality}.png"}
            for quality in items.QUALITIES]
