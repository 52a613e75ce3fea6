"""The states that skills leave on fighters, and the lasting bonuses behind passive skills."""

from typing import NamedTuple

import attributes as attr
from phrase import Phrase

# The Type column. The client knows ATTRIBUTE and CONTROL; the Value of the first two is a share of the caster's attack.
HARM_EACH_ROUND, HEAL_EACH_ROUND, ATTRIBUTE, CONTROL = 1, 2, 6, 9
STACKS = -1


class Buff(NamedTuple):
    """One row of the buff table. Of two icons, the first is the thief's and the second the victim's."""

    id: int
    icons: tuple
    rounds: int
    type: int
    type_value: int
    value: float
    name: Phrase

    def row(self):
        return {"ID": self.id, "Note": self.name.en, "Icon": ",".join(f"BuffIcon/{icon}" for icon in self.icons),
                "Round": self.rounds, "Type": self.type, "TypeValue": self.type_value, "Value": self.value}


STONE = Buff(1, ("stone",), 1, CONTROL, 1, 0, Phrase("Petrify", "石化", "石化", "Hóa đá"))
FROZEN = Buff(2, ("frozen",), 1, CONTROL, 2, 0, Phrase("Freeze", "冰冻", "冰凍", "Đóng băng"))
STUN = Buff(3, ("stun",), 1, CONTROL, 3, 0, Phrase("Stun", "眩晕", "暈眩", "Choáng"))
SILENCE = Buff(4, ("chenmo",), 2, CONTROL, 4, 0, Phrase("Silence", "沉默", "沉默", "Câm lặng"))
BURN = Buff(11, ("burn",), 2, HARM_EACH_ROUND, 1, 0.3, Phrase("Burn", "燃烧", "燃燒", "Thiêu đốt"))
POISON = Buff(12, ("poison",), 3, HARM_EACH_ROUND, 2, 0.2, Phrase("Poison", "中毒", "中毒", "Trúng độc"))
BLEED = Buff(13, ("bleed",), 2, HARM_EACH_ROUND, 3, 0.35, Phrase("Bleed", "流血", "流血", "Chảy máu"))
REGROWTH = Buff(14, ("regrowth",), 3, HEAL_EACH_ROUND, 1, 0.3, Phrase("Regrowth", "再生", "再生", "Tái sinh"))
MIGHT = Buff(21, ("might",), 2, ATTRIBUTE, attr.ATTACK_PERCENT, 0.2, Phrase("Might", "强攻", "強攻", "Cường lực"))
GUARD = Buff(22, ("guard",), 2, ATTRIBUTE, attr.ARMOR_PERCENT, 0.4, Phrase("Guard", "守护", "守護", "Hộ vệ"))
HASTE = Buff(23, ("haste",), 2, ATTRIBUTE, attr.SPEED, 30, Phrase("Haste", "急速", "急速", "Thần tốc"))
FOCUS = Buff(24, ("focus",), 2, ATTRIBUTE, attr.CRIT, 0.2, Phrase("Focus", "专注", "專注", "Tập trung"))
FURY = Buff(25, ("fury",), STACKS, ATTRIBUTE, attr.ATTACK_PERCENT, 0.08, Phrase("Fury", "狂怒", "狂怒", "Cuồng nộ"))
WEAKNESS = Buff(31, ("weakness",), 2, ATTRIBUTE, attr.ATTACK_PERCENT, -0.2,
                Phrase("Weakness", "虚弱", "虛弱", "Suy yếu"))
SUNDER = Buff(32, ("sunder",), 2, ATTRIBUTE, attr.ARMOR_PERCENT, -0.3, Phrase("Sunder", "碎甲", "碎甲", "Vỡ giáp"))
SLOW = Buff(33, ("slow",), 2, ATTRIBUTE, attr.SPEED, -30, Phrase("Slow", "迟缓", "遲緩", "Làm chậm"))
SIPHON = Buff(41, ("siphon", "siphoned"), 2, ATTRIBUTE, attr.ATTACK_PERCENT, 0.15,
              Phrase("Siphon", "汲取", "汲取", "Hút sức"))

BUFFS = (STONE, FROZEN, STUN, SILENCE, BURN, POISON, BLEED, REGROWTH, MIGHT, GUARD, HASTE, FOCUS, FURY, WEAKNESS,
         SUNDER, SLOW, SIPHON)
