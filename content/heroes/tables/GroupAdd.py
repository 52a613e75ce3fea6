"""The camp bonuses of a line-up."""

import attributes as attr
import camp_bonuses
import roster


def rows():
    """Group counts the heroes of each camp, and AttrType is the id of the attribute's name."""
    for bonus in camp_bonuses.BONUSES:
        gains = {attr.HEALTH_PERCENT: bonus.health, attr.ATTACK_PERCENT: bonus.attack, **bonus.extra}
        yield {"ID": bonus.id, "Name": bonus.name_id, "Dec1": bonus.name_id + 1, "Dec2": camp_bonuses.HEADING_ID,
               "Icon": f"Badges/bonus_{bonus.id}",
               "Group": [bonus.heroes_per_camp if camp in bonus.camps else 0 for camp in roster.CAMPS],
               "Add": [{"AttrType": attr.text_id(attribute), "AttrVal": gain} for attribute, gain in gains.items()]}
