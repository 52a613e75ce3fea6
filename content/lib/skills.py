"""What every fighter can do: a basic attack, an active skill and up to three passive skills.

The client only replays a fight, so what an active skill does is written into its Events for the server to read.
"""

from dataclasses import dataclass

import attributes as attr
import buffs
import heroes
import roster
from phrase import Phrase

LEVELS = (1, 2, 3)
OPENING_GRADES = (0, 1, 3, 5)

# EventCond. The values are a target rule, a percentage or a buff id.
APPLY_AT_ONCE = -1
TARGETS, DAMAGE, INFLICT, CHANCE, BOOST_SELF, BOOST_TEAM, HEAL_TEAM, DRAIN, REVIVE, STEAL = range(1, 11)

# Target rules.
ONE, FRONT_ROW, BACK_ROW, THREE_AT_RANDOM, WEAKEST, ALL = range(1, 7)


@dataclass(frozen=True)
class Active:
    """A skill that is played by a script. Amounts are percentages, of the caster's attack where they hit or heal."""

    name: Phrase
    targets: int
    damage: int
    inflict: buffs.Buff = None
    chance: int = 100
    boost_self: buffs.Buff = None
    boost_team: buffs.Buff = None
    heal: int = 0
    drain: int = 0
    revive: int = 0
    steal: buffs.Buff = None

    def events(self, factor=1):
        """The EventValue of each EventCond that applies, with damage and healing multiplied by `factor`."""
        values = {TARGETS: self.targets, DAMAGE: round(self.damage * factor), HEAL_TEAM: round(self.heal * factor),
                  CHANCE: self.inflict and self.chance, DRAIN: self.drain, REVIVE: self.revive}
        states = {INFLICT: self.inflict, BOOST_SELF: self.boost_self, BOOST_TEAM: self.boost_team, STEAL: self.steal}
        values.update({kind: buff.id for kind, buff in states.items() if buff})
        return {kind: value for kind, value in sorted(values.items()) if value}


BASIC_ATTACK = Active(Phrase("Attack", "普通攻击", "普通攻擊", "Đánh thường"), ONE, 100)

