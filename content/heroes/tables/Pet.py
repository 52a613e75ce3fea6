"""What a pet's next level costs, in gold and food, and the food that a rebirth gives back."""

import items
import pets


def _food(level):
    return 10 * level


def rows():
    """Keyed by pet x 1000 + level."""
    for pet in pets.PETS:
        for level in pets.LEVELS:
            yield {"ID": pet.id * 1000 + level, "Name": pet.name_id, "Lv": level, "HeroCard": pet.figure.portrait,
                   "Prefab": pet.figure.prefab, "ItemId1": items.GOLD, "Num1": 500 * level,
                   "ItemId2": items.PET_FOOD, "Num2": _food(level),
                   "BackItemId": items.PET_FOOD, "BackNum": sum(map(_food, range(1, level)))}
