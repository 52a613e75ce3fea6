// The game server's tunables (opening levels, costs, limits) and the ids of the fixed countdowns.
//
// The values last for the whole process; every GAMECONFIG message overwrites them.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace GameConfigData {

// The player levels at which features open.
inline int publevel = 0;
inline int summonlevel = 0;  // the prophet tree
inline int fseebooslvl = 0;  // the friend boss
inline int dialopenlv = 0;   // the lucky wheel
inline int dungeonlv = 0;
inline int petopenlv = 0;
inline int mCrystalArenaOpenLevel = 0;
inline int mTowerOpenLevel = 0;
inline int GuildOpenLevel = 0;
inline int ExpeditionOpenLevel = 0;
inline int Team3v3OpenLevel = 0;

// The player.
inline int playerMaxLevel = 0;
inline int namecost = 0;
inline int friendmax = 0;
inline int ftilimax = 0;  // friend boss stamina
inline constexpr int VIPMAXLEVEL = 13;
inline constexpr int MaxGuideId = 99999999;  // the guide id of a finished tutorial
inline bool IsChatRed = true;                // cleared when the chat is first opened

// Heroes. GradeMaxLevelN is the level cap of grade N; 61 to 65 are those of the top grade with 6 to 10 stars.
inline int RoleMaxLevel = 0;
inline constexpr int RoleGradeMax = 6;
inline int GradeMaxLevel0 = 0;
inline int GradeMaxLevel1 = 0;
inline int GradeMaxLevel2 = 0;
inline int GradeMaxLevel3 = 0;
inline int GradeMaxLevel4 = 0;
inline int GradeMaxLevel5 = 0;
inline int GradeMaxLevel61 = 0;
inline int GradeMaxLevel62 = 0;
inline int GradeMaxLevel63 = 0;
inline int GradeMaxLevel64 = 0;
inline int GradeMaxLevel65 = 0;
inline float RoleGradeLevelUpRate = 0;   // share of health and attack that a grade adds
inline float RoleGradeLevelUpRate2 = 0;  // the same for speed
inline std::vector<int> gradeCostg;
inline std::vector<int> gradeCosti;
inline int herobackper = 0;
inline int CrystalOpenLevel = 0;
inline int CallHeroEneryTotal = 0;
inline int blessingcost4 = 20;
inline int blessingcost5 = 100;
inline constexpr int summonball = 10;  // item id
inline constexpr int blessing = 11;    // item id

// The hero bag.
inline int BaseBagCellCount = 0;
inline int MaxCostBuyCellPrice = 0;
inline int BagAddOnceNum = 0;
inline int HeroBagAddCost = 0;
inline int HeroBagCost = 0;

// Pets: the costs and the level cap of each grade, and the highest skill level.
inline std::vector<int> petcost1;
inline std::vector<int> petcost2;
inline std::vector<int> petlevel;
inline int petskill = 0;

// Fight modes.
inline int speedlevel = 0;
inline int speedvip = 0;
inline int HookRefreshDelayTime = 0;
inline constexpr int HookCellMax = 16;
inline constexpr std::array<int, 3> ChapterNodeNumArry = {8, 10, 10};  // chapters of each difficulty
inline int cgtimes = 0;                                                // free challenge attempts
inline int cgcost = 0;                                                 // diamonds for one more
inline int ExpeditionMinLevel = 0;
inline int CrystalTicketPrice = 0;
inline int CrystalArenaFreeNum = 0;
inline int Team3v3PhysicalMax = 0;
inline constexpr int ArenaMapid = 9999999;  // also stands in for any unknown battle map

// The guild.
inline int GuildBuildNeedDiamond = 0;
inline int GuildChangeNameDiamond = 0;
inline int GuildMillOpenLevel = 0;  // a guild level
inline int64_t GuildMillDonateOnceGold = 0;
inline int GuildSkillResetDiamond = 0;
inline std::vector<int> GuildBossBattleDiamond;

// Shops and events.
inline int refcostnum = 0;  // diamonds for each pub task that is refreshed
inline int buycost1 = 20;   // the second gold purchase
inline int buycost2 = 50;   // the third
inline std::vector<int> shoprefcostidList;
inline std::vector<int> shoprefcostnumList;
inline int dialvip = 0;
inline int dialvip2 = 0;
inline int diallv = 0;
inline int dialcost1 = 0;
inline int dialcost2 = 0;
inline int dialbuy1 = 0;
inline std::vector<int> mFirstPayAwardIds;
inline std::vector<int> mFirstPayAwardNums;

// The ids under which the fixed pages stand in the activity list.
inline constexpr int mSignIn = -8001;
inline constexpr int mMonthCard = -8002;
inline constexpr int mSmallMonthCard = -8003;
inline constexpr int mFirstPayGuid = -8004;

// Timer ids. They are negative because a record that has a countdown uses its own id.
inline constexpr int64_t CallHeroNormalTimer = -1;
inline constexpr int64_t CallHeroDiamondTimer = -2;
inline constexpr int64_t UpdateHookAwardTimer = -3;
inline constexpr int64_t MarketplaceRefreshTimer = -4;
inline constexpr int64_t GoldFingerTimer = -5;
inline constexpr int64_t CrystalArenaSeasonTime = -6;
inline constexpr int64_t CrystalDailyEndTime = -7;
inline constexpr int64_t LoginAwardTime = -8;
inline constexpr int64_t DailyTaskTime = -9;
inline constexpr int64_t PubTime = -10;
inline constexpr int64_t GiftTime = -11;
inline constexpr int64_t ChallengeTime = -12;
inline constexpr int64_t CombatTime = -13;
inline constexpr int64_t TiliTime = -14;
inline constexpr int64_t TurnRefreshTime = -15;
inline constexpr int64_t GuildSignInTime = -16;
inline constexpr int64_t GuildBossTime = -17;
inline constexpr int64_t GuildMillRereshTime = -18;
inline constexpr int64_t DungeonTime = -19;
inline constexpr int64_t ExpeditionTime = -20;
inline constexpr int64_t ArenaTeam3v3Time = -21;
inline constexpr int64_t ArenaTeam3v3PhysicReset = -22;

}  // namespace GameConfigData
