"""The buffs of fights, then the bonuses of passive skills, which have no icon and never run out."""

import buffs
import skills


def rows():
    """A passive skill's buff has the id of the skill."""
    yield from (buff.row() for buff in buffs.BUFFS)
    for passive in skills.PASSIVES.values():
        for level in skills.LEVELS:
            yield {"ID": passive.skill_id(level), "Note": passive.name.en, "Type": buffs.ATTRIBUTE,
                   "TypeValue": passive.attribute, "Value": passive.bonus(level)}
