/*
 * Shows the chat channels out of the one list that the player's state holds. A window filters that
 * list by its channel when it is told to redraw, and ShowTab is the one place that switches
 * windows, redraws the chosen one and puts out its mark. A new line reaches the form through
 * ShowNewLine, after it has been stored.
 */
#include "social/chat/chat_form.h"

#include "core/game_config_data.h"
#include "core/state/guild_records.h"
#include "core/state/player_data.h"
#include "core/state/refresh_codes.h"
#include "net/net_game_manager.h"
#include "social/chat/chat_rows.h"

namespace {

// Filters a copy, so the player's list keeps the lines of the other channels.
RecordList<ChatOne> LinesOf(ChatChannel channel) {
  RecordList<ChatOne> lines = Player().m_ChatList;
  std::erase_if(lines, [channel](const auto& line) { return line->m_type != channel; });
  return lines;
}

void ClearCityMark() {
  GameConfigData::IsChatRed = false;
  UIManager::RefreshUIForms(UIFormConst::MainUIPanel, {RefreshMain::ChatRedPoint, false});
}

}  // namespace

// The lines of one channel. The row templates of its list decide what kind of row shows them.
class ChatChannelWin final : public Component {
 public:
  // Brings the newest line into view.
  void UpdateScrollData() {
    // The filtered lines are kept in the member because rows are fetched from it by index. They
    // change only here, together with the count given to Init, so the two agree.
    m_ChatList = IsBlocked(channel) ? RecordList<ChatOne>() : LinesOf(channel);
    m_List->Init(this, std::ssize(m_ChatList), [this](int index) { return OnGetItemByIndex(index); });
    m_List->MoveTo(m_List->Count() - 1);
  }

 private:
  Ref<ListRow> OnGetItemByIndex(int index) {
    const std::shared_ptr<ChatOne>& line = m_ChatList.at(index);
    const Ref<ListRow> row = NewChatRow(*m_List, line->m_gid);
    row->Get<ChatRow>()->SetItemUI(line, index);
    return row;
  }

  WIDGET(ListView, m_List);
  PROPERTY(ChatChannel, channel, kWorldChannel);
  RecordList<ChatOne> m_ChatList;
};
COMPONENT(ChatChannelWin);

// The VIP label of the player's own lines, and the channel blocks. A block shows at the channel's next redraw.
class UI_ChatSettingWin final : public Component {
 public:
  // A toggle that this changes acts as if it were tapped.
  void OpenPanel() {
    SetActive(true);
    mHideVipTog->SetOn(Player().chatVipShow == 1);
    for (const ChatChannel channel : kChatChannels) m_BlockTogs.at(channel)->SetOn(IsBlocked(channel));
  }

 private:
  void OnCreate() override {
    mCloseBtn->onClick.Add(this, [this] { SetActive(false); });
    mHideVipTog->onChange.Add(this, [](bool on) {
      NetGameManager::sendmsg(GAME_MSG_ID_CHATVIPSHOW, {{"chatVipShow", on ? 1 : 0}});
    });
    for (const ChatChannel channel : kChatChannels) {
      m_BlockTogs.at(channel)->onChange.Add(this, [channel](bool on) { SetBlocked(channel, on); });
    }
  }

  WIDGET(Button, mCloseBtn);
  WIDGET(Toggle, mHideVipTog);
  // By channel.
  WIDGETS(Toggle, m_BlockTogs);
};
COMPONENT(UI_ChatSettingWin);

COMPONENT(UI_ChatPanel);

void UI_ChatPanel::OnCreate() {
  ChatDrawer::OnCreate();
  if (!Instance) Instance = this;
  m_HideChatBtn->onClick.Add(this, &UI_ChatPanel::SlideOut);
  mSettingBtn->onClick.Add(this, [this] { m_SettingWin->OpenPanel(); });
  for (const ChatChannel channel : kChatChannels) {
    m_Tabs.at(channel)->onChange.Add(this, [this, channel](bool on) {
      if (on) ShowTab(channel);
    });
    // Lights a mark at creation only for a block that was lifted while lines are there. A channel
    // that was never blocked holds no value rather than "0", so it starts unlit even with lines
    // waiting.
    SetMark(channel, channel != kWorldChannel && WasUnblocked(channel) && !LinesOf(channel).empty());
  }
}

void UI_ChatPanel::OnInitedData(const Args&) {
  SlideIn();
  OpenWorld();
  ClearCityMark();
  const bool guildsOpen = Player().m_level >= GameConfigData::GuildOpenLevel;
  // The guild tab needs both the level and a guild, while recruitment needs the level alone, so
  // players without a guild still see it.
  m_Tabs.at(kGuildChannel)->SetActive(guildsOpen && Player().mPlayerGuildInfo->mGuildGid >= 1);
  m_Tabs.at(kRecruitChannel)->SetActive(guildsOpen);
}

void UI_ChatPanel::OnRefreshData(const Args& args) {
  ClearCityMark();
  // The refresh for a new world line has no argument and must not wipe a half-typed text. Only the
  // one with kLineSent does.
  if (!args.Empty()) m_InputUI->Clear();
}

void UI_ChatPanel::ShowNewLine(ChatChannel channel) {
  // A list that is out of sight is redrawn when it is next shown.
  if (channel == m_CurTagIdx && IsShown()) m_Windows.at(channel)->UpdateScrollData();
  // With the world tab current and the form closed, a world line still lights its mark; OpenWorld
  // puts it out at the next opening.
  if (channel != m_CurTagIdx || !IsActive()) SetMark(channel, true);
}

void UI_ChatPanel::Send(const std::string& text) {
  NetGameManager::sendmsg(GAME_MSG_ID_ADDCHAT, {{"type", m_CurTagIdx}, {"chatText", text}});
}

void UI_ChatPanel::OpenWorld() {
  // Set silently, then shown by hand: ShowTab runs exactly once, even if the toggle was already
  // on.
  m_Tabs.at(kWorldChannel)->SetOnSilently(true);
  ShowTab(kWorldChannel);
}

void UI_ChatPanel::ShowTab(ChatChannel channel) {
  m_CurTagIdx = channel;
  m_InputRootObj->SetActive(channel != kRecruitChannel);
  m_SettingWin->SetActive(false);
  for (const ChatChannel other : kChatChannels) m_Windows.at(other)->SetActive(other == channel);
  m_Windows.at(channel)->UpdateScrollData();
  SetMark(channel, false);
}
