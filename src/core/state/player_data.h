// The whole state of the logged-in player. Message handlers write what the server sends, and forms read it.
//
// The game root owns the store and replaces it on a change of server or language, so reach it through Player() and
// keep no reference to it. The features' records are only named here: include their *_records.h to use one.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/state/hero_records.h"
#include "core/state/timer_manager.h"
#include "net/json_data.h"

struct AchievementData;
struct AchievementOne;
struct ActivityData;
struct ArenaTeam3V3TeamData;
struct ArenaTeam3v3BattleRecord;
struct ArenaTeam3v3LeaderboradData;
struct ArenaTeam3v3RandomEnemyData;
struct ArenaTeam3v3Result;
struct ArenaTeamBaseData;
struct ArenaTeamData;
struct ArenaTeamFormation;
struct ArenaTeamFriendData;
struct ArenaTeamReceiveData;
struct ArenaTeamReceiveQuestData;
struct ChallengeList;
struct ChatOne;
struct CrystalArenaBattleRecordData;
struct CrystalArenaRandomEnemyData;
struct CrystalArenaRankData;
struct DailyTaskOne;
struct DunRank;
struct DungeonReward;
struct Dungeoninfo;
struct EquipChangeTableData;
struct ExpeditionDataInfo;
struct ExpeditionNodeDataInfo;
struct FightResult;
struct FriendChatOne;
struct FriendIntegralInfo;
struct GuildBaseData;
struct GuildBossAtkRankData;
struct GuildBossInfoData;
struct GuildGiveMoneyRankData;
struct GuildMillInfoData;
struct GuildOneData;
struct GuildPlayerListData;
struct GuildQuestPlayerData;
struct ItemGifeInfo;
struct LoginSignInData;
struct MailInfo;
struct MapStageData;
struct PayGoodItemData;
struct Petinfo;
struct PlayerFormationInfoData;
struct PlayerGuildBaseData;
struct PlayerGuildBossData;
struct PlayerGuildMillData;
struct PubOneInfo;
struct RoleInfo;
struct S_FriendFightData;
struct S_FriendList;
struct S_FriendListData;
struct S_LevelNode;
struct S_OneFriendData;
struct ShopListInfo;
struct StageRank;
struct TowerBattleRecordData;
struct TowerRankData;
struct TurnTableAwakeInfo;
struct TurnTableInfo;
struct TurnTableRecordAllInfo;

using SharedRoleList = std::shared_ptr<RoleList>;

// A level-up that waits for the stage screen to show it.
struct LevelUpCache {
  int level = 0;
  int diamond = 0;
  int opentype = 0;
  int index = 0;
  bool valid = false;
};

// A lookup that finds nothing gives null, 0 or an empty list; changing an absent record does nothing.
// The single records (the const pointers) are never null.
class PlayerData {
 public:
  // The new store becomes the one that Player() gives.
  PlayerData();
  ~PlayerData();
  PlayerData(const PlayerData&) = delete;
  PlayerData& operator=(const PlayerData&) = delete;

  // Steps the timers; once per frame.
  void tick();

  // Loading a full item list: InitItems, AddItem for each record, then SortBagItems.
  void InitItems();
  void AddItem(ItemPtr item);
  void SortBagItems();
  // A stack that is in no list yet; null, with a warning, for an id that the item table lacks.
  static ItemPtr CreateItem(int tabId, int64_t num);
  // Adds a new stack without looking for an existing one.
  void AddItem(int tabId, int64_t num);
  void UpdateItem(const ItemPtr& item);
  void DelItem(int tabId);
  ItemPtr GetItem(int tabId) const;
  int64_t GetItemCount(int tabId) const;
  // Like GetItemCount, but it also knows gold and diamonds: what the player has to pay a price with.
  int64_t GetOwnedCount(int itemId) const;
  ItemPtr GetItemInBag(BagItemType bag, int tabId) const;
  int GetItemsCountByBagType(BagItemType bag, ItemQualityEnum quality) const;
  ItemPtr GetItemByBagTypeWithIndex(BagItemType bag, int index, ItemQualityEnum quality) const;
  // Whether some chip stack is big enough to compose.
  bool IsChipShowRedPoint() const;

