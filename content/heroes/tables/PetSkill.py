"""Each pet's four auras at each level: the bonus, the price of the next level and what a rebirth gives back."""

import attributes as attr
import items
import pets

_GOLD_PER_LEVEL, _GEMS_PER_LEVEL = 2000, 2


def _row(pet, slot, aura, level):
    levels_paid = sum(range(1, level))
    return {
        "ID": pet.aura_id(slot, level), "Lv": level, "Name": aura.name_id, "Des": aura.description_id(level),
        "ItemId1": items.GOLD, "Num1": _GOLD_PER_LEVEL * level, "ItemId2": items.PET_GEM,
        "Num2": _GEMS_PER_LEVEL * level,
        "BackItemId1": items.GOLD, "BackNum1": _GOLD_PER_LEVEL * levels_paid,
        "BackItemId2": items.PET_GEM, "BackNum2": _GEMS_PER_LEVEL * levels_paid,
        "ArtAttr": [attr.entry("ArtAttr", aura.attribute, aura.bonus(level))],
        "NextId": pet.aura_id(slot, level + 1) if level < pets.MAX_SKILL_LEVEL else 0,
    }


def rows():
    """The levels of one aura have consecutive ids."""
    for pet in pets.PETS:
        for slot, aura in enumerate(pet.auras):
            yield from (_row(pet, slot, aura, level) for level in pets.SKILL_LEVELS)
