// The form that ends a fight: a shield tells the outcome, then comes the view of the fight's kind. After a replay it is
// a child of the battle screen and unknown to the form manager. For a skipped fight the manager opens it with {win}.
#pragma once

#include "battle/result/battle_statistics.h"
#include "battle/result/result_shield.h"
#include "battle/result/result_view.h"
#include "core/ui_sound.h"
#include "ui/cells/item_cell.h"
#include "ui/ui_base_form.h"

class JsonData;

class UI_BattleResultPanel final : public UIBaseForm {
 public:
  static inline Ref<UI_BattleResultPanel> Active;

  // Leaves the battle, or closes the form of a skipped fight.
  void CloseBattle();

  // Not interactable until the reward view has had a card picked.
  WIDGET(Button, m_CloseAwardObj);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnInitedData(const Args& args) override;

  void BindButtons();
  void HideEverything();
  void StartShield();
  void shieldAnimationComplete();
  void ShowStatistics(bool show);
  void JumpTo(UIFormConst form);
  void ChallengeAgain();
  void RefreshFormsBelow();

  // In result_views.cpp.
  void ShowView();
  void ShowOutcome();
  void ShowPart(Ref<Node> view);
  void ShowWithBar(Ref<Node> view);
  void NarrowBand();
  void ShowTowerRewards(int floor);
  void ShowChallengeAgain();
  void ShowGuildBoss();
  void ShowReward();
  void CloseReward();
  void ShowTeam3v3();
  void ShowTeamRound(const JsonData& round, bool end, Action finish);

  WIDGET(ResultShield, shield);
  WIDGET(UISound, m_Sound);
  WIDGET(Node, m_Confetti);
  WIDGET(Node, m_Bg);
  WIDGET(Node, m_Commonbg);
  WIDGET(Node, m_BtnObj);
  WIDGET(Node, m_WinObj);
  // Over the drops of a won fight, and only when there are any.
  WIDGET(Node, m_SpoilsHeading);
  WIDGET(Node, m_LoseObj);
  WIDGET(Node, m_ArenaWinObj);
  WIDGET(Node, m_ArenaLoseObj);
  WIDGET(Node, m_FriendWinObj);
  WIDGET(Node, m_FriendBossObj);
  WIDGET(Node, m_GuildBossObj);
  WIDGET(Node, m_DungeonWinObj);
  WIDGET(Node, mTeam3v3EndObj);
  WIDGET(Node, m_AwardObj);
  WIDGET(Node, m_AwardItemObj);
  WIDGET(BattleStatistics, m_DamageCountObj);
  WIDGET(Text, mAtkNum);
  WIDGETS(UI_ItemCell, m_ItemCellList);
  WIDGETS(UI_ItemCell, m_ItemCellGuildBossList);
  WIDGET(Button, m_close);
  WIDGET(Button, m_DungeonCloseBtn);
  WIDGET(Button, m_DetailsBtn);
  WIDGET(Button, m_CloseDetailsBtn);
  WIDGET(Button, mTeam3v3DetailBtn);
  WIDGET(Button, m_strengthenBtn);
  WIDGET(Button, m_upgradeBtn);
  WIDGET(Button, m_summonBtn);
  WIDGET(Button, m_InstanceAgainBtn);
  WIDGET(Button, m_TowerAgainBtn);
  WIDGET(Button, m_FriendAgainBtn);
  WIDGET(Button, m_FriendBossAgainBtn);
  WIDGET(Button, m_ChallengeAgainBtn);

  bool win = true;
  // It was made under a battle controller.
  bool m_inBattle = false;
  // As the layout places them, for a view that fills the band.
  Vec3 m_buttonsPosition{};
  Vec3 m_bandPosition{};
  Vec2 m_bandSize{};
  Ref<Node> m_shownView;
  Tween m_rewardGrowth;
};
