"""What heroes wear: twelve tiers of equipment, four career weapons, twelve artifacts and four kinds of crystal."""

from typing import NamedTuple

import attributes as attr
import items
import roster
from phrase import Phrase


class Tier(NamedTuple):
    """Four pieces of one make. From the blue quality on they are a suit."""

    number: int
    key: str
    stars: int
    name: Phrase

    @property
    def quality(self):
        """Two tiers share a quality."""
        return (self.number + 1) // 2

    @property
    def is_suit(self):
        """Whether wearing several pieces gives a bonus."""
        return self.quality >= items.BLUE

    @property
    def suit_name_id(self):
        """The text id of the suit's name."""
        return 124000 + self.number


TIERS = (
    Tier(1, "novice", 1, Phrase("Novice", "新手", "新手", "Tân Binh")),
    Tier(2, "iron", 2, Phrase("Iron", "黑铁", "黑鐵", "Sắt")),
    Tier(3, "bronze", 1, Phrase("Bronze", "青铜", "青銅", "Đồng")),
    Tier(4, "forest", 2, Phrase("Forest", "森林", "森林", "Rừng Xanh")),
    Tier(5, "knight", 2, Phrase("Knight's", "骑士", "騎士", "Hiệp Sĩ")),
    Tier(6, "glacier", 3, Phrase("Glacier", "冰川", "冰川", "Băng Hà")),
    Tier(7, "dusk", 3, Phrase("Dusk", "暮色", "暮色", "Hoàng Hôn")),
    Tier(8, "storm", 4, Phrase("Storm", "风暴", "風暴", "Bão Tố")),
    Tier(9, "sun", 4, Phrase("Sunforged", "日铸", "日鑄", "Thái Dương")),
    Tier(10, "dragon", 5, Phrase("Dragon", "巨龙", "巨龍", "Rồng")),
    Tier(11, "inferno", 5, Phrase("Inferno", "炼狱", "煉獄", "Hỏa Ngục")),
    Tier(12, "keeper", 6, Phrase("Keeper's", "守灯人", "守燈人", "Người Giữ Đèn")),
)


class Slot(NamedTuple):
    """A kind of piece. `name` takes the tier's name; `amount` is that of the first tier."""

    key: str
    name: Phrase
    attribute: int
    amount: int


SLOTS = {
    items.WEAPON: Slot("sword", Phrase("{0} Sword", "{0}之剑", "{0}之劍", "Kiếm {0}"), attr.ATTACK, 14),
    items.ARMOR: Slot("armor", Phrase("{0} Armor", "{0}护甲", "{0}護甲", "Giáp {0}"), attr.HEALTH, 110),
    items.ACCESSORY: Slot("charm", Phrase("{0} Charm", "{0}饰品", "{0}飾品", "Bùa {0}"), attr.ATTACK, 10),
    items.SHOES: Slot("boots", Phrase("{0} Boots", "{0}战靴", "{0}戰靴", "Giày {0}"), attr.HEALTH, 75),
}


class CareerWeapon(NamedTuple):
    """A weapon that anyone can wear, with bonuses for one career."""

    key: str
    name: Phrase
    bonuses: dict


CAREER_WEAPONS = {
    roster.WARRIOR: CareerWeapon("maul", Phrase("Titan's Maul", "泰坦巨锤", "泰坦巨錘", "Búa Titan"),
                                 {attr.HEALTH_PERCENT: 0.08, attr.BLOCK: 0.05}),
    roster.RANGER: CareerWeapon("bow", Phrase("Comet Bow", "彗星长弓", "彗星長弓", "Cung Sao Chổi"),
                                {attr.ATTACK_PERCENT: 0.06, attr.PRECISION: 0.08}),
    roster.SWORDSMAN: CareerWeapon("blades", Phrase("Twin Eclipse", "双蚀之刃", "雙蝕之刃", "Song Nhật Thực"),
                                   {attr.CRIT: 0.05, attr.CRIT_DAMAGE: 0.12}),
    roster.MAGE: CareerWeapon("staff", Phrase("Astral Staff", "星界法杖", "星界法杖", "Trượng Tinh Tú"),
                              {attr.ATTACK_PERCENT: 0.06, attr.SKILL_DAMAGE: 0.1}),
}


class Artifact(NamedTuple):
    """`bonuses` are those of level 1; the last counts only for a hero of the artifact's camp."""

    key: str
    camp: int
    greater: bool
    name: Phrase
    bonuses: dict

    @property
    def quality(self):
        """The same at all levels."""
        return items.ORANGE if self.greater else items.PURPLE

    @property
    def levels(self):
        """A level shows as that many stars."""
        return range(1, 7 if self.greater else 4)

    def item_id(self, level=1):
        """Each level is an item of its own."""
        return items.artifact(self.camp, self.greater, level)