  void InitAllRoles();
  void AddRole(RolePtr role);
  void DelRole(int64_t guid);
  RolePtr GetRole(int64_t guid) const;
  void SortRoles(enumRoleListSortType sort);
  // Hands out a new sorted list of the owned heroes of a camp (None: all) from a level on, and returns its size.
  int GetRolosCount(CampTypeEnum camp, enumRoleListSortType sort, int minLevel, SharedRoleList& list) const;
  // The same for every level; but without a camp it sorts and hands out m_Roles itself.
  int GetRolosCount(CampTypeEnum camp, enumRoleListSortType sort, SharedRoleList& list);
  // The same for the heroes that the hero book shows of a camp; none for None.
  int GetHerosCount(CampTypeEnum camp, SharedRoleList& list) const;
  // Fills the catalogue with every hero of the table at its highest grade and level.
  void GetAllRolesBaseInfoFromTable();
  void InitAllHistoryRoleTabs();
  void AddHistroyRoles(int tabId);
  int GetVipBagCellNum() const;
  // How many heroes the player may own.
  int m_playerBagCellCountMax() const;

  // A hero computed from the table alone. Throws for an id that the table lacks.
  static RolePtr CreateRole(int tabId, int level, int grade, bool isMirror);
  // What a hero's passive skills add to one attribute, as an amount and as a share.
  struct SkillBonus {
    float addVal = 0;
    float addPer = 0;
  };
  // `type` counts from 1, as in the tables.
  static SkillBonus getSkillBaseAttr(int tabId, int type);

  // These fill m_allMapStageDatas (once), m_MixEquipTabIdByType, m_allExpeditionInfos and m_PubTaskAllFormationHero.
  void GetAllMapStageInfoFromTable();
  void GetAllEquipMixFromTable();
  void GetExpeditionTableInfo();
  void FindPubTaskAllFormationHero();

  // The node number at a position (from 1) of the expedition for the player's level, or -1.
  int GetExpeditionTabId(int pos) const;
  static std::vector<int> GetAllDropInfoFromTableByStageId(int dropTabId);
  static const AchievementData* GetAchievementDataByVip(int vip);
  static int GetGuildSkillTabId(int index, int job);
  // The account's role on a server; good until the role list changes.
  static const RoleInfo* GetRoleInfo(int sid);
  std::shared_ptr<S_FriendListData> GetFriendData(int64_t gid) const;
  // Whether the recharge page lists a good: a card only while none of its kind is running.
  bool ShowCardTypeItem(const PayGoodItemData& good) const;

  // This player's settings, by the keys of PlayerPrefsKeys: a number kept as text, and a team (six zeros if unset).
  int GetPlayerPrefsValue(std::string_view key) const;
  void SetPlayerPrefsValue(std::string_view key, int value) const;
  GuidList GetSavedTeam(std::string_view key) const;
  void SetSavedTeam(std::string_view key, const GuidList& team) const;

  // The players whose chat lines are hidden; kept in the settings.
  bool isShieldGid(int64_t gid);
  void addShieldGid(int64_t gid);

  // Base values.
  int64_t m_gid = 0;
  std::string m_name;
  int m_level = 0;
  int m_vip = 0;
  int64_t m_exp = 0;
  int m_vipExp = 0;
  int m_headTabId = 0;
  int64_t m_gold = 0;
  int m_diamond = 0;
  int m_roleCreateTime = 0;
  int m_heroEnergy = 0;
  int m_guideId = 0;             // the tutorial step; GameConfigData::MaxGuideId when finished
  int chatVipShow = 0;           // 1: the player hides the VIP mark
  int mPlayerBagCellNum = 0;     // hero bag cells bought
  int m_playerNumforBagBuy = 0;  // in how many purchases
  int m_friendPoint = 0;
  LevelUpCache mLevelUpCache;
  TimerManager m_TimerManager;

  // Items.
  ItemList m_AllItems;                         // in order of arrival
  std::map<BagItemType, ItemList> m_BagItems;  // the same records by bag, each bag in item order
  std::map<enumWearEquipPosType, std::vector<int>> m_MixEquipTabIdByType;  // the equipment that can be fused

  // Heroes.
  const SharedRoleList m_sharedRoles = std::make_shared<RoleList>();  // for a form that keeps hold of m_Roles
  RoleList& m_Roles = *m_sharedRoles;
  RoleList m_TableRoles;                 // the catalogue
  std::vector<int> m_HistroyRoleTabIds;  // ever owned
  std::vector<int> mNewHeroTempData;     // newly owned and not yet looked at
  std::vector<int> mPlayerTempData;      // two old and two new attribute values of the last star-up
  bool mHeroWinRefresh = false;          // the hero list must redraw when shown again
  enumCallHeroState mNormalCallState = enumCallHeroState::None;
  enumCallHeroState mDiamondCallState = enumCallHeroState::None;

