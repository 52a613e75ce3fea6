"""The badges of the VIP levels."""

TOP_LEVEL = 13


def rows():
    """One row per level, from 0."""
    return [{"ID": level, "VIPIconPath": f"Assets/ArtRes/UI/Badges/vip_{level}.png",
             "VIPIconRechargePath": f"Assets/ArtRes/UI/Badges/vip_large_{level}.png"}
            for level in range(TOP_LEVEL + 1)]
