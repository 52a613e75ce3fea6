"""The items that each stage can drop."""

import campaign
import items

_GEAR_SLOTS = range(1, items.ARTIFACT_SLOT)
_CHAPTERS_PER_TIER = 3
# Each with the chapter from which it drops.
_EXTRAS = ((1, items.GRADE_STONE), (1, items.star_chip(3)), (2, items.BASIC_SCROLL), (4, items.MAGIC_DUST),
           (6, items.star_chip(4)), (9, items.WHEEL_COIN), (11, items.PET_FOOD), (13, items.ARENA_TICKET),
           (19, items.star_chip(5)))


def rows():
    """A full set of gear that improves with the chapters, and ever more besides."""
    for stage in campaign.stages():
        tier = items.TIERS[(stage.chapter - 1) // _CHAPTERS_PER_TIER]
        gear = [items.equipment(slot, tier) for slot in _GEAR_SLOTS]
        yield {"ID": stage.id, "Item": gear + [item for chapter, item in _EXTRAS if chapter <= stage.chapter]}
