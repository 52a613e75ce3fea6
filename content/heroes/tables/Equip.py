"""The attributes of equipment and artifacts, and how each becomes the next."""

import attributes as attr
import gear
import items

_GAIN_PER_TIER = 1.55
_PIECES_PER_FUSION = 3
_GAIN_PER_ARTIFACT_LEVEL = 0.4

# Pieces worn, attribute, and the amount for each tier that the suit has reached.
_SUIT_BONUSES = ((2, attr.HEALTH_PERCENT, 0.01), (3, attr.ATTACK_PERCENT, 0.015), (4, attr.SPEED, 3))


def _fusion_gold(tier):
    return 250 * 2 ** (tier - 1)


def _main_attribute(slot, tier):
    kind = gear.SLOTS[slot]
    return {"Pos": slot, "AttrType": kind.attribute, "AttrTypeDes": attr.text_id(kind.attribute),
            "Number": attr.scaled(kind.attribute, kind.amount, _GAIN_PER_TIER ** (tier - 1))}


def _suit(tier):
    triggers = [{"TriggerNumber": worn, **attr.entry("SuitAttr", attribute, attr.scaled(attribute, step, tier.number))}
                for worn, attribute, step in _SUIT_BONUSES]
    return {"IsSuit": 1, "SuitName": tier.suit_name_id, "Trigger": triggers,
            "SuitId": [items.equipment(slot, tier.number) for slot in items.SLOTS]}


def _piece(slot, tier):
    below, above = tier.number - 1, tier.number + 1
    row = {"ID": items.equipment(slot, tier.number), **_main_attribute(slot, tier.number)}
    if below in items.TIERS:
        row.update(NowID=items.equipment(slot, below), NeedNum2=_PIECES_PER_FUSION, Cost2=_fusion_gold(tier.number))
    if above in items.TIERS:
        row.update(EquNextID=items.equipment(slot, above), NeedNum1=_PIECES_PER_FUSION, Cost1=_fusion_gold(above))
    return row | _suit(tier) if tier.is_suit else row


def _career_weapon(career, weapon):
    return {"ID": items.career_weapon(career), **_main_attribute(items.WEAPON, items.TIERS[-1]),
            "AttrType2": attr.SPEED, "AttrTypeDes2": attr.text_id(attr.SPEED), "Number2": 20, "Job": career,
            "SuitName": items.name_id(items.career_weapon(career)),  # It heads the set in an equipment exchange.
            "JobAttr": [attr.entry("JobAttr", *bonus, attr.spaced_text_id) for bonus in weapon.bonuses.items()]}


def _artifact(artifact, level):
    factor = 1 + _GAIN_PER_ARTIFACT_LEVEL * (level - 1)
    worth = (40 if artifact.greater else 10) * 2 ** (level - 1)
    return {"ID": artifact.item_id(level), "Pos": items.ARTIFACT_SLOT, "Group": artifact.camp,
            "ArtAttr": [attr.entry("ArtAttr", attribute, attr.scaled(attribute, amount, factor), attr.spaced_text_id)
                        for attribute, amount in artifact.bonuses.items()],
            "Exp": worth, "LevelUpExp": 2 * worth,
            "ArtNextId": artifact.item_id(level + 1) if level + 1 in artifact.levels else 0}


def rows():
    """Keyed like the item table."""
    yield from (_piece(slot, tier) for slot in items.SLOTS for tier in gear.TIERS)
    yield from (_career_weapon(career, weapon) for career, weapon in gear.CAREER_WEAPONS.items())
    yield from (_artifact(artifact, level) for artifact in gear.ARTIFACTS for level in artifact.levels)
