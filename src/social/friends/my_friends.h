// The first tab of the friends form: the friends, with their hearts, chat, card, team and boss.
#pragma once

#include "social/friends/friend_panel.h"

// The list, under a line with the player's hearts and stamina.
class UI_MyFriendInfos final : public FriendWindow {
 public:
  // Chooses between the list and the notice that there are no friends.
  void OpenWin();
  void UpdateScrollData();
  void SetTopInfo();
  // Does nothing when that friend's row is out of sight.
  void RedrawHearts(int64_t gid);

  static inline Ref<UI_MyFriendInfos> mInstance;

 private:
  void OnCreate() override;
  void OnTab(FriendTab tab) override;
  void OnClickDown();
  void ShowTime(int64_t seconds);

  WIDGET(ListView, mList);
  WIDGET(Button, mOnekeyGetSend);
  WIDGET(Button, m_TiliBtn);
  WIDGET(Node, m_HasFriendRoot);
  WIDGET(Node, m_NohasFrendRoot);
  WIDGET(Text, m_friendPoint);
  WIDGET(Text, m_Tili);
  WIDGET(Text, m_FriendCount);
  WIDGET(Node, m_TiObj);
  WIDGET(Node, m_TiliText);
  WIDGET(Node, m_TimeText);
  WIDGET(Text, m_TiliTime);
};
