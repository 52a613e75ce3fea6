/*
 * Applies the server's pub messages to Player().m_PubAllInfo and tells the pub form how much to
 * redraw. A full list replaces the old one, a single task is appended or swapped in by the type of
 * its push, and a deletion removes it. The list is changed before the form is refreshed, because
 * the form draws from that list and gets only a code with a type or an id.
 * FindPubTaskAllFormationHero runs again after the list has changed.
 */
#include "shop/pub/pub_handlers.h"

#include "core/game_config_data.h"
#include "core/state/player_data.h"
#include "core/state/record_readers.h"
#include "core/state/refresh_codes.h"
#include "net/handlers.h"
#include "shop/item_notice.h"
#include "shop/pub/task_panel.h"

namespace {

void RefreshPub(const Args& args) { UIManager::RefreshUIForms(UIFormConst::DrunkeryPanel, args); }
void RefreshRedPoint() { UIManager::RefreshUIForms(UIFormConst::MainUIPanel, {RefreshMain::PubTaskRedPoint}); }

struct PubAllInfo {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    // The form binds its own text to this countdown when it handles UpdateScrollData.
    Player().m_TimerManager.SetTimer(GameConfigData::PubTime, msg["time"].Long());
    // The new list is built aside and moved in whole, so the player's list is never half filled.
    RecordList<PubOneInfo> tasks;
    for (const JsonData& task : msg["pubTaskList"]) tasks.push_back(Utility::JsonPubOneInfo(task));
    Player().m_PubAllInfo = std::move(tasks);
    RefreshPub({RefreshDrunkery::UpdateScrollData});
    RefreshRedPoint();
    Player().FindPubTaskAllFormationHero();
  }
};

struct PubOneInfoMsg {
  static constexpr int kStarted = 2;
  // The two sets share no type, so a push either appends or replaces: 6 appends, 4 replaces. A
  // type in neither, such as 7, leaves the tasks alone and only refreshes the red point.
  static inline const std::vector<int> kNewTypes = {0, 1, 6};
  static inline const std::vector<int> kChangeTypes = {kStarted, 3, 4, 5};

  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    const int type = msg["type"].Int();
    // The message is itself the task: its fields sit beside the type, not in a nested object.
    const PubTaskPtr task = Utility::JsonPubOneInfo(msg);
    if (Contains(kNewTypes, type)) Append(task, type);
    if (Contains(kChangeTypes, type)) Replace(task);
    // Once a task has started, its details have nothing left to set up. The instance is null while
    // there is no panel.
    if (type == kStarted && PubTaskPanel::mInstance) PubTaskPanel::mInstance->CloseTaskInfo();
    RefreshRedPoint();
  }

  static void Append(const PubTaskPtr& task, int type) {
    Player().m_PubAllInfo.push_back(task);
    Player().FindPubTaskAllFormationHero();
    // The type goes along because the form keeps it to choose the order of its next sort.
    RefreshPub({RefreshDrunkery::UpdateScrollData, type});
  }

  static void Replace(const PubTaskPtr& task) {
    if (const std::optional<int> index = IndexOfPubTask(task->m_pubId)) {
      // Puts a new object in the list instead of updating the old one, so whoever holds the old
      // pointer keeps seeing the old values until given the new one.
      Player().m_PubAllInfo.at(*index) = task;
      Player().FindPubTaskAllFormationHero();
    }
    // Sent even for an unknown id; the form then redraws no row but still updates its totals.
    RefreshPub({RefreshDrunkery::RefreshOneTask, task->m_pubId});
  }
};

struct PubTaskEnd {
  static void Execute(const JsonData& msg) {
    // Only announces the reward; the finished task stays in the list until another message changes
    // it.
    if (!Refused(msg)) ShowBoughtItem(msg["itemId"].Int(), msg["itemNum"].Int());
  }
};

struct PubTaskDel {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    const int64_t id = msg["pubId"].Long();
    if (const std::optional<int> index = IndexOfPubTask(id)) {
      // The countdown is keyed by the task's id, so it is cleared together with the task.
      Player().m_TimerManager.SetTimer(id, nullptr);
      Player().m_PubAllInfo.erase(Player().m_PubAllInfo.begin() + *index);
    }
    Player().FindPubTaskAllFormationHero();
    RefreshPub({RefreshDrunkery::RefreshAllTask});
    RefreshRedPoint();
  }
};

// A reply that only tells of a refusal; the change comes in a push.
struct CodeOnly {
  // The result can be dropped because a success needs no further step here.
  static void Execute(const JsonData& msg) { Refused(msg); }
};
using PubRefresh = CodeOnly;
using PubTaskStart = CodeOnly;
using PubAdd = CodeOnly;
using PubTaskLock = CodeOnly;

}  // namespace

void AddPubHandlers() {
  AddHandler(GAME_MSG_ID_PUBALLINFO, PubAllInfo::Execute);
  AddHandler(GAME_MSG_ID_PUBONEINFO, PubOneInfoMsg::Execute);
  AddHandler(GAME_MSG_ID_PUBREFRESH, PubRefresh::Execute);
  AddHandler(GAME_MSG_ID_PUBTASKSTART, PubTaskStart::Execute);
  AddHandler(GAME_MSG_ID_PUBTASKEND, PubTaskEnd::Execute);
  AddHandler(GAME_MSG_ID_PUBADD, PubAdd::Execute);
  AddHandler(GAME_MSG_ID_PUBTASKLOCK, PubTaskLock::Execute);
  AddHandler(GAME_MSG_ID_PUBTASKDEL, PubTaskDel::Execute);
}
