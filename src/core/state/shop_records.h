// Recharge goods, shops, activities, tasks, the pub, the lucky wheel and the daily gifts.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/state/record_list.h"

// The values of PayGoodItemData::mPayType.
namespace PayType {
inline constexpr int kDiamonds = 0;
inline constexpr int kSmallCard = 1;
inline constexpr int kBigCard = 2;
inline constexpr int kSuperCard = 4;
}  // namespace PayType

// One recharge good.
struct PayGoodItemData {
  int mDataId = 0;
  std::string mIcon;
  int mPayType = 0;
  float mGoodPrice = 0;
  int mBaseDiamond = 0;
  int mVal1 = 0;  // a card's days, a pack's first-purchase bonus
  int mVal2 = 0;  // a card's daily award, a pack's double-pay bonus
  int mVipExp = 0;
  int mChannelId = 0;
  std::string mGoodCode;  // the product id for Global::DoPay
  int mName = 0;          // a text id; 0 or less: no name
};

// One slot of a shop.
struct SellList {
  int m_tabId = 0;    // a RandomShop key
  int m_sellOut = 0;  // times bought
  int64_t m_starttime = 0;
};

// The goods of the shop that was opened last.
struct ShopListInfo {
  int m_code = 0;
  int m_shopType = 0;
  int64_t m_refTime = 0;  // as last sent; never counted down
  int m_refCostId = 0;
  int m_refCostNum = 0;
  RecordList<SellList> m_SellList;
};

// One material of an exchange task.
struct ActivityExchangeData {
  int mCostType = 0;  // 1: an item, 2: a hero
  int mCostId = 0;    // for a hero, below 1: any of this camp, career and star
  int mCostNum = 0;
  int mCamp = 0;
  int mCarrer = 0;
  int mStar = 0;
};

// One task, goods line or exchange of an activity.
struct ActivityTaskData {
  int mTaskId = 0;
  int mVipLevel = 0;
  std::string mTaskName;
  int mTaskKind = 0;
  int mTaskOverVal = 0;  // progress, or the number bought
  int mTaskStatus = 0;   // above 0: finished
  int mTaskNeedVal = 0;
  int mTaskNeedVal2 = 0;
  int mTaskBuyTimes = 0;  // below 1: no limit
  int mVipExp = 0;
  float mTaskPrice = 0;
  std::string mPayId;
  int mCostId = 0;
  int mCostNum = 0;
  std::vector<int> mItemIds;
  std::vector<int> mItemNums;
  std::vector<ActivityExchangeData> mCostList;
};

// One activity.
struct ActivityData {
  int mTabId = 0;         // also the id of its countdown
  int mActivityType = 0;  // 0: wonderful, otherwise limited
  int mSortIndex = 0;
  int mLoopNumFinished = 0;
  int mLoopType = 0;
  int mLoopNumMax = 0;
  std::string mActivityBtnIcon;
  std::string mActivityTitleIcon;
  std::string mName;
  std::string mDesc;
  int64_t mRemaingTime = 0;
  int mActivityKind = 0;  // which tab window shows it
  int mTaskNum = 0;
  int mClicked = 0;  // 0 until the player has opened it
  RecordList<ActivityTaskData> mTasks;
};

// One row of the equipment exchange activity.
struct EquipChangeTableData {
  int mTabId = 0;  // the task that it describes
  bool mIsNeedJob = false;
  std::vector<int> mMatEquipIds;
  std::map<int, std::vector<int>> mTargetEquipIds;  // by career
  int mCostId1 = 0;
  int mCostId2 = 0;
  int mNum1 = 0;
  int mNum2 = 0;
  int mMaxNum = 0;
};

// The states of a daily task and of an achievement step.
namespace TaskState {
inline constexpr int kClaimable = 0;
inline constexpr int kInProgress = 1;
inline constexpr int kClaimed = 2;
}  // namespace TaskState

// The progress of one daily task.
struct DailyTaskOne {
  int m_tabId = 0;
  int m_actualNum = 0;
  int m_state = 0;
};

// The current step of one group of achievements.
struct AchievementOne {
  int m_groupId = 0;
  int m_tabId = 0;
  int m_actualNum = 0;
  int m_state = 0;
};

// The states of a pub task.
namespace PubState {
inline constexpr int kNotStarted = 0;
inline constexpr int kRunning = 1;
inline constexpr int kFinished = 2;
}  // namespace PubState

// What a pub task asks of one of its heroes.
struct Condition {
  int m_Class = 0;  // 1: career, 2: camp, 3: least stars
  int m_Type = 0;
};

// One hero on a pub task.
struct HeroList {
  int64_t m_heroId = 0;  // 0 or less: nobody
  int m_level = 0;
  int m_tabId = 0;
  int m_group = 0;
};

// One pub task.
struct PubOneInfo {
  int64_t m_pubId = 0;  // also the id of its countdown
  int m_tabId = 0;
  std::vector<Condition> m_condition;
  int64_t m_seconds = 0;
  int m_Desc = 0;  // the index of its name in PubData::Text
  int m_state = 0;
  int m_state1 = 0;  // sort key: the state with running and finished swapped
  int m_islock = 0;
  int m_itemId = 0;
  int m_itemNum = 0;
  std::vector<HeroList> m_HeroList;
};

// The contents of a lucky wheel.
struct TurnInfo {
  int64_t seconds = 0;  // until it is renewed
  std::vector<int> tableIdList;
  std::vector<int> countList;  // times each slot was won
  int refresh = 0;             // not 0: the next renewal is free
};

// The wheel whose state arrived last.
struct TurnTableInfo {
  int type = 0;
  std::optional<TurnInfo> turnInfoList;
};

// The result of the last spin.
struct TurnTableAwakeInfo {
  int type = 0;
  int count = 0;
  std::vector<int> itemId;  // TurntableData keys
  int Position = 0;         // the slot of a single spin, from 1
};

// Somebody's win at the wheel.
struct RecordInfo {
  std::string name;
  int itemId = 0;
  int itemNum = 0;
};

// The recent wins at one wheel.
struct TurnTableRecordAllInfo {
  int type = 0;
  std::vector<RecordInfo> recordInfoList;
};

// The daily sign-in.
struct LoginSignInData {
  int curIndex = 0;   // the running day, from 1
  int curStatus = 0;  // 0: waiting, 1: ready, 2: claimed
};

// The timed gift.
struct ItemGifeInfo {
  int m_timeGiftId = 0;  // 0: no gift
  int m_timeGiftTime = 0;
  int m_itemId = 0;
  int m_itemNum = 0;
};
