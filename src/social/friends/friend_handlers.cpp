/*
 * Turns the server's friend messages into changes of the player's records, then asks the forms to
 * redraw from them. Base info, recommendations and applications replace a whole list, while
 * FriendUpdate replaces or adds a single friend. The answers to the player's own actions first
 * pass through Refused and then show a tip, redraw or close something. A record is written before
 * the refresh that shows it, because the refresh codes carry no data and the windows read Player()
 * again. AddFriendHandlers ties the message ids to the Execute functions.
 */
#include "social/friends/friend_handlers.h"

#include "core/game_config_data.h"
#include "core/object_pool.h"
#include "net/handlers.h"
#include "social/friends/my_friends.h"

namespace {

constexpr int kHeartItem = 14;
constexpr int kHeartSentTip = 1079;
constexpr int kAppliedTip = 1080;

// Serves the full list and the single update alike, so both messages must carry the same keys. The
// friend's id is read from "fgid" here, while the heart replies name the friend by "gid".
std::shared_ptr<S_FriendListData> ReadFriend(const JsonData& entry) {
  auto record = NewRecord<S_FriendListData>();
  *record = {.m_guid = entry["fgid"].Long(),
             .m_headId = entry["headId"].Int(),
             .m_name = entry["name"].String(),
             .m_level = entry["level"].Int(),
             .m_loginTime = entry["loginTime"].Long(),
             .m_giveHeart = entry["giveHeart"].Int(),
             .m_getHeart = entry["getHeart"].Int(),
             .m_haveBoss = entry["haveBoss"].Bool(),
             .m_chatpoint = entry["chatpoint"].Int()};
  return record;
}

// Recommendations and applications share this shape. The braces fill the record by position, so
// the four values must keep the order the record expects.
RecordList<S_OneFriendData> ReadStrangers(const JsonData& entries) {
  RecordList<S_OneFriendData> strangers;
  for (const JsonData& entry : entries) {
    *strangers.emplace_back(NewRecord<S_OneFriendData>()) = {entry["fgid"].Long(), entry["headId"].Int(),
                                                             entry["name"].String(), entry["level"].Int()};
  }
  return strangers;
}

// The list of applications, its red point on the form and the point in the city are separate views
// of the same data, so they are refreshed together.
void RefreshApplications() {
  RefreshFriendPanel(RefreshFriend::RecivedQuestUpdate);
  RefreshFriendPanel(RefreshFriend::AddFriendRedPoint);
  RefreshCityFriendPoint();
}

// Without an instance the window has not been created yet, and there are no rows to redraw.
void RedrawHearts(const JsonData& reply) {
  if (UI_MyFriendInfos::mInstance) UI_MyFriendInfos::mInstance->RedrawHearts(reply["gid"].Long());
}

struct FriendBaseInfo {
  static void Execute(const JsonData& msg) {
    S_FriendList& info = *Player().m_FriendListInfo;
    info.m_TIli = msg["tili"].Int();
    info.m_TIliTime = msg["tiliTime"].Long();
    // The stamina hint of UI_MyFriendInfos listens under the same TiliTime key, so the countdown
    // it shows starts from the value stored here.
    Player().m_TimerManager.SetTimer(GameConfigData::TiliTime, info.m_TIliTime);
    info.m_bosspoint = msg["bosspoint"].Int();
    // The new list is built aside and then moved in whole: a friend missing from the message
    // disappears, and an empty friendList leaves the player with no friends.
    RecordList<S_FriendListData> friends;
    for (const JsonData& entry : msg["friendList"]) friends.push_back(ReadFriend(entry));
    info.m_FriendListData = std::move(friends);
    RefreshFriendPanel(RefreshFriend::FriendInfo);
    RefreshCityFriendPoint();
  }
};

struct FriendRecommendInfo {
  static void Execute(const JsonData& msg) {
    Player().m_RecommendList = ReadStrangers(msg["recommendList"]);
    RefreshFriendPanel(RefreshFriend::AddFriend);
  }
};

struct FriendApplyInfo {
  static void Execute(const JsonData& msg) {
    Player().m_ApplyList = ReadStrangers(msg["applyList"]);
    RefreshApplications();
  }
};

// The hearts' new states come with FriendUpdate, not with these three replies.
struct FriendGiveHeart {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    TopTips::ShowTopTips(kHeartSentTip);
    RedrawHearts(msg);
  }
};

