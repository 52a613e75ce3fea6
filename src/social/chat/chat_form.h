// The chat form: the world, guild and recruitment channels as tabs of a drawer over the city.
#pragma once

#include "social/chat/channel.h"
#include "social/chat/chat_drawer.h"

class ChatChannelWin;
class UI_ChatSettingWin;

// A tab has a mark for lines that came while it was out of sight.
class UI_ChatPanel final : public ChatDrawer {
 public:
  // Set while the form is loaded, open or not.
  static inline Ref<UI_ChatPanel> Instance;

  void ShowNewLine(ChatChannel channel);
  void SetMark(ChatChannel channel, bool lit) { m_RedPoints.at(channel)->SetActive(lit); }

 private:
  void OnCreate() override;
  void OnInitedData(const Args&) override;
  void OnRefreshData(const Args& args) override;
  void OnReconnect() override { OpenWorld(); }
  void Send(const std::string& text) override;
  void OpenWorld();
  void ShowTab(ChatChannel channel);

  // These three by channel.
  WIDGETS(Toggle, m_Tabs);
  WIDGETS(Node, m_RedPoints);
  WIDGETS(ChatChannelWin, m_Windows);
  WIDGET(UI_ChatSettingWin, m_SettingWin);
  WIDGET(Button, mSettingBtn);
  WIDGET(Button, m_HideChatBtn);
  WIDGET(Node, m_InputRootObj);
  ChatChannel m_CurTagIdx = kWorldChannel;
};
