// The two tabs of the friends form in which friends are made. Their rows go away only when the server sends new lists.
#pragma once

#include "social/friends/friend_panel.h"

// The recommended players, and a box for any player's id.
class UI_ApplyAddFriendInfos final : public FriendWindow {
 public:
  void UpdateScrollData();

 private:
  void OnCreate() override;
  void OnTab(FriendTab tab) override { mWinObj->SetActive(tab == FriendTab::AddFriend); }
  void ApplyToTypedId();

  WIDGET(ListView, mList);
  WIDGET(Node, mEmpty);
  WIDGET(InputField, mInput);
  WIDGET(Button, mQuestBtnWithInputIdBtn);
};

// The players who have applied.
class UI_ReceivedFriendQuestInfos final : public FriendWindow {
 public:
  void OpenWin();
  void UpdateScrollData();

 private:
  void OnCreate() override;
  void OnTab(FriendTab tab) override;

  WIDGET(ListView, mList);
  WIDGET(Node, mEmpty);
  WIDGET(Text, m_RecivedNumberDesc);
  WIDGET(Button, mDeleteAllBtn);
};
