/*
 * Copies the "gameConfig" object of a server message into the process-wide variables of
 * GameConfigData. Plain members are assigned directly, while helpers spread the level caps over
 * single variables and pair up the first payment awards. Each variable is written as soon as its
 * member is read, so if a read throws, those before it are already new and those after it still
 * old.
 */
#include "core/game_config_data.h"
#include "core/numbers.h"
#include "core/player_handlers.h"
#include "net/json_data.h"

using namespace GameConfigData;

namespace {

constexpr int kPercent = 100;

// Caps that the list is too short for keep their values.
void ReadLevelCaps(const JsonData& list, std::initializer_list<int*> caps) {
  // Caps are matched by position, so the callers must pass them in the order of the list.
  int index = 0;
  for (int* cap : caps) {
    // A list of 4 values sets the first 4 of 6 caps; values beyond the last cap are ignored.
    if (index < list.Count()) *cap = list[index++].Int();
  }
}

void ReadFirstPayAwards(const JsonData& config) {
  // The awards are appended one by one, so without clearing, a repeated message would double them.
  mFirstPayAwardIds.clear();
  mFirstPayAwardNums.clear();
  int index = 0;
  for (const int itemId : config["fpitemid"].List<int>()) {
    // Both lists share one index: entry 2 of the amounts belongs to entry 2 of the ids. The amount
    // is read before anything is stored, so a failed read leaves the lists equally long.
    mFirstPayAwardNums.push_back(config["fpitemnum"][index++].Int());
    mFirstPayAwardIds.push_back(itemId);
  }
}

}  // namespace

void GameConfig::Execute(const JsonData& msg) {
  const JsonData config = msg["gameConfig"];
  playerMaxLevel = config["level"].Int();
  refcostnum = config["pubrefcost"].Int();
  // This cost, the next and the two blessing costs start with the defaults 20, 50, 20 and 100,
  // which hold until the first message; the other values read here start at 0 or empty.
  buycost1 = config["fingercost2"].Int();
  buycost2 = config["fingercost3"].Int();
  blessingcost4 = config["blessingcost4"].Int();
  blessingcost5 = config["blessingcost5"].Int();
  publevel = config["publevel"].Int();
  summonlevel = config["summonlevel"].Int();
  shoprefcostidList = config["shoprefcostid"].List<int>();
  shoprefcostnumList = config["shoprefcostnum"].List<int>();
  herobackper = config["herobackper"].Int();
  gradeCostg = config["gradeCostg"].List<int>();
  gradeCosti = config["gradeCosti"].List<int>();
  namecost = config["namecost"].Int();
  ftilimax = config["ftilimax"].Int();
  friendmax = config["friendmax"].Int();
  fseebooslvl = config["fseebooslvl"].Int();
  speedlevel = config["speedlevel"].Int();
  speedvip = config["speedvip"].Int();
  cgtimes = config["cgtimes"].Int();
  cgcost = config["cgcost"].Int();
  dialopenlv = config["dialopenlv"].Int();
  dialvip2 = config["dialvip2"].Int();
  dialvip = config["dialvip"].Int();
  diallv = config["diallv"].Int();
  dialcost1 = config["dialcost1"].Int();
  dialcost2 = config["dialcost2"].Int();
  dialbuy1 = config["dialbuy1"].Int();
  dungeonlv = config["dungeonlv"].Int();
  petopenlv = config["petopenlv"].Int();
  petcost1 = config["petcost1"].List<int>();
  petcost2 = config["petcost2"].List<int>();
  petlevel = config["petlevel"].List<int>();
  petskill = config["petskill"].Int();
  // Sent as a whole percentage and kept as a share: 25 becomes 0.25.
  RoleGradeLevelUpRate = Ratio(config["gradeattrper"].Int(), kPercent);
  RoleGradeLevelUpRate2 = Ratio(config["gradeattrper2"].Int(), kPercent);
  HookRefreshDelayTime = config["onhooksec"].Int();
  RoleMaxLevel = config["herolevel"].Int();
  BaseBagCellCount = config["bagnum"].Int();
  MaxCostBuyCellPrice = config["bagcostmax"].Int();
  BagAddOnceNum = config["bagbuy"].Int();
  HeroBagAddCost = config["bagcost2"].Int();
  HeroBagCost = config["bagcost1"].Int();
  // Six caps for grades 0 to 5; the next list has five, for the top grade with 6 to 10 stars.
  ReadLevelCaps(config["gradelevel5"],
                {&GradeMaxLevel0, &GradeMaxLevel1, &GradeMaxLevel2, &GradeMaxLevel3, &GradeMaxLevel4, &GradeMaxLevel5});
  ReadLevelCaps(config["gradelevel6"],
                {&GradeMaxLevel61, &GradeMaxLevel62, &GradeMaxLevel63, &GradeMaxLevel64, &GradeMaxLevel65});
  CrystalOpenLevel = config["crylevel"].Int();
  CrystalTicketPrice = config["arenabuy"].Int();
  CallHeroEneryTotal = config["costenergy"].Int();
  mCrystalArenaOpenLevel = config["arenalevel"].Int();
  mTowerOpenLevel = config["towerlevel"].Int();
  CrystalArenaFreeNum = config["fightCount"].Int();
  ReadFirstPayAwards(config);
  GuildMillOpenLevel = config["gmilllv"].Int();
  // The variable has 64 bits, so the amount is read with Long; Int could not carry the full range.
  GuildMillDonateOnceGold = config["gdonate"].Long();
  GuildSkillResetDiamond = config["gskillcost"].Int();
  GuildBossBattleDiamond = config["gbosscost"].List<int>();
  GuildBuildNeedDiamond = config["gccost"].Int();
  GuildOpenLevel = config["gopenlv"].Int();
  GuildChangeNameDiamond = config["gcname"].Int();
  ExpeditionMinLevel = config["expeditionherolv"].Int();
  ExpeditionOpenLevel = config["expeditionlv"].Int();
  Team3v3OpenLevel = config["teamopenlv"].Int();
  Team3v3PhysicalMax = config["teammaxtili"].Int();
}
