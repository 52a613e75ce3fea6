"""The dungeon's boosts. They are items only for their names and descriptions: no bag holds them."""

import items

_ICONS = {items.VIGOUR_BOOST: "Icons/health", items.MIGHT_BOOST: "Icons/sword", items.GUARD_BOOST: "Icons/armor"}


def rows():
    """The description takes the boost's present strength in percent."""
    for item, icon in _ICONS.items():
        yield {"ID": item, "Name": items.name_id(item), "Explain2": items.description_id(item), "Icon": icon,
               "Quality": items.PURPLE}
