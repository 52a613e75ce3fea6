/*
 * Leads the end of a fight from the shield to the way out. In a battle, OnCreate takes the outcome
 * from the report and OnStart plays the shield; for a skipped fight, OnInitedData does both at
 * each opening, with the outcome from its arguments. When the shield is done,
 * shieldAnimationComplete goes on to ShowView. m_inBattle is fixed at creation and decides the
 * speeds and whether CloseBattle leaves the battle or closes the form and refreshes those below.
 */
#include "battle/result/battle_result_panel.h"

#include "battle/battle_controller.h"
#include "battle/result/fight_again.h"
#include "core/state/adventure_records.h"
#include "core/state/battle_state.h"
#include "core/state/player_data.h"
#include "ui/ui_manager.h"

COMPONENT(UI_BattleResultPanel);

namespace {

constexpr int kVictory = 1;
enum Sound { kWinSound, kLoseSound };

// A player who skips the replay is in a hurry.
constexpr float kShieldSpeed = 1.5f;
// The shield divides its beat of 0.4 seconds by this: about 0.27 seconds a beat at speed 1.5, and
// 0.13 at 3.
constexpr float kSkippedShieldSpeed = 3;
constexpr float kRecedeSeconds = 0.5f;
constexpr float kSkippedRecedeSeconds = 0.2f;
constexpr float kRewardGrowSeconds = 0.5f;

// The codes with which the forms below hear that a skipped fight is over.
constexpr int kArenaFightOver = 3;
constexpr int kArenaEnemiesFightOver = 1;
constexpr int kTeamFightOver = 2;

}  // namespace

void UI_BattleResultPanel::OnCreate() {
  Active = this;
  m_inBattle = BattleState::IsRunning;
  // Saved before a view can move or stretch these parts; HideEverything puts the values back.
  m_buttonsPosition = m_BtnObj->Position();
  m_bandPosition = m_Bg->Position();
  m_bandSize = m_Bg->Size();
  BindButtons();
  // The scale goes to 0 before the tween is made, so that the item grows from nothing.
  m_AwardItemObj->SetScale(0);
  m_rewardGrowth = Tween::Scale(m_AwardItemObj, Vec3(1), kRewardGrowSeconds).SetEase(Ease::OutBack).Keep().Pause();
  HideEverything();
  // The player must be able to leave, whatever the report holds.
  Guarded([this] {
    const JsonData& report = BattleState::BattleReportJsonData;
    // Without a report, win keeps its default of true until the arguments of an opening say
    // otherwise.
    if (!report.IsNone()) win = report["result"]["victory"] == kVictory;
    if (m_inBattle) m_DamageCountObj->Reset();
  });
}

void UI_BattleResultPanel::BindButtons() {
  for (const auto& button : {m_close, m_DungeonCloseBtn}) button->onClick.Add(this, &UI_BattleResultPanel::CloseBattle);
  for (const auto& button : {m_DetailsBtn, mTeam3v3DetailBtn})
    button->onClick.Add(this, [this] { ShowStatistics(true); });
  m_CloseDetailsBtn->onClick.Add(this, [this] { ShowStatistics(false); });
  m_strengthenBtn->onClick.Add(this, [this] { JumpTo(UIFormConst::FusionEquip); });
  m_upgradeBtn->onClick.Add(this, [this] { JumpTo(UIFormConst::Hero); });
  m_summonBtn->onClick.Add(this, [this] { JumpTo(UIFormConst::Call); });
  m_CloseAwardObj->onClick.Add(this, &UI_BattleResultPanel::CloseReward);
  m_InstanceAgainBtn->onClick.Add(this, [] { FightAgain::Instance(); });
  m_TowerAgainBtn->onClick.Add(this, [] { FightAgain::Tower(); });
  m_FriendAgainBtn->onClick.Add(this, [] { FightAgain::Friend(); });
  m_FriendBossAgainBtn->onClick.Add(this, [] { FightAgain::FriendBoss(); });
  m_ChallengeAgainBtn->onClick.Add(this, &UI_BattleResultPanel::ChallengeAgain);
}

void UI_BattleResultPanel::OnStart() {
  // A skipped fight waits for OnInitedData, which brings its outcome.
  if (m_inBattle) StartShield();
}

void UI_BattleResultPanel::OnInitedData(const Args& args) {
  if (args.Has(0)) win = args.Int(0) == kVictory;
  // Each panel takes Active when it is created, so a kept form claims it again when it is
  // reopened.
  Active = this;
  // This has to come before StartShield, which turns on the shield and the confetti that are
  // switched off here.
  HideEverything();
  m_Commonbg->SetActive(!m_inBattle);
  StartShield();
  for (const auto& view : node()->GetAllInChildren<ResultView>()) view->OnResultOpened();
  m_DamageCountObj->Reset();
}

