/*
 * Keeps one private conversation in the shared player state and draws it in a sliding drawer.
 * Opening empties the stored lines, shows the form and then requests the history. The handlers
 * write to `m_FriendChatList` and refresh the form, which takes its own filtered copy of the list
 * each time. Sending adds nothing locally, so the form changes only when an answer or a push
 * arrives.
 */
#include "social/chat/friend_chat.h"

#include "core/state/player_data.h"
#include "core/state/record_readers.h"
#include "net/handlers.h"
#include "net/net_game_manager.h"
#include "social/chat/chat_drawer.h"
#include "social/chat/chat_rows.h"

namespace {

void ReportReading(int64_t friendGid) { NetGameManager::sendmsg(GAME_MSG_ID_FRIENDCHATTIME, {{"fgid", friendGid}}); }

// The whole conversation. A failure is silent.
struct FriendChatList {
  static void Execute(const JsonData& msg) {
    if (msg["code"].Int() != 0) return;
    RecordList<FriendChatOne> lines;
    for (const JsonData& entry : msg["chatList"]) lines.push_back(Utility::JsonFriendChatOneInfo(entry));
    // The answer replaces the list instead of adding to it, so a repeated answer does not double
    // the lines.
    Player().m_FriendChatList = std::move(lines);
    UIManager::RefreshUIForms(UIFormConst::FriendChatPanel);
  }
};

// One new line, of any conversation.
struct FriendChatOneMsg {
  static void Execute(const JsonData& msg) {
    // A line from another friend is stored as well; the form's filter keeps it off the screen.
    Player().m_FriendChatList.push_back(Utility::JsonFriendChatOneInfo(msg["chatInfo"]));
    UIManager::RefreshUIForms(UIFormConst::FriendChatPanel);
  }
};

// The line itself comes back as a push.
struct AddFriendChat {
  static void Execute(const JsonData& msg) {
    // The argument is what makes `OnRefreshData` empty the input box. The other refreshes carry
    // none, so a half-typed text survives an incoming line, and a refused one can be sent again.
    if (!Refused(msg)) UIManager::RefreshUIForms(UIFormConst::FriendChatPanel, {ChatDrawer::kLineSent});
  }
};

// The friend's unread mark changes with the friend list.
struct FriendChatTime {
  static void Execute(const JsonData&) {}
};

// Opened with the friend's id. It shows only the lines between that friend and the player.
class UI_FriendChat final : public ChatDrawer {
  void OnCreate() override {
    ChatDrawer::OnCreate();
    m_CloseBtn->onClick.Add(this, &UI_FriendChat::CloseBtnClick);
  }

  void OnInitedData(const Args& args) override {
    m_CurrentFgid = args.Long(0);
    // The first time, the conversation may arrive while the form is still loading.
    UpdateScrollData();
    SlideIn();
  }

  void OnRefreshData(const Args& args) override {
    UpdateScrollData();
    if (!args.Empty()) m_InputUI->Clear();
  }

  void Send(const std::string& text) override {
    NetGameManager::sendmsg(GAME_MSG_ID_ADDFRIENDCHAT, {{"fgid", m_CurrentFgid}, {"chatText", text}});
  }

  void CloseBtnClick() {
    SlideOut();
    ReportReading(m_CurrentFgid);
  }

  void UpdateScrollData() {
    m_lines = Player().m_FriendChatList;
    std::erase_if(m_lines, [this](const auto& line) {
      return (line->m_gid == Player().m_gid ? line->m_fgid : line->m_gid) != m_CurrentFgid;
    });
    // Rows are built from `m_lines` by index, so the list has to be set up again whenever
    // `m_lines` changes.
    m_List->Init(this, std::ssize(m_lines), [this](int index) { return OnGetItemByIndex(index); });
    m_List->MoveTo(m_List->Count() - 1);
  }

  Ref<ListRow> OnGetItemByIndex(int index) {
    const FriendChatOne& line = *m_lines.at(index);
    const Ref<ListRow> row = NewChatRow(*m_List, line.m_gid);
    row->Get<UI_ChatItem>()->SetFriendChatItemUI(line, index);
    return row;
  }

  WIDGET(ListView, m_List);
  WIDGET(Button, m_CloseBtn);
  int64_t m_CurrentFgid = 0;
  RecordList<FriendChatOne> m_lines;
};
COMPONENT(UI_FriendChat);

}  // namespace

void OpenFriendChat(int64_t friendGid) {
  // Must come before the form opens, as the form draws whatever is stored at that moment.
  Player().m_FriendChatList.clear();
  UIManager::ShowUIForms(UIFormConst::FriendChatPanel, {friendGid});
  NetGameManager::sendmsg(GAME_MSG_ID_FRIENDCHATLIST, {{"fgid", friendGid}});
  ReportReading(friendGid);
}

void AddFriendChatHandlers() {
  AddHandler(GAME_MSG_ID_FRIENDCHATLIST, FriendChatList::Execute);
  AddHandler(GAME_MSG_ID_FRIENDCHATONE, FriendChatOneMsg::Execute);
  AddHandler(GAME_MSG_ID_ADDFRIENDCHAT, AddFriendChat::Execute);
  AddHandler(GAME_MSG_ID_FRIENDCHATTIME, FriendChatTime::Execute);
}