ACTIVES = {
    "aldric": Active(Phrase("Rallying Blow", "振军重击", "振軍重擊", "Đòn Hiệu Triệu"), ONE, 200,
                     boost_team=buffs.GUARD),
    "wren": Active(Phrase("Arrow Rain", "箭雨", "箭雨", "Mưa Tên"), ALL, 85, boost_self=buffs.HASTE),
    "rowan": Active(Phrase("Sabre Flurry", "军刀乱舞", "軍刀亂舞", "Loạn Đao"), ONE, 280, boost_self=buffs.FOCUS),
    "orrin": Active(Phrase("Meteor", "陨石术", "隕石術", "Thiên Thạch"), ALL, 80, buffs.BURN, 50),
    "morgrim": Active(Phrase("Grave Cleave", "墓碑劈斩", "墓碑劈斬", "Trảm Mộ"), FRONT_ROW, 160, buffs.WEAKNESS),
    "vesper": Active(Phrase("Plague Arrows", "瘟疫之箭", "瘟疫之箭", "Tên Dịch Bệnh"), THREE_AT_RANDOM, 110,
                     buffs.POISON),
    "sable": Active(Phrase("Crimson Kiss", "猩红之吻", "猩紅之吻", "Nụ Hôn Máu"), WEAKEST, 220, drain=50,
                    steal=buffs.SIPHON),
    "nyx": Active(Phrase("Blizzard", "暴风雪", "暴風雪", "Bão Tuyết"), ALL, 70, buffs.FROZEN, 25),
    "bulwark": Active(Phrase("Steam Hammer", "蒸汽重锤", "蒸汽重錘", "Búa Hơi Nước"), FRONT_ROW, 140, buffs.STUN, 50),
    "sprocket": Active(Phrase("Cannonade", "连环炮击", "連環砲擊", "Pháo Kích"), BACK_ROW, 115, buffs.SUNDER),
    "volt": Active(Phrase("Overdrive", "超载连斩", "超載連斬", "Quá Tải"), ONE, 270, boost_self=buffs.FURY),
    "dynamo": Active(Phrase("Chain Lightning", "连锁闪电", "連鎖閃電", "Sét Liên Hoàn"), THREE_AT_RANDOM, 130,
                     buffs.STUN, 25),
    "bruno": Active(Phrase("Earthshaker", "撼地", "撼地", "Địa Chấn"), ALL, 80, buffs.SLOW, 60),
    "fenna": Active(Phrase("Barbed Volley", "倒刺齐射", "倒刺齊射", "Loạt Tên Gai"), BACK_ROW, 100, buffs.BLEED),
    "kiba": Active(Phrase("Moonfang", "月牙斩", "月牙斬", "Nanh Trăng"), WEAKEST, 250, buffs.BLEED),
    "hoot": Active(Phrase("Ancient Vines", "远古藤蔓", "遠古藤蔓", "Dây Leo Cổ"), THREE_AT_RANDOM, 80, buffs.STONE, 30,
                   boost_team=buffs.REGROWTH),
    "aurelia": Active(Phrase("Dawn Aegis", "黎明圣盾", "黎明聖盾", "Khiên Bình Minh"), ONE, 160,
                      boost_team=buffs.GUARD, heal=50),
    "cael": Active(Phrase("Starfall", "星落", "星落", "Sao Rơi"), THREE_AT_RANDOM, 135, boost_team=buffs.MIGHT),
    "seraph": Active(Phrase("Judgement", "圣裁", "聖裁", "Phán Quyết"), ONE, 310, buffs.SUNDER),
    "elowen": Active(Phrase("Lantern of Mercy", "慈悲之灯", "慈悲之燈", "Đèn Từ Bi"), ONE, 100, heal=90, revive=30),
    "gorath": Active(Phrase("Skullcrusher", "碎颅", "碎顱", "Nghiền Sọ"), ONE, 240, buffs.STUN, 60,
                     boost_self=buffs.FURY),
    "zix": Active(Phrase("Ember Barrage", "余烬弹幕", "餘燼彈幕", "Mưa Than Hồng"), THREE_AT_RANDOM, 115, buffs.BURN),
    "kain": Active(Phrase("Hellfire Slash", "狱火斩", "獄火斬", "Trảm Hỏa Ngục"), FRONT_ROW, 180, buffs.BURN),
    "lilith": Active(Phrase("Night's Lullaby", "夜之安眠曲", "夜之安眠曲", "Khúc Ru Đêm"), ALL, 80, buffs.SILENCE, 40),
    "slime": Active(Phrase("Belly Flop", "黏液重压", "黏液重壓", "Đè Bụng"), ONE, 160, buffs.SLOW),
    "goblin": Active(Phrase("Backstab", "背刺", "背刺", "Đâm Lén"), WEAKEST, 180),
    "shroom": Active(Phrase("Spore Cloud", "孢子云", "孢子雲", "Mây Bào Tử"), THREE_AT_RANDOM, 60, buffs.POISON, 60),
    "skeleton": Active(Phrase("Bone Shot", "骨箭", "骨箭", "Tên Xương"), BACK_ROW, 80),
    "wisp": Active(Phrase("Chilling Wail", "寒魂哀嚎", "寒魂哀嚎", "Tiếng Gào Lạnh"), FRONT_ROW, 90, buffs.FROZEN, 20),
    "drone": Active(Phrase("Bolt Burst", "电光连射", "電光連射", "Loạt Tia Điện"), THREE_AT_RANDOM, 80),
    "bat": Active(Phrase("Diving Bite", "俯冲撕咬", "俯衝撕咬", "Bổ Nhào Cắn"), ONE, 160, drain=40),
    "bandit": Active(Phrase("Sucker Blow", "闷棍", "悶棍", "Đòn Đánh Úp"), ONE, 150, buffs.STUN, 30),
    "golem": Active(Phrase("Landslide", "山崩", "山崩", "Núi Lở"), ALL, 80, buffs.STONE, 20),
    "dragon": Active(Phrase("Dragon's Breath", "龙息", "龍息", "Hơi Thở Rồng"), ALL, 85, buffs.BURN, 70),
    "reaper": Active(Phrase("Soul Harvest", "灵魂收割", "靈魂收割", "Gặt Hồn"), ALL, 85, buffs.WEAKNESS, 50, drain=20),
}


@dataclass(frozen=True)
class Passive:
    """A lasting bonus. `amount` is that of level 1."""

    number: int
    key: str
    name: Phrase
    attribute: int
    amount: float

    def skill_id(self, level):
        """The id of its skill row, and of the buff row that holds the bonus."""
        return 9000 + self.number * 10 + level

    def bonus(self, level):
        """The amount at a level: each level adds half of the first."""
        return attr.scaled(self.attribute, self.amount, (level + 1) / 2)


