#include "social/chat/chat_handlers.h"

#include "core/game_manager.h"
#include "core/state/player_data.h"
#include "core/state/record_readers.h"
#include "core/state/refresh_codes.h"
#include "core/state/social_records.h"
#include "net/handlers.h"
#include "social/chat/chat_form.h"

namespace {

constexpr int kSharedTip = 5477;

// Many lines at once, in place of all lines or of the guild's, or after those that are there.
struct ChatList {
  static void Execute(const JsonData& msg) {
    constexpr int kEveryChannel = -1;
    RecordList<ChatOne>& lines = Player().m_ChatList;
    const int type = msg["type"].Int();
    if (type == kEveryChannel) lines.clear();
    if (type == kGuildChannel) std::erase_if(lines, [](const auto& line) { return line->m_type == kGuildChannel; });
    for (const JsonData& entry : msg["chatList"]) {
      const std::shared_ptr<ChatOne> line = Utility::JsonChatInfoInfo(entry);
      if (!Player().isShieldGid(line->m_gid)) lines.push_back(line);
    }
  }
};

// One new line.
struct ChatOneMsg {
  static void Execute(const JsonData& msg) {
    const std::shared_ptr<ChatOne> line = Utility::JsonChatInfoInfo(msg["chatInfo"]);
    const bool hasChannel = line->m_type >= kWorldChannel && line->m_type <= kRecruitChannel;
    if (hasChannel && !Store(line, static_cast<ChatChannel>(line->m_type))) return;
    if (const Ref<UI_ChatPanel> form = UI_ChatPanel::Instance) {
      UIManager::RefreshUIForms(UIFormConst::MainUIPanel, {RefreshMain::ChatRedPoint, !form->IsActive()});
    }
  }

  // False for a line that is blocked.
  static bool Store(const std::shared_ptr<ChatOne>& line, ChatChannel channel) {
    if (IsBlocked(channel)) return false;
    const Ref<UI_ChatPanel> form = UI_ChatPanel::Instance;
    if (Player().isShieldGid(line->m_gid)) {
      if (form && channel != kWorldChannel) form->SetMark(channel, false);
      return false;
    }
    Player().m_ChatList.push_back(line);
    if (channel == kWorldChannel) UIManager::RefreshUIForms(UIFormConst::ChatPanel);
    if (form) form->ShowNewLine(channel);
    return true;
  }
};

// The line itself comes back as a push.
struct AddChat {
  static void Execute(const JsonData& msg) {
    if (!Refused(msg)) UIManager::RefreshUIForms(UIFormConst::ChatPanel, {ChatDrawer::kLineSent});
  }
};

// The new setting comes with the player's base values.
struct ChatVipShow {
  static void Execute(const JsonData& msg) { Refused(msg); }
};

// A hero has been posted to a channel.
struct RoleChatShare {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    TopTips::ShowTopTips(kSharedTip);
    UIManager::CloseUIForms(UIFormConst::ChatShare);
  }
};

// From the launch server. A failure is silent.
struct Translate {
  static void Execute(const JsonData& msg) {
    if (msg["code"].Int() == 0) GameManager::FinishTranslate(msg["id"].Int(), msg["ret"].String());
  }
};

}  // namespace

void AddChatHandlers() {
  AddHandler(GAME_MSG_ID_CHATLIST, ChatList::Execute);
  AddHandler(GAME_MSG_ID_CHATONE, ChatOneMsg::Execute);
  AddHandler(GAME_MSG_ID_ADDCHAT, AddChat::Execute);
  AddHandler(GAME_MSG_ID_CHATVIPSHOW, ChatVipShow::Execute);
  AddHandler(GAME_MSG_ID_CHATSHAREHERO, RoleChatShare::Execute);
  AddHandler(LAUNCH_MSG_ID_TRANSLATE, Translate::Execute);
}
