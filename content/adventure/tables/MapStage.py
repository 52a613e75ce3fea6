"""The stages of the campaign."""

import campaign

_SECONDS_PER_DROP = 600


def rows():
    """Gold, HeroExp and TeamExp are the idle yield of five seconds, and Waittime the time between two idle drops."""
    for stage in campaign.stages():
        yield {"ID": stage.id, "Facility": stage.difficulty, "MapId": stage.chapter, "StageId": stage.number,
               "MapName": stage.chapter_name[0], "Name": stage.name[0], "FightMap": stage.battlefield,
               "NextId": stage.id + 1 if stage.id < campaign.STAGE_COUNT else 0,
               "Level": stage.level, "Power": stage.foes.power, "PveId": stage.foes.id,
               "Gold": 8 + stage.id, "HeroExp": 5 + stage.id * 2 // 3, "TeamExp": 1 + stage.id // 12,
               "Drop": stage.id, "Waittime": _SECONDS_PER_DROP}