PASSIVES = {passive.key: passive for passive in (
    Passive(1, "stout", Phrase("Stout Heart", "坚毅之心", "堅毅之心", "Trái Tim Quả Cảm"), attr.HEALTH_PERCENT, 0.12),
    Passive(2, "eagle", Phrase("Eagle Eye", "鹰眼", "鷹眼", "Mắt Ưng"), attr.PRECISION, 0.1),
    Passive(3, "keen", Phrase("Keen Edge", "利刃", "利刃", "Lưỡi Bén"), attr.CRIT, 0.1),
    Passive(4, "arcane", Phrase("Arcane Lore", "奥术学识", "奧術學識", "Bí Thuật"), attr.SKILL_DAMAGE, 0.12),
    Passive(5, "valor", Phrase("Valor", "勇气", "勇氣", "Dũng Khí"), attr.ATTACK_PERCENT, 0.1),
    Passive(6, "undying", Phrase("Undying", "不朽", "不朽", "Bất Diệt"), attr.DAMAGE_REDUCTION, 0.06),
    Passive(7, "plating", Phrase("Riveted Plating", "铆接装甲", "鉚接裝甲", "Giáp Đinh Tán"), attr.ARMOR_PERCENT, 0.3),
    Passive(8, "wild", Phrase("Wild Pace", "野性步伐", "野性步伐", "Bước Hoang Dã"), attr.SPEED, 16),
    Passive(9, "grace", Phrase("Grace", "神恩", "神恩", "Ân Sủng"), attr.CONTROL_IMMUNITY, 0.16),
    Passive(10, "malice", Phrase("Malice", "恶意", "惡意", "Ác Ý"), attr.TRUE_DAMAGE, 0.06),
    Passive(11, "wall", Phrase("Shield Wall", "盾墙", "盾牆", "Tường Khiên"), attr.BLOCK, 0.12),
    Passive(12, "pierce", Phrase("Piercing Shot", "穿甲射击", "穿甲射擊", "Bắn Xuyên Giáp"), attr.ARMOR_BREAK, 0.16),
    Passive(13, "lethal", Phrase("Killing Stroke", "致命一击", "致命一擊", "Đòn Kết Liễu"), attr.CRIT_DAMAGE, 0.2),
    Passive(14, "surge", Phrase("Mana Surge", "魔力涌动", "魔力湧動", "Ma Lực Dâng Trào"), attr.ATTACK_PERCENT, 0.12),
)}

_CAREER_PASSIVES = {roster.WARRIOR: ("stout", "wall"), roster.RANGER: ("eagle", "pierce"),
                    roster.SWORDSMAN: ("keen", "lethal"), roster.MAGE: ("arcane", "surge")}
_CAMP_PASSIVES = {roster.HUMAN: "valor", roster.UNDEAD: "undying", roster.MACHINE: "plating", roster.BEAST: "wild",
                  roster.ANGEL: "grace", roster.DEMON: "malice"}

# The star at which each slot reaches its last level; the star-up window compares the slots in this order.
_MASTERING_STARS = (10, 7, 8, 9)
_SECOND_LEVEL_STAR = 6
_GAIN_PER_LEVEL = 0.2


def basic_id(key):
    """The skill id of a fighter's basic attack, which is also the id of its script."""
    return heroes.number(key) * 10


def active_id(key, level=1):
    """The skill id of a fighter's active skill. All levels share the script that has the id of level 1."""
    return basic_id(key) + level


def level_factor(level):
    """How much harder an active skill hits and heals at a level."""
    return 1 + _GAIN_PER_LEVEL * (level - 1)


def slots(figure, star):
    """The Skill column: the active skill, then the passives, with 0 for those that this star can never open."""
    levels = [1 + (star >= _SECOND_LEVEL_STAR) + (star >= mastering) for mastering in _MASTERING_STARS]
    first, last = _CAREER_PASSIVES[figure.career]
    passives = [PASSIVES[key] for key in (first, _CAMP_PASSIVES[figure.camp], last)]
    ids = [active_id(figure.key, levels[0])] + [passive.skill_id(level) for passive, level in zip(passives, levels[1:])]
    reach = heroes.top_grade(star) if figure.kind == "hero" else 0
    return [skill if grade <= reach else 0 for skill, grade in zip(ids, OPENING_GRADES)]
