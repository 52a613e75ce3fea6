"""Checks that table rows name only texts, assets and other rows that exist."""

from art import sprite_path
from common import PackError

TEXT, SPRITE, PREFAB, SCRIPT, PATH = "text", "sprite", "prefab", "script", "path"

# Table -> what some of its columns name (a kind of asset, a text or a row of another table) -> those columns.
# "A.B" is the column B of each record in the list A. An empty name, or an id of 0 or less, names nothing.
_NAMED = {
    "Achievement": {TEXT: "Describe", "Item": "ItemId1 ItemId2", "Achievement": "NextId"},
    "Buff": {SPRITE: "Icon"},
    "Challenge": {"EnemyGroup": "EnemyGroupId", "Item": "ItemId1 ItemId2", "MapDes": "MapId"},
    "Crusade": {"Item": "Reward1 Reward2 BoxDrop1 BoxDrop2", "MapDes": "Map"},
    "DailyTask": {TEXT: "Explain", "Item": "ItemId"},
    "Dungeon": {"MapDes": "Map"},
    "DungeonShop": {SPRITE: "Icon", "Item": "Drop"},
    "Enemy": {"Hero": "HeroId"},
    "EnemyGroup": {"Enemy": "EnemyId"},
    "Equip": {TEXT: "AttrTypeDes AttrTypeDes2 SuitName Trigger.SuitAttrDes ArtAttr.ArtAttrDes JobAttr.JobAttrDes",
              "Item": "ID", "Equip": "SuitId EquNextID NowID ArtNextId"},
    "ExtractCard": {TEXT: "BoxName", "Item": "ItemId"},
    "Friend": {"EnemyGroup": "EnemyGroupId", "Item": "Item.ItemId", "MapDes": "MapId"},
    "FriendReward": {"Item": "Item.ItemId"},
    "GemStone": {TEXT: "Name", SPRITE: "Icon", "Item": "UpId1 RefreshItemId2 DecomposeId2", "GemStone": "NextId1"},
    "GroupAdd": {TEXT: "Name Dec1 Dec2 Add.AttrType", SPRITE: "Icon"},
    "GroupIcon": {PATH: "GroupIconPath ProphetTreeGroupIconPath"},
    "GuildBoss": {SPRITE: "Icon", "EnemyGroup": "EnemyGroupId", "MapDes": "MapId", "GuildBoss": "NextId",
                  "Item": "OnceDrop1 OnceDrop2 FinalKillDrop1 FinalKillDrop2 FinalDrop.GoldId FinalDrop.Coin"},
    "GuildIcon": {SPRITE: "Icon"},
    "GuildMill": {SPRITE: "Icon", "Item": "Item.ItemId", "GuildMill": "NextId"},
    "GuildMillUp": {SPRITE: "Icon"},
    "GuildSkill": {TEXT: "Name AttrType.AttrTypeDes", SPRITE: "Icon"},
    "help": {TEXT: "Text1 Text2"},
    "Hero": {TEXT: "Name Explain", SPRITE: "HeroCard", PREFAB: "Prefab Skin Weapon", "Skill": "BaseAttAct Skill",
             "Hero": "NextId", "HeroFormula": "FormulaID", "GroupIcon": "Group", "JobIcon": "Job", "StarIcon": "Star"},
    "HeroFormula": {"Hero": "NextHeroId Formula.HeroId"},
    "Item": {TEXT: "Name Explain1 Explain2", SPRITE: "Icon", "ItemIcon": "Quality", "Hero": "HeroId"},
    "ItemIcon": {PATH: "ItemBgPath ItemFramPath"},
    "JobIcon": {PATH: "JobIconPath"},
    "LoadingTips": {TEXT: "ID"},
    "MapDes": {PATH: "FightMap FightMapHD ForeFightMap ForeFightMapHD"},
    "MapDrop": {"Item": "Item"},
    "MapStage": {TEXT: "MapName Name", "EnemyGroup": "PveId", "Item": "Show", "MapDes": "FightMap"},
    "Pet": {TEXT: "Name", SPRITE: "HeroCard", PREFAB: "Prefab", "Item": "ItemId1 ItemId2 BackItemId"},
    "PetBase": {TEXT: "Name", SPRITE: "PetCard1 PetCard2 SkillBaseIcon SkillIcon", PREFAB: "Prefab",
                "Skill": "SkillBase", "PetSkill": "SkillId"},
    "PetSkill": {TEXT: "Name Des ArtAttr.ArtAttrDes", "Item": "ItemId1 ItemId2", "PetSkill": "NextId"},
    "Pub": {TEXT: "Text"},
    "PvpDaily": {"Item": "ItemId1 ItemId2"},
    "PvpEndDrop": {"Item": "Item.ItemId"},
    "RandomShop": {"Item": "ItemID Currency"},
    "Signin": {"Item": "ItemId"},
    "Skill": {TEXT: "Name Note", SPRITE: "Icon", SCRIPT: "ScriptID"},
    "StarIcon": {SPRITE: "Path HeroHeadFramePath"},
    "Tower": {"EnemyGroup": "EnemyGroupId", "Item": "ItemId", "MapDes": "MapId"},
    "Turntable": {"Item": "ItemId"},
    "Vip": {TEXT: "Text", SPRITE: "Icon", "Item": "VipRewards.VipRewards"},
    "VIPIcon": {PATH: "VIPIconPath VIPIconRechargePath"},
}
_ASSET_PATHS = {SPRITE: sprite_path, PREFAB: "Assets/{}.prefab".format, SCRIPT: "Assets/Skill/{}.json".format,
                PATH: str}
_FAULTS_SHOWN = 20


def _names(value, steps):
    """What a column names, with lists opened. A text may hold several names, separated by commas."""
    if isinstance(value, list):
        return [name for element in value for name in _names(element, steps)]
    if steps:
        return _names(value[steps[0]], steps[1:]) if steps[0] in value else []
    if isinstance(value, str):
        return [name for name in value.split(",") if name]
    return [value] if value and value > 0 else []


def _uses(tables):
    """The place, column, kind and name of everything that a row names."""
    for table, kinds in _NAMED.items():
        columns = [(kind, column) for kind, listed in kinds.items() for column in listed.split()]
        for place, row in tables.get(table, ()):
            for kind, column in columns:
                yield from ((place, column, kind, name) for name in _names(row, column.split(".")))


def check(tables, text_ids, asset_paths):
    """Fails on the rows of `tables` (name -> [(place, row)]) that name something missing."""
    keys = {name: {row.get("_id", row.get("ID")) for _, row in rows} for name, rows in tables.items()}
    keys[TEXT] = text_ids

    def exists(kind, name):
        return _ASSET_PATHS[kind](str(name)) in asset_paths if kind in _ASSET_PATHS else name in keys.get(kind, ())

    faults = [f"{place}: {column} names the missing {kind} {name}"
              for place, column, kind, name in _uses(tables) if not exists(kind, name)]
    if len(faults) > _FAULTS_SHOWN:
        faults[_FAULTS_SHOWN:] = [f"and {len(faults) - _FAULTS_SHOWN} more"]
    if faults:
        raise PackError("\n".join(faults))
