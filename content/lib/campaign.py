"""The campaign: ten regions, travelled once for each difficulty, with ten stages to a chapter."""

from typing import NamedTuple

import battlefields as fields
import enemies
from phrase import Phrase

CHAPTERS_BY_DIFFICULTY = (8, 10, 10)  # the client has these built in
STAGES_PER_CHAPTER = 10
STAGE_COUNT = sum(CHAPTERS_BY_DIFFICULTY) * STAGES_PER_CHAPTER

_LAST_LEVEL_GATE = 105
_FIRST_CHAPTER_NAME = 15100
_FIRST_STAGE_NAME = 15200

# From west to east, as on the world map.
_REGIONS = (
    (fields.MEADOW, Phrase("Firefly Meadow", "萤火草原", "螢火草原", "Đồng Đom Đóm")),
    (fields.FOREST, Phrase("Whisperwood", "低语森林", "低語森林", "Rừng Thì Thầm")),
    (fields.SWAMP, Phrase("Wisp Marsh", "鬼火沼泽", "鬼火沼澤", "Đầm Ma Trơi")),
    (fields.RUINS, Phrase("Fallen Court", "倾颓王庭", "傾頹王庭", "Cung Điện Đổ")),
    (fields.DESERT, Phrase("Amber Dunes", "琥珀沙丘", "琥珀沙丘", "Cồn Hổ Phách")),
    (fields.DUNGEON, Phrase("Crystal Hollow", "水晶幽谷", "水晶幽谷", "Hang Pha Lê")),
    (fields.SNOW, Phrase("Frostfang Pass", "霜牙隘口", "霜牙隘口", "Đèo Nanh Băng")),
    (fields.VOLCANO, Phrase("Cinder Peak", "余烬之峰", "餘燼之峰", "Đỉnh Tro Tàn")),
    (fields.TOWER, Phrase("Starfall Spire", "陨星尖塔", "隕星尖塔", "Tháp Sao Rơi")),
    (fields.LAIR, Phrase("Night's Maw", "永夜之口", "永夜之口", "Miệng Đêm Đen")),
)
_BY_DIFFICULTY = (
    Phrase("{0}", "{0}", "{0}", "{0}"),
    Phrase("Wild {0}", "狂野{0}", "狂野{0}", "{0} Hoang"),
    Phrase("Cursed {0}", "诅咒{0}", "詛咒{0}", "{0} Bị Nguyền"),
)


class Stage(NamedTuple):
    """One stage. `id` counts through the whole campaign, `place` is the chapter's place in its difficulty from 0."""

    id: int
    difficulty: int
    chapter: int
    place: int
    number: int

    def _grown(self, last):
        """Rises evenly from 1 at the first stage to `last` at the last one."""
        return 1 + (self.id - 1) * (last - 1) // (STAGE_COUNT - 1)

    @property
    def level(self):
        """The player level that it takes."""
        return self._grown(_LAST_LEVEL_GATE)

    @property
    def foes(self):
        """Its enemy group."""
        return enemies.monsters(self._grown(enemies.STRENGTHS[-1]))

    @property
    def battlefield(self):
        """Where it is fought."""
        return _REGIONS[self.place][0]

    @property
    def chapter_name(self):
        """The text id and the text."""
        return _FIRST_CHAPTER_NAME + self.chapter, _BY_DIFFICULTY[self.difficulty - 1].format(_REGIONS[self.place][1])

    @property
    def name(self):
        """The text id and the text."""
        pattern = Phrase(*[f"{self.chapter}-{self.number} {{0}}"] * len(Phrase._fields))
        return _FIRST_STAGE_NAME + self.id, pattern.format(self.chapter_name[1])


def stages():
    """Every stage, in the order in which they are played."""
    chapters = [(difficulty, place) for difficulty, count in enumerate(CHAPTERS_BY_DIFFICULTY, 1)
                for place in range(count)]
    return [Stage((chapter - 1) * STAGES_PER_CHAPTER + number, difficulty, chapter, place, number)
            for chapter, (difficulty, place) in enumerate(chapters, 1) for number in range(1, STAGES_PER_CHAPTER + 1)]