  // Pets.
  RecordList<Petinfo> mPetinfoList;
  int m_CurrentPetTabId = 0;  // chosen for the next fight
  int m_BattlePetTabId = 0;   // of the stage team
  int m_defPetTabId = 0;      // of the crystal arena defence
  int m_FriendPetId = 0;      // of the last friend fight

  // Stages.
  const std::shared_ptr<FightResult> m_FightResult;
  const std::shared_ptr<S_LevelNode> m_LevelNodeData;
  std::map<int, std::map<int, std::vector<const MapStageData*>>> m_allMapStageDatas;  // by difficulty and chapter
  GuidList mHookHeroGuids;
  GuidList mFormationHeroGuids;
  int mOpenedHookCellsNum = 10;
  bool mGetHookAward = false;      // idle rewards are being collected
  bool mBattleWinRefresh = false;  // the stage screen must redraw when shown again
  int mSelfStageRank = 0;
  int mSelfStageId = 0;
  RecordList<StageRank> mStageRanks;
  std::vector<int> mActivityInstanceDropIds;

  // Tower, challenge, dungeon and expedition.
  int mTowerFloor = 0;       // to fight next
  bool mTowerState = false;  // its door is closed
  int mCurSelectedFloor = 0;
  RecordList<TowerRankData> mTowerRanklist;
  RecordList<TowerBattleRecordData> mTowerRecords;
  const std::shared_ptr<ChallengeList> mChallengelist;
  const std::shared_ptr<Dungeoninfo> mDungeoninfo;
  const std::shared_ptr<DunRank> mDunRankInfo;
  const std::shared_ptr<DungeonReward> mDungeonRewardInfo;
  const std::shared_ptr<ExpeditionDataInfo> mExpeditionInfo;
  const std::shared_ptr<ExpeditionNodeDataInfo> mExpeditionEnemyInfo;
  std::map<int, std::vector<int>> m_allExpeditionInfos;  // node numbers by least player level

  // Crystal arena.
  int mCrystalRank = 0;
  int mCrystalPoint = 0;
  int mCrystalPower = 0;
  int mCrystalHistoryBestRank = 0;
  int64_t mCrystalSeasonTime = 0;
  int mCrystalArenaTodayNum = 0;
  int mSkip = 0;
  bool mCrystalArenaWinRefresh = false;  // the defence formation was opened
  GuidList mFormationHeroGuids4CrystalArena;
  RecordList<CrystalArenaRankData> mCrystalRanklist;
  RecordList<CrystalArenaBattleRecordData> mCrystalRecords;
  RecordList<CrystalArenaRandomEnemyData> mCrystalRandomEnemys;

  // Team 3v3.
  const std::shared_ptr<ArenaTeamBaseData> mArenaTeamBaseData;
  Team3v3_State mTeam3v3WinState = Team3v3_State::None;
  RecordList<ArenaTeam3V3TeamData> mAllTeamDatas;
  const std::shared_ptr<ArenaTeamData> mMyTeamDetailData;
  RecordList<ArenaTeamFormation> mTempTeamFormations;   // of the team looked at last
  RecordList<ArenaTeamReceiveData> mReceiveQuestDatas;  // invitations
  RecordList<ArenaTeamFriendData> mTeamFriendDatas;
  RecordList<ArenaTeamReceiveQuestData> mTeamReceiveQuestDatas;  // applications
  GuidList mHopeAddTeamGids;                                     // teams applied to
  int64_t mTempQuestGid = 0;                                     // the application in flight
  GuidList mHadInvitedGids;                                      // friends invited
  int64_t mTempHadInvitedGid = 0;                                // the invitation in flight
  RecordList<ArenaTeam3v3RandomEnemyData> mRandomEnemyDatas;
  int mReadPosTeamEnemy = 0;  // pages of three opponents already shown
  RecordList<ArenaTeam3v3BattleRecord> mArenaTeamRecords;
  RecordList<ArenaTeam3v3LeaderboradData> mArenaTeamRankDatas;
  const std::shared_ptr<ArenaTeam3v3Result> mTeamArenaResult;
  JsonData mTeamArenaJsonData;  // the rounds of the last series
  JsonData mTeamArenaOnceData;  // the round of the last replay
  bool mIsOnceBattle = false;   // the battle shown is that replay
  bool mFromTeam3v3Battle = false;