// The manager keeps the form, so nothing of one fight may be left for the next.
void UI_BattleResultPanel::HideEverything() {
  for (const auto& part :
       {m_Confetti, m_Bg, m_Commonbg, m_BtnObj, m_WinObj, m_LoseObj, m_ArenaWinObj, m_ArenaLoseObj, m_FriendWinObj,
        m_FriendBossObj, m_GuildBossObj, m_DungeonWinObj, mTeam3v3EndObj, m_AwardObj}) {
    part->SetActive(false);
  }
  for (const auto& button :
       {m_InstanceAgainBtn, m_TowerAgainBtn, m_FriendAgainBtn, m_FriendBossAgainBtn, m_ChallengeAgainBtn}) {
    button->SetActive(false);
  }
  m_BtnObj->SetPosition(m_buttonsPosition);
  m_Bg->SetPosition(m_bandPosition);
  m_Bg->SetSize(m_bandSize);
  for (const auto& cell : m_ItemCellList) cell->SetActive(false);
  for (const auto& cell : m_ItemCellGuildBossList) cell->SetActive(false);
  m_DamageCountObj->SetActive(false);
  shield->SetActive(false);
  m_rewardGrowth.Pause();
  m_shownView = nullptr;
}

void UI_BattleResultPanel::StartShield() {
  if (!m_inBattle) m_Sound->m_fxSettings = SoundManager::FXSettings::FX_StopBGMAuto;
  m_Sound->PlaySound(win ? kWinSound : kLoseSound);
  m_Confetti->SetActive(win);
  shield->SetActive(true);
  shield->Play(win, m_inBattle ? kShieldSpeed : kSkippedShieldSpeed,
               {this, &UI_BattleResultPanel::shieldAnimationComplete});
}

void UI_BattleResultPanel::shieldAnimationComplete() {
  // After a defeat the shield already rests at its far place. After a victory it still stands near
  // and large, and must move back before the view appears.
  if (!win) return ShowView();
  shield->Recede(m_inBattle ? kRecedeSeconds : kSkippedRecedeSeconds, {this, &UI_BattleResultPanel::ShowView});
}

void UI_BattleResultPanel::ShowStatistics(bool show) {
  // The shield gives way while the window is open. Showing it draws nothing new: the figures come
  // from Reset or from a change of tab.
  m_DamageCountObj->SetActive(show);
  shield->SetActive(!show);
}

void UI_BattleResultPanel::JumpTo(UIFormConst form) {
  // During a battle the manager only notes the form, and opens it once the city is back.
  if (m_inBattle) UIManager::ShowUIForms(form);
  CloseBattle();
  // Outside a battle the jump comes last, so the forms below are refreshed before the new one
  // opens.
  if (!m_inBattle) UIManager::JumpUIForms(form);
}

void UI_BattleResultPanel::ChallengeAgain() {
  if (Player().mChallengelist->skip != 0) CloseBattle();
  FightAgain::Challenge();
}

void UI_BattleResultPanel::CloseBattle() {
  // In a battle the controller takes over the exit, and none of the steps below run.
  if (m_inBattle) return BattleController::Active->OnBattleExit();
  CloseUIForm();
  UIManager::CloseUIForms(UIFormConst::Formation);
  // This must come before HideEverything, which forgets m_shownView; otherwise the views would not
  // get their OnResultClosed.
  RefreshFormsBelow();
  HideEverything();
}

void UI_BattleResultPanel::RefreshFormsBelow() {
  // An arena fight refreshes two forms, each with its own code. A fight type that is not named
  // here refreshes none.
  if (BattleState::FightType == FightType::ARENA) {
    UIManager::RefreshUIForms(UIFormConst::CrystalArena, {kArenaFightOver});
    UIManager::RefreshUIForms(UIFormConst::CrystalArenaEnemies, {kArenaEnemiesFightOver});
  } else if (BattleState::FightType == FightType::Challenge) {
    UIManager::RefreshUIForms(UIFormConst::ActivityChallenge);
  } else if (BattleState::FightType == FightType::Team3V3) {
    UIManager::RefreshUIForms(UIFormConst::Team3v3MainWin, {kTeamFightOver});
  }
  // It is null when no view has been shown since the last HideEverything, for instance when the
  // form closes during the shield's entrance.
  if (!m_shownView) return;
  for (const auto& view : m_shownView->GetAllInChildren<ResultView>()) view->OnResultClosed();
}
