// The refresh sub-commands (the first argument of UIManager::RefreshUIForms) that are sent from outside the feature
// that owns the form. A form's other sub-commands are declared in its own feature.
#pragma once

// The main city.
enum class RefreshMain {
  MailUI,  // the full redraw
  Head,
  AchievementRedPoint,
  DailyTaskRedPoint,
  MailRedPoint,
  ChatRedPoint,  // followed by a bool
  RefreshMoneyCount,
  RefreshTimeGift,
  GoldRedPoint,
  PubTaskRedPoint,
  CallHeroRedPoint,
  WonderfulActivityRedPoint,
  LimitActivityRedPoint,
  HeadRedPoint,
  HideGM,
  GuildRedPoint,
  FriendRedPoint,
  ExpeditionRedPoint,
  DungeonRedPoint,
  ArtifactNumMore,  // the bag's red point
  Tutorial,
};

// The player's own profile.
enum class RefreshPlayerInfo { Head, UI };

// The friends form.
enum class RefreshFriend {
  FriendInfo,
  FriendInfoUpdate,
  AddFriend,
  RecivedQuestOpen,
  RecivedQuestUpdate,
  BossFight,
  MopupAward,
  RefreshTopInfo,
  FriendGetBoss,  // followed by the boss's table id and its health in percent
  FriendListRedPoint,
  AddFriendRedPoint,
};

// The daily task form. RefreshOne is followed by the task.
enum class RefreshDailyTask { RefreshAll, RefreshOne };

// The bag. The two item codes are followed by the item id to keep selected.
namespace RefreshBag {
inline constexpr int kGoldPurchases = 1;
inline constexpr int kItemSpent = 2;
inline constexpr int kItemUsed = 3;
inline constexpr int kMoney = 99;
}  // namespace RefreshBag

// The summon form.
namespace RefreshCall {
inline constexpr int kTables = 0;
inline constexpr int kDrawn = 1;  // followed by the hero table ids
inline constexpr int kEnergy = 2;
}  // namespace RefreshCall

// The VIP and recharge form.
namespace RefreshVip {
inline constexpr int kLevel = 1;
inline constexpr int kGoods = 2;
}  // namespace RefreshVip

// The activities form.
namespace RefreshActivity {
inline constexpr int kResult = 3;  // the reply's type, the activity and the task
inline constexpr int kList = 99;   // the type of the list that changed
inline constexpr int kFirstPayDone = 201;
}  // namespace RefreshActivity

// The formation form. Both close it: a defence team has been saved.
namespace RefreshFormation {
inline constexpr int kSaved = 1;
inline constexpr int kTeam3v3Saved = 2;
}  // namespace RefreshFormation