ARTIFACTS = (
    Artifact("horn", roster.HUMAN, False, Phrase("Herald's Horn", "传令号角", "傳令號角", "Tù Và Truyền Lệnh"),
             {attr.ATTACK: 120, attr.SPEED: 8}),
    Artifact("crown", roster.HUMAN, True, Phrase("First King's Crown", "始王之冠", "始王之冠", "Vương Miện Tiên Đế"),
             {attr.ATTACK_PERCENT: 0.05, attr.HEALTH: 1500, attr.SKILL_DAMAGE: 0.1}),
    Artifact("candle", roster.UNDEAD, False, Phrase("Wake Candle", "守灵烛", "守靈燭", "Nến Canh Hồn"),
             {attr.HEALTH: 900, attr.ARMOR_BREAK: 0.06}),
    Artifact("grimoire", roster.UNDEAD, True, Phrase("Pale Grimoire", "苍白魔典", "蒼白魔典", "Ma Thư Nhợt Nhạt"),
             {attr.SKILL_DAMAGE: 0.08, attr.ATTACK: 200, attr.DAMAGE_REDUCTION: 0.05}),
    Artifact("compass", roster.MACHINE, False, Phrase("Brass Compass", "黄铜罗盘", "黃銅羅盤", "La Bàn Đồng"),
             {attr.PRECISION: 0.06, attr.ARMOR_PERCENT: 0.12}),
    Artifact("hourglass", roster.MACHINE, True, Phrase("Endless Hourglass", "无尽沙漏", "無盡沙漏",
                                                       "Đồng Hồ Cát Vô Tận"),
             {attr.SPEED: 14, attr.HEALTH_PERCENT: 0.05, attr.BLOCK: 0.06}),
    Artifact("fang", roster.BEAST, False, Phrase("Alpha's Fang", "头狼之牙", "頭狼之牙", "Nanh Đầu Đàn"),
             {attr.CRIT: 0.04, attr.ATTACK: 100}),
    Artifact("mask", roster.BEAST, True, Phrase("Wildwood Mask", "荒林面具", "荒林面具", "Mặt Nạ Rừng Hoang"),
             {attr.HEALTH_PERCENT: 0.06, attr.CRIT: 0.04, attr.CRIT_DAMAGE: 0.12}),
    Artifact("harp", roster.ANGEL, False, Phrase("Morning Harp", "晨光竖琴", "晨光豎琴", "Hạc Cầm Ban Mai"),
             {attr.HEALTH_PERCENT: 0.04, attr.CONTROL_IMMUNITY: 0.06}),
    Artifact("grail", roster.ANGEL, True, Phrase("Radiant Grail", "光辉圣杯", "光輝聖杯", "Chén Thánh Rạng Ngời"),
             {attr.DAMAGE_REDUCTION: 0.04, attr.HEALTH: 1800, attr.TRUE_DAMAGE: 0.05}),
    Artifact("dagger", roster.DEMON, False, Phrase("Pact Dagger", "契约匕首", "契約匕首", "Dao Khế Ước"),
             {attr.ATTACK_PERCENT: 0.04, attr.CRIT_DAMAGE: 0.08}),
    Artifact("eye", roster.DEMON, True, Phrase("Eye of the Abyss", "深渊之眼", "深淵之眼", "Mắt Vực Thẳm"),
             {attr.ATTACK_PERCENT: 0.06, attr.ARMOR_BREAK: 0.08, attr.TRUE_DAMAGE: 0.05}),
)


class Crystal(NamedTuple):
    """`bonuses` are the two fixed attributes, with what each level adds."""

    number: int
    key: str
    name: Phrase
    bonuses: dict

    def name_id(self, quality):
        """The text id of its name, which grows grander with the quality."""
        return 123000 + self.number * 10 + quality


CRYSTALS = (
    Crystal(1, "emerald", Phrase("Emerald", "翡翠", "翡翠", "Lục Bảo"), {attr.HEALTH: 220, attr.HEALTH_PERCENT: 0.01}),
    Crystal(2, "ruby", Phrase("Ruby", "红宝石", "紅寶石", "Hồng Ngọc"), {attr.ATTACK: 30, attr.ATTACK_PERCENT: 0.008}),
    Crystal(3, "sapphire", Phrase("Sapphire", "蓝宝石", "藍寶石", "Lam Ngọc"), {attr.SPEED: 4, attr.HEALTH: 120}),
    Crystal(4, "topaz", Phrase("Topaz", "黄玉", "黃玉", "Hoàng Ngọc"), {attr.CRIT: 0.008, attr.CRIT_DAMAGE: 0.015}),
)
CRYSTAL_CUTS = dict(zip(items.QUALITIES, (
    Phrase("Rough {0}", "粗糙{0}", "粗糙{0}", "{0} Thô"),
    Phrase("Cut {0}", "切制{0}", "切製{0}", "{0} Đã Cắt"),
    Phrase("Polished {0}", "抛光{0}", "拋光{0}", "{0} Mài Bóng"),
    Phrase("Flawless {0}", "无瑕{0}", "無瑕{0}", "{0} Hoàn Mỹ"),
    Phrase("Royal {0}", "皇家{0}", "皇家{0}", "{0} Hoàng Gia"),
    Phrase("Celestial {0}", "天界{0}", "天界{0}", "{0} Thiên Giới"),
)))
