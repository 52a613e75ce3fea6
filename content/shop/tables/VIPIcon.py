"""The badges of the VIP levels."""

TOP_LEVEL = 13


def rows():
    """One row per level, from 0."""
    return [{"ID": level, "VIPIconPath": f"Badges/vip_{level}", "VIPIconRechargePath": f"Badges/vip_large_{level}"}
            for level in range(TOP_LEVEL + 1)]