struct FriendGetHeart {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    GetTips::ShowGetTips(kHeartItem, 1);
    RedrawHearts(msg);
    RefreshFriendPanel(RefreshFriend::RefreshTopInfo);
  }
};

struct FriendDisposeheart {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    // With a getCount of 5 the tip shows five of the heart item. With 0 there is no tip, but the
    // list is still redrawn.
    if (const int count = msg["getCount"].Int(); count > 0) GetTips::ShowGetTips(kHeartItem, count);
    RefreshFriendPanel(RefreshFriend::FriendInfoUpdate);
  }
};

struct FriendApply {
  static void Execute(const JsonData& msg) {
    if (!Refused(msg)) TopTips::ShowTopTips(kAppliedTip);
  }
};

struct FriendAccept {
  static void Execute(const JsonData& msg) {
    if (!Refused(msg)) RefreshApplications();
  }
};

struct FriendRefuse {
  static void Execute(const JsonData& msg) {
    if (!Refused(msg)) RefreshFriendPanel(RefreshFriend::RecivedQuestUpdate);
  }
};

struct FriendDelAll {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    // The reply brings no list, so the applications are emptied here, before the refresh that
    // reads them.
    Player().m_ApplyList.clear();
    RefreshFriendPanel(RefreshFriend::RecivedQuestUpdate);
  }
};

struct FriendDelete {
  static void Execute(const JsonData& msg) {
    if (!Refused(msg)) UIManager::CloseUIForms(UIFormConst::PlayerFormationTip);
  }
};

// One friend, changed or new.
struct FriendUpdate {
  static void Execute(const JsonData& msg) {
    // UI_MyFriendInfos::OnTab takes this flag down and rebuilds the list the next time its tab is
    // chosen.
    Player().mIsRefreshFriendList = true;
    const auto record = ReadFriend(msg);
    auto& friends = Player().m_FriendListInfo->m_FriendListData;
    // Looking the friend up by guid prevents duplicates. A known friend keeps the same place in
    // the list, but gets a new record object; whoever still holds the old pointer keeps the old
    // values.
    if (const auto known = std::ranges::find(friends, record->m_guid, &S_FriendListData::m_guid);
        known != friends.end()) {
      *known = record;
      if (UIManager::LoadedForm(UIFormConst::FriendChatPanel)) RefreshFriendPanel(RefreshFriend::FriendInfo);
    } else {
      friends.push_back(record);
      // OpenWin and not just a redraw of the rows, because a first friend must also swap the "no
      // friends" notice for the list.
      if (UI_MyFriendInfos::mInstance) UI_MyFriendInfos::mInstance->OpenWin();
    }
    RefreshFriendPanel(RefreshFriend::FriendListRedPoint);
    RefreshCityFriendPoint();
  }
};

}  // namespace

// The handler structs are local to this source, so one without a line here would never run.
void AddFriendHandlers() {
  AddHandler(GAME_MSG_ID_FRIENDBASEINFO, FriendBaseInfo::Execute);
  AddHandler(GAME_MSG_ID_FRIENDRECOMMENDINFO, FriendRecommendInfo::Execute);
  AddHandler(GAME_MSG_ID_FRIENDAPPLYINFO, FriendApplyInfo::Execute);
  AddHandler(GAME_MSG_ID_FRIENDGIVEHEART, FriendGiveHeart::Execute);
  AddHandler(GAME_MSG_ID_FRIENDGETHEART, FriendGetHeart::Execute);
  AddHandler(GAME_MSG_ID_FRIENDDISPOSEHEART, FriendDisposeheart::Execute);
  AddHandler(GAME_MSG_ID_FRIENDAPPLY, FriendApply::Execute);
  AddHandler(GAME_MSG_ID_FRIENDACCEPT, FriendAccept::Execute);
  AddHandler(GAME_MSG_ID_FRIENDREFUSE, FriendRefuse::Execute);
  AddHandler(GAME_MSG_ID_FRIENDDELALL, FriendDelAll::Execute);
  AddHandler(GAME_MSG_ID_FRIENDDELETE, FriendDelete::Execute);
  AddHandler(GAME_MSG_ID_FRIENDUPDATE, FriendUpdate::Execute);
}
