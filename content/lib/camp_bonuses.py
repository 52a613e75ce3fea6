"""The bonuses of a full line-up whose camps make a pattern."""

from typing import NamedTuple

import attributes as attr
from phrase import Phrase
from roster import ANGEL, BEAST, CAMPS, DEMON, HUMAN, MACHINE, UNDEAD


class CampBonus(NamedTuple):
    """`camps` share the six places evenly; `extra` is a bonus beside those to health and attack."""

    id: int
    name: Phrase
    camps: tuple
    health: float
    attack: float
    extra: dict

    @property
    def heroes_per_camp(self):
        """How many heroes each of its camps must field."""
        return 6 // len(self.camps)

    @property
    def name_id(self):
        """The text id of its name; that of its condition is the next."""
        return 125000 + self.id * 10


HEADING_ID = 125000

BONUSES = (
    CampBonus(1, Phrase("King's Banner", "王旗", "王旗", "Vương Kỳ"), (HUMAN,), 0.2, 0.15, {attr.BLOCK: 0.05}),
    CampBonus(2, Phrase("Silent March", "寂静行军", "寂靜行軍", "Hành Quân Lặng"), (UNDEAD,), 0.2, 0.15,
              {attr.ARMOR_BREAK: 0.1}),
    CampBonus(3, Phrase("Clockwork", "精密机关", "精密機關", "Guồng Máy"), (MACHINE,), 0.2, 0.15,
              {attr.PRECISION: 0.1}),
    CampBonus(4, Phrase("Wild Hunt", "狂野狩猎", "狂野狩獵", "Cuộc Săn Hoang"), (BEAST,), 0.2, 0.15, {attr.CRIT: 0.05}),
    CampBonus(5, Phrase("Heavenly Host", "天军", "天軍", "Thiên Binh"), (ANGEL,), 0.2, 0.2,
              {attr.CONTROL_IMMUNITY: 0.2}),
    CampBonus(6, Phrase("Infernal Legion", "炼狱军团", "煉獄軍團", "Quân Đoàn Hỏa Ngục"), (DEMON,), 0.2, 0.2,
              {attr.CRIT_DAMAGE: 0.2}),
    CampBonus(7, Phrase("Forge Pact", "熔炉之约", "熔爐之約", "Hiệp Ước Lò Rèn"), (HUMAN, MACHINE), 0.12, 0.1, {}),
    CampBonus(8, Phrase("Life and Death", "生与死", "生與死", "Sinh Tử"), (UNDEAD, BEAST), 0.1, 0.12, {}),
    CampBonus(9, Phrase("Twilight", "光暗交织", "光暗交織", "Chạng Vạng"), (ANGEL, DEMON), 0.16, 0.16, {}),
    CampBonus(10, Phrase("Dawn Alliance", "黎明同盟", "黎明同盟", "Liên Minh Bình Minh"), (HUMAN, BEAST, ANGEL),
              0.12, 0.08, {}),
    CampBonus(11, Phrase("Midnight Council", "午夜议会", "午夜議會", "Hội Đồng Nửa Đêm"), (UNDEAD, MACHINE, DEMON),
              0.08, 0.12, {}),
    CampBonus(12, Phrase("Six Lanterns", "六灯齐明", "六燈齊明", "Sáu Ngọn Đèn"), tuple(CAMPS), 0.1, 0.1, {}),
)