  // Guild.
  const std::shared_ptr<GuildBaseData> mBaseGuildData;
  const std::shared_ptr<PlayerGuildBaseData> mPlayerGuildInfo;
  RecordList<GuildOneData> mGuildItems;
  RecordList<GuildPlayerListData> mGuildPlayerList;
  RecordList<GuildQuestPlayerData> mGuildQuestList;
  int m_CurSlectedGuildMemberType = 0;  // the identity of the member picked last
  bool mClickedGuildLog = false;
  bool mGuildSignInRed = false;
  bool mGuildBossRed = false;
  bool mGuildTaskRed = false;
  const std::shared_ptr<GuildBossInfoData> mGuildBossData;
  const std::shared_ptr<PlayerGuildBossData> mPlayerGuildBossInfo;
  RecordList<GuildBossAtkRankData> mGuildAtkRank;
  bool mGuildBossBattle = false;                 // a boss fight was sent; taken by the boss form
  bool mGuildBossBattleRefreshMainList = false;  // the same, taken by the hall
  int64_t mGuildBossFightEndDamageVal = 0;
  std::vector<int> mGuildBossFightEndIds;
  std::vector<int> mGuildBossFightEndNums;
  const std::shared_ptr<GuildMillInfoData> mGuildMillData;
  const std::shared_ptr<PlayerGuildMillData> mPlayerGuildMillInfo;
  RecordList<GuildGiveMoneyRankData> mGuildGiveGoldRank;
  std::map<int, std::vector<int>> mGuildSkillLevels;  // eight levels for each career
  std::vector<int> mGuildSkillRestInfos;              // for each career; 0: a reset is free

  // Friends, mail and chat.
  const std::shared_ptr<S_FriendList> m_FriendListInfo;
  bool mIsRefreshFriendList = false;
  RecordList<S_OneFriendData> m_RecommendList;
  RecordList<S_OneFriendData> m_ApplyList;
  const std::shared_ptr<S_FriendFightData> m_FriendFightInfo;
  const std::shared_ptr<FriendIntegralInfo> m_FriendIntegralInfo;
  RecordList<PlayerFormationInfoData> mPlayerFormationInfos;  // of the player inspected last
  RecordList<MailInfo> m_MailList;
  RecordList<ChatOne> m_ChatList;
  RecordList<FriendChatOne> m_FriendChatList;

  // Recharge.
  RecordList<PayGoodItemData> mPayItems;
  bool mHadFirstPay = false;
  std::vector<std::string> mDoublePayDatas;  // packs whose first-purchase bonus is used up
  int mSmallCardDays = 0;
  int mBigCardDays = 0;
  int mSuperCardDays = 0;
  float mSmallCardPrice = 0;
  float mBigCardPrice = 0;
  int mSmallCardAwardEveryDay = 0;
  int mBigCardAwardEveryDay = 0;
  int mSmallCardAwardBase = 0;
  int mBigCardAwardBase = 0;
  int mCardDayNum = 0;
  int mRedBigMonthCard = 0;  // this and the next two: 1 once the page was looked at
  int mRedMonthCard = 0;
  int mRedFirstPay = 0;

  // Shops and events.
  ShopType m_CurrentShopType = ShopType::None;  // set by whoever opens the shop form
  const std::shared_ptr<ShopListInfo> m_ShopListInfo;
  RecordList<ActivityData> mWonderfulActivities;
  RecordList<ActivityData> mLimitActivities;
  RecordList<EquipChangeTableData> mActivityTableDatas;
  RecordList<DailyTaskOne> m_DailyTaskList;
  RecordList<AchievementOne> m_AchievementList;
  RecordList<PubOneInfo> m_PubAllInfo;
  GuidList m_PubTaskAllFormationHero;  // the heroes busy in the pub
  const std::shared_ptr<TurnTableInfo> mTurntableinfo;
  const std::shared_ptr<TurnTableRecordAllInfo> mTurnTableRecordAllInfo;
  const std::shared_ptr<TurnTableAwakeInfo> mTurnTableAwakeInfo;
  const std::shared_ptr<LoginSignInData> mCurSignInfo;
  const std::shared_ptr<ItemGifeInfo> m_ItemGifeInfo;
  std::vector<int> m_GoldFingerInfo;  // for each gold purchase, 1: used

 private:
  void initShieldGid();

  std::optional<GuidList> mShieldFriendGuids;  // unset until first used
};

// The current player's state, the same as GameManager::PlayerData(). Throws when there is none.
PlayerData& Player();
