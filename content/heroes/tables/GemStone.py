"""Crystals. A level-up stays within a kind; a conversion rolls another kind of the same level."""

import attributes as attr
import gear
import items

_LEVELS_PER_QUALITY = 3
_LEVELS = range(1, _LEVELS_PER_QUALITY * len(items.QUALITIES) + 1)


def _gold(level):
    return 2000 * level * level


def _dust(level):
    return 20 * level


def _row(crystal, level):
    rank, step = divmod(level - 1, _LEVELS_PER_QUALITY)
    quality = items.QUALITIES[rank]
    (first, first_gain), (second, second_gain) = crystal.bonuses.items()
    return {
        "ID": items.crystal(crystal.number, level), "Name": crystal.name_id(quality), "Quality": quality,
        "Star": step + 1, "Icon": f"Crystals/{crystal.key}_{quality}", "Level": level,
        "GoldNum1": _gold(level), "UpId1": items.MAGIC_DUST, "UpNum1": _dust(level),
        "GoldNum2": _gold(level) // 4, "RefreshItemId2": items.MAGIC_DUST, "RefreshNum2": _dust(level) // 4,
        "DecomposeId1": sum(map(_gold, range(1, level))) // 2,
        "DecomposeId2": items.MAGIC_DUST, "DecomposeNum2": sum(map(_dust, range(1, level))),
        "AttePool1": first, "Attr1": attr.scaled(first, first_gain, level),
        "AttePool2": second, "Attr2": attr.scaled(second, second_gain, level),
        "Probability": 1, "Cost": 10 * level,
        "NextId1": items.crystal(crystal.number, level + 1) if level + 1 in _LEVELS else 0,
    }


def rows():
    """Three levels to a quality."""
    return (_row(crystal, level) for crystal in gear.CRYSTALS for level in _LEVELS)
