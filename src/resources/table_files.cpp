/*
 * Pairs the file name of each table with the row type its text is read into, and lists the tables
 * of the loading phases. Work is split in two: `read` parses a text into rows of its own, and the
 * function it returns replaces the shared table. TableManager can therefore parse texts side by
 * side and install the results afterwards in list order. The lists are built anew at each call, so
 * language-dependent names follow the setting of that moment.
 */
#include "resources/table_files.h"

#include "core/global.h"
#include "resources/rows/adventure_rows.h"
#include "resources/rows/arena_rows.h"
#include "resources/rows/battle_rows.h"
#include "resources/rows/friend_rows.h"
#include "resources/rows/guild_rows.h"
#include "resources/rows/hero_rows.h"
#include "resources/rows/item_rows.h"
#include "resources/rows/pet_rows.h"
#include "resources/rows/player_rows.h"
#include "resources/rows/shop_rows.h"
#include "resources/rows/system_rows.h"
#include "resources/table_reader.h"

namespace {

// The row type disappears behind a plain function pointer, so tables of different rows fit in one
// vector. For that the outer lambda must capture nothing.
template <class Row>
TableFile File(const std::string& name) {
  return {"Table/" + name, [](std::string_view text) -> std::function<void()> {
            // Parsing happens as the capture is set up, so a faulty text throws during reading,
            // while a key used twice throws only in Install. Call the result once: the rows are
            // moved out, and a second call would install an empty table.
            return [rows = ReadRows<Row>(text)]() mutable { TableWrapper<Row>::Install(std::move(rows)); };
          }};
}

TableFile Languages() { return File<LanguageData>("Languages" + Global::GetLangTableExt()); }
TableFile RandomNames() { return File<RandomNameData>("RandomName" + Global::GetRandomNameTableExt()); }
TableFile Forms() { return File<UIFormData>("UIForm"); }

}  // namespace

// ABLoad must stay last, because FirstLoadTables takes its presence as the sign that the whole
// phase succeeded.
std::vector<TableFile> TableFiles::First() { return {Languages(), Forms(), File<ABData>("ABLoad")}; }

std::vector<TableFile> TableFiles::OfLanguage() { return {Languages(), RandomNames()}; }

std::vector<TableFile> TableFiles::All() {
  return {
      Languages(),
      File<ItemData>("Item"),
      File<EquipData>("Equip"),
      File<HeroData>("Hero"),
      File<HeroExpData>("HeroExp"),
      File<GemStoneData>("GemStone"),
      File<RandomShop>("RandomShop"),
      Forms(),
      File<MapStageData>("MapStage"),
      File<ExtractCardData>("ExtractCard"),
      File<SkillData>("Skill"),
      File<BuffData>("Buff"),
      File<HeroFormulaData>("HeroFormula"),
      File<TeamExpData>("TeamExp"),
      File<PubData>("Pub"),
      File<GoldFingerData>("GoldFinger"),
      RandomNames(),
      File<PvpDailyData>("PvpDaily"),
      File<PvpEndDropData>("PvpEndDrop"),
      File<EnemyGroupData>("EnemyGroup"),
      File<EnemyData>("Enemy"),
      File<TowerData>("Tower"),
      File<AchievementData>("Achievement"),
      File<ItemIconData>("ItemIcon"),
      File<GroupIconData>("GroupIcon"),
      File<JobIconData>("JobIcon"),
      File<MapDesData>("MapDes"),
      File<HeroStarData>("StarIcon"),
      File<MapDropData>("MapDrop"),
      File<GroupAddData>("GroupAdd"),
      File<DailyTaskData>("DailyTask"),
      File<VipData>("Vip"),
      File<VIPIconData>("VIPIcon"),
      File<SigninData>("Signin"),
      File<helpData>("help"),
      File<LoadingTipsData>("LoadingTips"),
      File<ChallengeData>("Challenge"),
      File<FriendRewardData>("FriendReward"),
      File<FriendData>("Friend"),
      File<TurntableData>("Turntable"),
      File<GuildIconData>("GuildIcon"),
      File<GuildExpData>("GuildExp"),
      File<GuildSkillData>("GuildSkill"),
      File<GuildBossData>("GuildBoss"),
      File<GuildMillData>("GuildMill"),
      File<GuildMillUpData>("GuildMillUp"),
      File<DungeonData>("Dungeon"),
      File<DungeonShopData>("DungeonShop"),
      File<CrusadeData>("Crusade"),
      File<PetSkillData>("PetSkill"),
      File<PetBaseData>("PetBase"),
      File<PetData>("Pet"),
  };
}
