// The boss tab of the friends form: the search for a boss, or the boss that the player has found.
#pragma once

#include "social/friends/friend_panel.h"

class UI3D;
class UI_ChallengeWin;
class UI_ClimbEnemyHead;
class UI_ItemCell;
class UI_MopupAwardWin;
struct FriendData;

// It is drawn whenever the boss's state arrives.
class UI_FriendHelpBattleWin final : public FriendWindow {
 public:
  void ShowBossInfo();
  void ShowMopupAwardInfo();

  static inline Ref<UI_FriendHelpBattleWin> mInstance;
  // These two lie outside `mWinObj`, as a friend's boss is attacked from the first tab.
  WIDGET(UI_ChallengeWin, m_ChallengeWinObj);
  WIDGET(UI_MopupAwardWin, m_MopupAwardWinObj);

 private:
  void OnCreate() override;
  void OnTab(FriendTab tab) override;
  void BuildSearchTween();
  void ShowSearch(int64_t secondsToWait);
  void ShowTime(int64_t seconds);
  void ShowLeader(const FriendData& row);
  void ShowHealth();
  void ShowAttackers(const RecordList<S_FightList>& attackers);
  void ChallengeBtn();

  WIDGET(Button, mPointRankBtn);
  WIDGET(Button, mPointAwardBtn);
  WIDGET(Button, mHelpDescBtn);

  WIDGET(Node, mSearchObj);
  WIDGET(Node, SearchIcon);
  WIDGET(Button, m_SearchBtn);
  WIDGET(Node, m_TimeText);
  WIDGET(Text, m_CombatTime);
  Tween m_sq;

  WIDGET(Node, mBossObj);
  WIDGET(UI3D, m_ui3D);
  WIDGET(UI_ClimbEnemyHead, mHeadIcon);
  WIDGET(Text, mBossName);
  WIDGET(UI_ItemCell, mItemCell);
  WIDGET(Slider, mHealthBar);
  WIDGET(Text, mSecondsValue);
  WIDGET(Button, m_ChallengeBtn);

  WIDGET(Button, m_FriendfightBtn);
  WIDGET(Button, m_FriendfightCloseBtn);
  WIDGET(Node, mFriendFightObj);
  WIDGET(ListView, mAttackerList);
  WIDGET(Node, mNoAttackers);
};
