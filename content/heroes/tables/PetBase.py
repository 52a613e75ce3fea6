"""The kinds of pet."""

import pets


def rows():
    """In the order of the pet list."""
    for pet in pets.PETS:
        yield {"ID": pet.id, "Name": pet.name_id, "PetCard1": pet.figure.portrait, "PetCard2": pet.figure.portrait,
               "Prefab": pet.figure.prefab, "ItemNumber": pet.price,
               "SkillBase": pet.skill_id(), "SkillBaseIcon": f"Skills/{pet.key}",
               "SkillId": [pet.aura_id(slot) for slot in range(len(pet.auras))],
               "SkillIcon": [f"Skills/{aura.key}" for aura in pet.auras]}
