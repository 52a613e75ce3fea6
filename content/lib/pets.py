"""The pets: each has one skill that it uses in a fight and four that strengthen the team."""

from dataclasses import dataclass

import attributes as attr
import buffs
import roster
from phrase import Phrase
from skills import ALL, THREE_AT_RANDOM, Active

# The game server's tunables must agree with these.
GRADE_LEVEL_CAPS = (20, 40, 60, 80)
MAX_SKILL_LEVEL = 10

LEVELS = range(1, GRADE_LEVEL_CAPS[-1] + 1)
SKILL_LEVELS = range(1, MAX_SKILL_LEVEL + 1)


@dataclass(frozen=True)
class Aura:
    """A pet skill. `amount` is what each of its levels gives."""

    key: str
    name: Phrase
    attribute: int
    amount: float

    @property
    def name_id(self):
        """The text id of its name."""
        return 170000 + AURAS.index(self) * 100

    def description_id(self, level):
        """The text id of what it does at a level."""
        return self.name_id + level

    def bonus(self, level):
        """The amount at a level."""
        return attr.scaled(self.attribute, self.amount, level)


VIGOR = Aura("vigor", Phrase("Vigor", "活力", "活力", "Sinh Lực"), attr.HEALTH, 150)
CLAWS = Aura("claws", Phrase("Sharp Claws", "利爪", "利爪", "Vuốt Sắc"), attr.ATTACK, 20)
SCALES = Aura("scales", Phrase("Tough Hide", "坚皮", "堅皮", "Da Dày"), attr.ARMOR_PERCENT, 0.02)
WIND = Aura("wind", Phrase("Tailwind", "顺风", "順風", "Gió Thuận"), attr.SPEED, 3)
INSTINCT = Aura("instinct", Phrase("Instinct", "本能", "本能", "Bản Năng"), attr.CRIT, 0.01)
BOND = Aura("bond", Phrase("Kindred Bond", "羁绊", "羈絆", "Gắn Kết"), attr.SKILL_DAMAGE, 0.015)
WATCH = Aura("watch", Phrase("Night Watch", "守夜", "守夜", "Canh Đêm"), attr.BLOCK, 0.01)
AURAS = (VIGOR, CLAWS, SCALES, WIND, INSTINCT, BOND, WATCH)


@dataclass(frozen=True)
class Pet:
    """One kind of pet. `price` is the number of pet gems that it takes to activate it."""

    id: int
    key: str
    name: Phrase
    price: int
    active: Active
    auras: tuple

    @property
    def figure(self):
        """Its model and portrait."""
        return roster.BY_KEY[self.key]

    @property
    def name_id(self):
        """The text id of its name."""
        return 122000 + self.id

    def skill_id(self, level=1):
        """The skill table id of its fighting skill. All levels share the script that has the id of level 1."""
        return 10000 + self.id * 100 + level

    def aura_id(self, slot, level=1):
        """The pet skill table id of the aura in a slot."""
        return self.id * 1000 + (slot + 1) * 100 + level


PETS = (
    Pet(1, "ember", Phrase("Ember", "小烬", "小燼", "Than Hồng"), 10,
        Active(Phrase("Whelp Fire", "幼龙之火", "幼龍之火", "Lửa Rồng Con"), THREE_AT_RANDOM, 60, buffs.BURN),
        (CLAWS, VIGOR, INSTINCT, BOND)),
    Pet(2, "frost", Phrase("Frost", "小霜", "小霜", "Sương Giá"), 30,
        Active(Phrase("Snowball", "雪球", "雪球", "Cầu Tuyết"), THREE_AT_RANDOM, 50, buffs.FROZEN, 30),
        (VIGOR, SCALES, CLAWS, WATCH)),
    Pet(3, "sprout", Phrase("Sprout", "小芽", "小芽", "Mầm Xanh"), 50,
        Active(Phrase("Spring Rain", "春雨", "春雨", "Mưa Xuân"), THREE_AT_RANDOM, 30, heal=40,
               boost_team=buffs.REGROWTH),
        (VIGOR, WATCH, SCALES, BOND)),
    Pet(4, "zap", Phrase("Zap", "小雷", "小雷", "Tia Chớp"), 80,
        Active(Phrase("Thunderclap", "雷鸣", "雷鳴", "Sấm Rền"), ALL, 40, buffs.STUN, 20),
        (WIND, CLAWS, INSTINCT, VIGOR)),
    Pet(5, "glim", Phrase("Glim", "小萤", "小螢", "Đom Đóm"), 120,
        Active(Phrase("Guiding Light", "引路之光", "引路之光", "Ánh Dẫn Lối"), ALL, 35, boost_team=buffs.MIGHT),
        (BOND, VIGOR, WIND, CLAWS)),
)


def level_factor(level):
    """How much harder a pet's skill hits and heals at a level."""
    return 1 + (level - 1) / 40
