"""The texts of heroes, pets, chips, gear and camp bonuses, put together from the names in their data."""

import attributes as attr
import attributes
import camp_bonuses
import gear
import hero_names
import heroes
import items
import pets
import roster
from phrase import Phrase, tsv

_AURA = Phrase("Every hero of the team gains {1} {0}.", "全队英雄的{0}提高{1}。", "全隊英雄的{0}提高{1}。",
               "Mỗi anh hùng trong đội tăng {1} {0}.")
_CHIP = Phrase("{0} Chip", "{0}碎片", "{0}碎片", "Mảnh {0}")
_COLLECT = Phrase("Collect enough of them to get: {0}.", "集齐后可获得：{0}。", "集齊後可獲得：{0}。",
                  "Gom đủ để nhận: {0}.")
_STAR_HERO = Phrase("{0}-Star Hero", "{0}星英雄", "{0}星英雄", "Anh Hùng {0} Sao")
_STARRED = Phrase("{0}-Star {1}", "{0}星{1}", "{0}星{1}", "{1} {0} Sao")
_AT_RANDOM = Phrase("a random {0}", "随机{0}", "隨機{0}", "{0} ngẫu nhiên")
_ARTIFACT_GRADES = {items.PURPLE: Phrase("Lesser Artifact", "次级神器", "次級神器", "Thần Khí Nhỏ"),
                    items.ORANGE: Phrase("Greater Artifact", "高级神器", "高級神器", "Thần Khí Lớn")}
_SUIT = Phrase("{0} Set", "{0}套装", "{0}套裝", "Bộ {0}")
_WORN = Phrase("Equipment that raises a hero's {0}.", "可提高英雄{0}的装备。", "可提高英雄{0}的裝備。",
               "Trang bị tăng {0} cho anh hùng.")
_RELIC = Phrase("An artifact that is strongest with the {0} camp.", "由{0}英雄佩戴时最强的神器。",
                "由{0}英雄佩戴時最強的神器。",
                "Thần khí mạnh nhất khi thuộc về phe {0}.")
_BONUS_HEADING = Phrase("The whole team gains:", "全队获得：", "全隊獲得：", "Cả đội nhận:")
_BONUS_CONDITIONS = {
    1: Phrase("Field six {0} heroes.", "上阵六名{0}英雄。", "上陣六名{0}英雄。", "Ra trận sáu anh hùng {0}."),
    2: Phrase("Field three {0} and three {1} heroes.", "上阵{0}与{1}英雄各三名。", "上陣{0}與{1}英雄各三名。",
              "Ra trận ba anh hùng {0} và ba {1}."),
    3: Phrase("Field two {0}, two {1} and two {2} heroes.", "上阵{0}、{1}与{2}英雄各两名。",
              "上陣{0}、{1}與{2}英雄各兩名。",
              "Ra trận hai anh hùng {0}, hai {1} và hai {2}."),
    6: Phrase("Field one hero of every camp.", "每个阵营各上阵一名英雄。", "每個陣營各上陣一名英雄。",
              "Ra trận mỗi phe một anh hùng."),
}


def _heroes():
    for figure in heroes.FIGHTERS:
        yield heroes.name_id(figure.key), hero_names.NAMES[figure.key]
        yield heroes.story_id(figure.key), hero_names.story(figure)


def _pets():
    yield from ((pet.name_id, pet.name) for pet in pets.PETS)
    for aura in pets.AURAS:
        yield aura.name_id, aura.name
        for level in pets.SKILL_LEVELS:
            amount = attr.amount_text(aura.attribute, aura.bonus(level))
            yield aura.description_id(level), _AURA.format(attr.NAMES[aura.attribute], amount)


def _chips():
    """The id, name and description of each chip."""
    random = {items.star_chip(star): _STAR_HERO.format(star) for star in range(1, 6)}
    random |= {items.camp_chip(camp, star): _STARRED.format(star, name)
               for camp, name in hero_names.CAMPS.items() for star in items.CAMP_CHIP_STARS}
    random |= {items.artifact_chip(quality): name for quality, name in _ARTIFACT_GRADES.items()}
    for item, result in random.items():
        yield item, _CHIP.format(result), _COLLECT.format(_AT_RANDOM.format(result))
    for hero in roster.HEROES:
        name = hero_names.NAMES[hero.key]
        yield items.hero_chip(hero.key), _CHIP.format(name), _COLLECT.format(_STARRED.format(5, name))


def _wearables():
    """The id, name and description of each piece of equipment and each artifact."""
    for slot, kind in gear.SLOTS.items():
        description = _WORN.format(attr.NAMES[kind.attribute])
        for tier in gear.TIERS:
            yield items.equipment(slot, tier.number), kind.name.format(tier.name), description
    for career, weapon in gear.CAREER_WEAPONS.items():
        yield items.career_weapon(career), weapon.name, _WORN.format(attr.NAMES[attr.ATTACK])
    for artifact in gear.ARTIFACTS:
        for level in artifact.levels:
            yield artifact.item_id(level), artifact.name, _RELIC.format(hero_names.CAMPS[artifact.camp])


def _items():
    for item, name, description in (*_chips(), *_wearables()):
        yield items.name_id(item), name
        yield items.description_id(item), description
    yield from ((tier.suit_name_id, _SUIT.format(tier.name)) for tier in gear.TIERS if tier.is_suit)
    for crystal in gear.CRYSTALS:
        yield from ((crystal.name_id(quality), cut.format(crystal.name)) for quality, cut in gear.CRYSTAL_CUTS.items())


def _camp_bonuses():
    yield camp_bonuses.HEADING_ID, _BONUS_HEADING
    for bonus in camp_bonuses.BONUSES:
        yield bonus.name_id, bonus.name
        yield bonus.name_id + 1, _BONUS_CONDITIONS[len(bonus.camps)].format(*map(hero_names.CAMPS.get, bonus.camps))


def _spaced_attributes():
    spaced = Phrase(" {}", " {}", " {}", " {}")
    return ((attributes.spaced_text_id(attribute), spaced.format(name)) for attribute, name in attributes.NAMES.items())


def _career_attributes():
    between = Phrase(" {} ", "{} ", "{} ", " {} ")
    return ((attributes.career_text_id(attribute), between.format(name)) for attribute, name in attributes.NAMES.items())


def generate(out):
    """Writes them into one file."""
    out("texts/catalogue.tsv", tsv([*_heroes(), *_pets(), *_items(), *_camp_bonuses(), *_spaced_attributes(),
                                    *_career_attributes()]))
