// The windows before and after an attack on a friend boss, the player's own or a friend's.
#pragma once

#include <optional>

#include "social/friends/friend_panel.h"

class RewardStrip;
class UISound;
class UI_ClimbEnemyHead;

// The "clear" of an attack's request and reply.
enum class BossAttack { Fight, MopUp };

// What is left of the player's own boss, from 0 to 1.
float OwnBossHealth();

// A boss's line-up and health. It leads to the formation form, which sends the attack.
class UI_ChallengeWin final : public FriendPopup {
 public:
  // Opens the window. Without a percentage of health the boss is the player's own.
  void ShowEnemyData(int bossTabId, std::optional<int> percent);

 private:
  void OnCreate() override;
  void ShowStamina();
  void ShowTime(int64_t seconds);
  void ShowLineUp(const std::vector<int>& enemyIds);
  void BossFightBtn();
  void MopupBtn();
  void MopupFight(int count);
  void OpenFormation(BossAttack kind, int count);

  WIDGETS(UI_ClimbEnemyHead, mEnemies);
  WIDGET(Slider, Slider1);
  WIDGET(Text, mSecondsValue1);
  WIDGET(Text, mTili);
  WIDGET(Node, m_TimeText);
  WIDGET(Text, m_Time);
  WIDGET(Button, m_BossFightBtn);
  WIDGET(Button, m_MopupBtn);
  // The boss on show, which the state of the player's own boss must not replace while a team is being chosen.
  int m_bossTabId = 0;
};

// What a mop-up has brought.
class UI_MopupAwardWin final : public FriendPopup {
 public:
  // Opens the window.
  void MopupAwardUI();

 private:
  void OnCreate() override;

  WIDGET(Text, mintegral);
  WIDGET(Text, mdamage);
  WIDGET(RewardStrip, mRewards);
  WIDGET(Button, mOkBtn);
  // A window inside the form does not chime by itself, as a form does when it opens.
  WIDGET(UISound, mSound);
};
