"""The buffs of fights, then the bonuses of passive skills, which have no icon and never run out."""

import buffs
import skills


def rows():
    """A passive skill's buff has the id of the skill."""
    for buff in buffs.BUFFS:
        yield {"ID": buff.id, "Note": buff.name.en, "Icon": ",".join(f"BuffIcon/{icon}" for icon in buff.icons),
               "Round": buff.rounds, "Type": buff.type, "TypeValue": buff.type_value, "Value": buff.value}
    for passive in skills.PASSIVES.values():
        for level in skills.LEVELS:
            yield {"ID": passive.skill_id(level), "Note": passive.name.en, "Type": buffs.ATTRIBUTE,
                   "TypeValue": passive.attribute, "Value": passive.bonus(level)}
