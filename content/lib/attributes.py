"""Attribute types as the tables number them. Types 5 to 13 and 15 to 21 hold fractions."""

from phrase import Phrase

HEALTH, ATTACK, ARMOR, SPEED = range(1, 5)
SKILL_DAMAGE, PRECISION, BLOCK, CRIT, CRIT_DAMAGE, ARMOR_BREAK, DAMAGE_REDUCTION, TRUE_DAMAGE = range(5, 13)
CONTROL_IMMUNITY, ENERGY = 13, 14
VS_WARRIOR, VS_RANGER, VS_SWORDSMAN, VS_MAGE, HEALTH_PERCENT, ATTACK_PERCENT, ARMOR_PERCENT = range(15, 22)

# For writing descriptions.
NAMES = {
    HEALTH: Phrase("Health", "生命", "生命", "Máu"),
    ATTACK: Phrase("Attack", "攻击", "攻擊", "Tấn công"),
    ARMOR: Phrase("Armor", "护甲", "護甲", "Giáp"),
    SPEED: Phrase("Speed", "速度", "速度", "Tốc độ"),
    SKILL_DAMAGE: Phrase("Skill Damage", "技能伤害", "技能傷害", "Sát thương kỹ năng"),
    PRECISION: Phrase("Precision", "精准", "精準", "Chính xác"),
    BLOCK: Phrase("Block", "格挡", "格擋", "Đỡ đòn"),
    CRIT: Phrase("Crit", "暴击", "暴擊", "Chí mạng"),
    CRIT_DAMAGE: Phrase("Crit Damage", "暴击伤害", "暴擊傷害", "Sát thương chí mạng"),
    ARMOR_BREAK: Phrase("Armor Break", "破甲", "破甲", "Phá giáp"),
    DAMAGE_REDUCTION: Phrase("Damage Reduction", "减伤", "減傷", "Giảm sát thương"),
    TRUE_DAMAGE: Phrase("True Damage", "真实伤害", "真實傷害", "Sát thương chuẩn"),
    CONTROL_IMMUNITY: Phrase("Control Immunity", "免控", "免控", "Kháng khống chế"),
}
NAMES.update({HEALTH_PERCENT: NAMES[HEALTH], ATTACK_PERCENT: NAMES[ATTACK], ARMOR_PERCENT: NAMES[ARMOR]})


def text_id(attribute):
    """The id of an attribute's name, which the client computes the same way."""
    return 900 + attribute


def spaced_text_id(attribute):
    """The id of the name after a blank, for the lines in which the client puts it right behind the amount."""
    return 12100 + attribute


def career_text_id(attribute):
    """The id of the name between a career and an amount, blank around it as its language spaces them."""
    return 12200 + attribute


def is_percent(attribute):
    """Whether amounts of this attribute are fractions."""
    return attribute > SPEED and attribute != ENERGY


def scaled(attribute, amount, factor):
    """An amount times a factor, rounded to what a form can show."""
    return round(amount * factor, 3) if is_percent(attribute) else round(amount * factor)


def amount_text(attribute, amount):
    """An amount as a description writes it."""
    return f"{amount * 100:g}%" if is_percent(attribute) else f"{amount:g}"


def entry(prefix, attribute, amount, name_id=text_id):
    """The three columns in which suits, artifacts, careers and pets hold one bonus."""
    return {prefix: attribute, f"{prefix}Des": name_id(attribute), f"{prefix}Num": amount}
