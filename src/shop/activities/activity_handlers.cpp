/*
 * Stores the server's activity messages in the player's data and tells the forms to redraw. A full
 * list replaces both lists, a single update replaces or appends one record, and the reply to a
 * request starts a payment or shows what was gained. Records are stored before the refresh is
 * sent, because the form reads them from the player's data and not from the message.
 */
#include "shop/activities/activity_handlers.h"

#include "core/state/player_data.h"
#include "core/state/refresh_codes.h"
#include "net/handlers.h"
#include "shop/activities/activity_records.h"
#include "shop/item_notice.h"

namespace {

void RefreshList(int actType) { UIManager::RefreshUIForms(UIFormConst::Activity, {RefreshActivity::kList, actType}); }

struct AllActivity {
  static void Execute(const JsonData& msg) {
    // Checked before anything is cleared, so a refused request leaves the old lists in place.
    if (Refused(msg)) return;
    Player().mWonderfulActivities.clear();
    Player().mLimitActivities.clear();
    for (const JsonData& source : msg["actList"]) {
      const ActivityPtr activity = ReadActivity(source);
      // The timer runs under the activity's tab id, the same key that the rows bind to. An
      // activity with no time left gets none.
      if (activity->mRemaingTime > 0) Player().m_TimerManager.SetTimer(activity->mTabId, activity->mRemaingTime);
      ActivitiesOf(ListTypeOf(activity->mActivityType)).push_back(activity);
    }
    // Both types are announced; the panel ignores the one it is not showing.
    RefreshList(ToInt(ActivityType::Wonderful));
    RefreshList(ToInt(ActivityType::Limit));
  }
};

// The activity keeps its place in the list and whatever countdown runs under its id.
struct UpdateActivity {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    const ActivityPtr activity = ReadActivity(msg["actInfo"]);
    RecordList<ActivityData>& list = ActivitiesOf(ListTypeOf(activity->mActivityType));
    // A match replaces the pointer in the list and not the contents of the old record, so a row or
    // the panel's selection goes on holding the old record until it looks the activity up again.
    if (const auto old = std::ranges::find(list, activity->mTabId, &ActivityData::mTabId); old != list.end()) {
      *old = activity;
    } else {
      list.push_back(activity);
    }
    RefreshList(activity->mActivityType);
  }
};

struct GetActivity {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    const int tabId = msg["tabId"].Int();
    const int taskId = msg["taskId"].Int();
    const auto type = msg["type"].As<ActivityReply>();
    if (type == ActivityReply::Pay) {
      // Relies on the order of the enumerators: this covers 2 to 4, Goods, Exchange and
      // EquipExchange. Other values, apart from Pay, show nothing and send the activities form no
      // result.
      StartPayment(tabId, taskId);
    } else if (type >= ActivityReply::Goods && type <= ActivityReply::EquipExchange) {
      ShowGains(type, msg["itemId"].List<int>(), msg["itemNum"].List<int>());
      UIManager::RefreshUIForms(UIFormConst::Activity, {RefreshActivity::kResult, type, tabId, taskId});
    }
    UIManager::RefreshUIForms(UIFormConst::MainUIPanel, {RefreshMain::ArtifactNumMore});
  }

  static void StartPayment(int tabId, int taskId) {
    ActivityPtr activity = FindActivity(ActivityType::Wonderful, tabId);
    // The reply does not say which list the activity is in, so the limited list is tried second.
    // Without a matching task no payment starts.
    if (!activity) activity = FindActivity(ActivityType::Limit, tabId);
    if (const ActivityTaskPtr task = FindTask(activity, taskId)) Global::DoPay(task->mPayId);
  }

  // Ids of 0 or below are not items and do not count. Goods with ids {0, 7} and counts {0, 5} hold
  // one real item, so ShowBoughtItem gets 7 and 5, the count being taken from the same position.
  // Two real items, or any other type, open the award window with both lists whole. Goods without
  // a real item show nothing.
  static void ShowGains(ActivityReply type, const std::vector<int>& ids, const std::vector<int>& counts) {
    const auto isItem = [](int id) { return id > 0; };
    if (type != ActivityReply::Goods || std::ranges::count_if(ids, isItem) > 1) {
      UIManager::ShowUIForms(UIFormConst::GetAwardItemTip, {ids, counts});
    } else if (const auto only = std::ranges::find_if(ids, isItem); only != ids.end()) {
      ShowBoughtItem(*only, counts.at(only - ids.begin()));
    }
  }
};

struct EquipExchangeActivityTable {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    Player().mActivityTableDatas.clear();
    for (const JsonMember& row : msg["EquipChange"].Members()) {
      Player().mActivityTableDatas.push_back(ReadEquipExchange(row.value));
    }
  }
};

struct ActivityInstanceDropIds {
  static void Execute(const JsonData& msg) { Player().mActivityInstanceDropIds = msg["itemIdList"].List<int>(); }
};

}  // namespace

void AddActivityHandlers() {
  AddHandler(GAME_MSG_ID_ACTIVITYLIST, AllActivity::Execute);
  AddHandler(GAME_MSG_ID_ACTIVITYONE, UpdateActivity::Execute);
  AddHandler(GAME_MSG_ID_ACTIVITYREC, GetActivity::Execute);
  AddHandler(GAME_MSG_ID_EquipExchangeTable, EquipExchangeActivityTable::Execute);
  AddHandler(GAME_MSG_ID_INSTANCEACTIVITYDROP, ActivityInstanceDropIds::Execute);
}
