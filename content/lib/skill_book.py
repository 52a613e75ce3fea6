"""Every row of the skill table with its name and a description that is written from what the skill does."""

from typing import NamedTuple

import attributes as attr
import heroes
import pets
import skills
from phrase import Phrase, sentences

_TARGETS = {
    skills.ONE: Phrase("one enemy", "单个敌人", "單個敵人", "một kẻ địch"),
    skills.FRONT_ROW: Phrase("the front row", "前排敌人", "前排敵人", "hàng trước"),
    skills.BACK_ROW: Phrase("the back row", "后排敌人", "後排敵人", "hàng sau"),
    skills.THREE_AT_RANDOM: Phrase("3 random enemies", "随机3名敌人", "隨機3名敵人", "3 kẻ địch ngẫu nhiên"),
    skills.WEAKEST: Phrase("the weakest enemy", "生命最低的敌人", "生命最低的敵人", "kẻ địch yếu nhất"),
    skills.ALL: Phrase("all enemies", "全体敌人", "全體敵人", "toàn bộ kẻ địch"),
}
_HITS = Phrase("Hits {0} for {1}% of Attack.", "对{0}造成{1}%攻击的伤害。", "對{0}造成{1}%攻擊的傷害。",
               "Gây sát thương bằng {1}% Tấn công lên {0}.")
_INFLICTS = Phrase("Inflicts {0}.", "附加{0}。", "附加{0}。", "Gây {0}.")
_MAY_INFLICT = Phrase("{1}% chance to inflict {0}.", "有{1}%几率附加{0}。", "有{1}%機率附加{0}。",
                      "Có {1}% cơ hội gây {0}.")
_BOOSTS_SELF = Phrase("Gains {0}.", "自身获得{0}。", "自身獲得{0}。", "Bản thân nhận {0}.")
_BOOSTS_TEAM = Phrase("Grants the team {0}.", "全体队友获得{0}。", "全體隊友獲得{0}。", "Cả đội nhận {0}.")
_STEALS = Phrase("Steals {0} of the target's {1}.", "偷取目标{0}的{1}。", "偷取目標{0}的{1}。",
                 "Cướp {0} {1} của mục tiêu.")
_SHARES = {
    skills.HEAL_TEAM: Phrase("Heals the team for {0}% of Attack.", "为全体队友恢复{0}%攻击的生命。",
                             "為全體隊友恢復{0}%攻擊的生命。", "Hồi máu cho cả đội bằng {0}% Tấn công."),
    skills.DRAIN: Phrase("Recovers {0}% of the damage as Health.", "将{0}%的伤害转化为生命。",
                         "將{0}%的傷害轉化為生命。",
                         "Hồi máu bằng {0}% sát thương gây ra."),
    skills.REVIVE: Phrase("Revives a fallen ally with {0}% Health.", "以{0}%生命复活一名队友。",
                          "以{0}%生命復活一名隊友。",
                          "Hồi sinh một đồng đội với {0}% Máu."),
}
_RAISES = Phrase("Passive: raises {0} by {1}.", "被动：{0}提高{1}。", "被動：{0}提高{1}。", "Bị động: tăng {1} {0}.")
_HIGHLIGHT = Phrase(*["<color=#FFD66B>{0}</color>"] * 4)

_NAME_TEXTS, _NOTE_TEXTS = 130000, 150000
_PASSIVE = 1


class Entry(NamedTuple):
    """A row and its two texts."""

    row: dict
    name: Phrase
    note: Phrase


def _describe(active, events):
    parts = [_HITS.format(_TARGETS[active.targets], events[skills.DAMAGE])]
    inflicts = _INFLICTS if active.chance == 100 else _MAY_INFLICT
    states = ((inflicts, active.inflict), (_BOOSTS_SELF, active.boost_self), (_BOOSTS_TEAM, active.boost_team))
    parts += [sentence.format(_HIGHLIGHT.format(buff.name), active.chance) for sentence, buff in states if buff]
    parts += [sentence.format(events[kind]) for kind, sentence in _SHARES.items() if kind in events]
    if active.steal:
        stolen = active.steal.type_value
        parts.append(_STEALS.format(attr.amount_text(stolen, active.steal.value), attr.NAMES[stolen]))
    return sentences(parts)


def _row(skill_id, level, icon, events):
    return {"ID": skill_id, "Level": level, "Name": _NAME_TEXTS + skill_id - level + 1, "Note": _NOTE_TEXTS + skill_id,
            "Icon": f"Skills/{icon}",
            "Events": [{"EventCond": kind, "EventValue": value} for kind, value in events.items()]}


def _scripted(active, skill_id, level, icon, factor=1):
    events = active.events(factor)
    row = _row(skill_id, level, icon, events) | {"ScriptID": skill_id - level + 1}
    return Entry(row, active.name, _describe(active, events))


def _passive(passive, level):
    skill_id = passive.skill_id(level)
    row = _row(skill_id, level, passive.key, {skills.APPLY_AT_ONCE: skill_id}) | {"StartCond": _PASSIVE}
    amount = attr.amount_text(passive.attribute, passive.bonus(level))
    return Entry(row, passive.name, _RAISES.format(attr.NAMES[passive.attribute], amount))


def entries():
    """The skills of heroes and monsters, then the passive ones, then those of pets."""
    for key in (figure.key for figure in heroes.FIGHTERS):
        yield _scripted(skills.BASIC_ATTACK, skills.basic_id(key), 1, "attack")
        for level in skills.LEVELS:
            yield _scripted(skills.ACTIVES[key], skills.active_id(key, level), level, key, skills.level_factor(level))
    for passive in skills.PASSIVES.values():
        for level in skills.LEVELS:
            yield _passive(passive, level)
    for pet in pets.PETS:
        for level in pets.LEVELS:
            yield _scripted(pet.active, pet.skill_id(level), level, pet.key, pets.level_factor(level))
