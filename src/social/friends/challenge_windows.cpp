/*
 * Shows a boss before an attack and the gains after a mop-up. Both attack buttons check the
 * stamina and end in `OpenFormation`, a fight directly and a mop-up by way of a dialog that asks
 * for a count. The boss's owner is not passed in but read from `m_FightResult`, so whoever opens
 * the challenge window must have set it first. The award window likewise shows the result that the
 * reply's handler has stored.
 */
#include "social/friends/challenge_windows.h"

#include "core/game_config_data.h"
#include "core/numbers.h"
#include "core/player_prefs_keys.h"
#include "core/state/fight_records.h"
#include "core/ui_sound.h"
#include "core/utility.h"
#include "resources/rows/battle_rows.h"
#include "resources/rows/friend_rows.h"
#include "ui/cells/amounts.h"
#include "ui/cells/enemy_head.h"
#include "ui/dialogs/deal_boxes.h"

COMPONENT(UI_ChallengeWin);
COMPONENT(UI_MopupAwardWin);

namespace {

constexpr int kStaminaItem = 21;
constexpr int kMopUpText = 1122;
constexpr int kPointsText = 1125;
constexpr int kDamageText = 1126;
constexpr int kNoStaminaTip = 1127;
constexpr int kOkText = 5073;

int Stamina() { return Player().m_FriendListInfo->m_TIli; }

}  // namespace

float OwnBossHealth() {
  const S_FriendFightData& boss = *Player().m_FriendFightInfo;
  // The largest health is 0 until a boss's state has arrived; that counts as full and avoids a
  // division by zero. Otherwise 300 of 1200 gives 0.25.
  return boss.m_bossMaxBlood == 0 ? 1 : Ratio(boss.m_bossCurBlood, boss.m_bossMaxBlood);
}

void UI_ChallengeWin::OnCreate() {
  FriendPopup::OnCreate();
  m_BossFightBtn->onClick.Add(this, &UI_ChallengeWin::BossFightBtn);
  m_MopupBtn->onClick.Add(this, &UI_ChallengeWin::MopupBtn);
}

void UI_ChallengeWin::ShowEnemyData(int bossTabId, std::optional<int> percent) {
  m_bossTabId = bossTabId;
  mWinObj->SetActive(true);
  ShowStamina();
  const FriendData* boss = TableWrapper<FriendData>::GetData(bossTabId);
  const EnemyGroupData* group = boss ? TableWrapper<EnemyGroupData>::GetData(boss->EnemyGroupId) : nullptr;
  // An unknown boss or group gives an empty line-up, which hides every head left from the boss
  // shown before.
  ShowLineUp(group ? group->EnemyId : std::vector<int>());
  const float share = percent ? Ratio(*percent, 100) : OwnBossHealth();
  Slider1->SetValue(share);
  // A given percentage is printed as it came: 35 sets the bar to 0.35 and the text to 35%.
  // Computing it back from the share could lose one through rounding down.
  mSecondsValue1->SetText(fmt::format("{}%", percent.value_or(FloorToInt(share * 100))));
}

void UI_ChallengeWin::ShowStamina() {
  const bool recovering = Player().m_FriendListInfo->m_TIliTime > 0;
  mTili->SetText(FriendStaminaText());
  m_TimeText->SetActive(recovering);
  // The countdown is attached only while stamina is recovering; otherwise its line is hidden.
  if (recovering) Player().m_TimerManager.SetTimer(GameConfigData::TiliTime, this, &UI_ChallengeWin::ShowTime);
}

void UI_ChallengeWin::ShowTime(int64_t seconds) { Utility::ShowTimeBySecond(seconds, m_Time); }

void UI_ChallengeWin::ShowLineUp(const std::vector<int>& enemyIds) {
  // Runs over the heads, not the ids, so surplus ids are ignored and surplus heads hidden. With
  // four heads and {301, 0, 302}, the first and third show if their rows exist: a gap keeps its
  // place.
  for (size_t i = 0; i < mEnemies.size(); ++i) {
    const int id = i < enemyIds.size() ? enemyIds[i] : 0;
    const EnemyData* enemy = id > 0 ? TableWrapper<EnemyData>::GetData(id) : nullptr;
    mEnemies[i]->SetActive(enemy != nullptr);
    if (enemy) mEnemies[i]->SetHead(enemy->HeroId, enemy->ShowLevel, enemy->Star);
  }
}

void UI_ChallengeWin::BossFightBtn() {
  if (Stamina() < 1) return TopTips::ShowTopTips(kNoStaminaTip);
  // A fight has no count to choose and passes 0.
  OpenFormation(BossAttack::Fight, 0);
}

void UI_ChallengeWin::MopupBtn() {
  constexpr int kFree = 0;
  const int stamina = Stamina();
  if (stamina < 1) return TopTips::ShowTopTips(kNoStaminaTip);
  // Nothing is sent yet: the dialog gets the stamina held now, and the chosen count comes back to
  // `MopupFight`.
  ItemDealNoItem::SetDealTip(Global::GetString(kMopUpText), Global::GetString(kOkText), stamina, kFree, kStaminaItem,
                             stamina, stamina, ItemDealNoItem::kHeldOnlyWhenFree, {this, &UI_ChallengeWin::MopupFight});
}

void UI_ChallengeWin::MopupFight(int count) {
  // The dialog is closed first, so that it does not stay open along with the formation form.
  UIManager::CloseUIForms(UIFormConst::ItemDealNoItem);
  OpenFormation(BossAttack::MopUp, count);
}

void UI_ChallengeWin::OpenFormation(BossAttack kind, int count) {
  // The same saved team is offered for fights and mop-ups, whoever owns the boss.
  const GuidList team = Player().GetSavedTeam(PlayerPrefsKeys::friendBossDefTeam);
  const int64_t owner = Player().m_FightResult->FriendBossGid;
  UIManager::ShowUIForms(UIFormConst::Formation, {0, FormationType::FriendBoss, team, owner, kind, count, m_bossTabId});
}

void UI_MopupAwardWin::OnCreate() {
  FriendPopup::OnCreate();
  mOkBtn->onClick.Add(this, &FriendWindow::Hide);
}

void UI_MopupAwardWin::MopupAwardUI() {
  const FriendBossFightInfo& result = Player().m_FightResult->FriendBossFightinfo;
  mWinObj->SetActive(true);
  mintegral->SetText(Global::GetString(kPointsText) + ToText(result.integral));
  mdamage->SetText(Global::GetString(kDamageText) + ToText(result.damage));
  // The two lists belong together by position: the first number is the amount of the first item.
  mRewards->Show(result.itemIdList, result.itemNumList);
  mSound->PlaySound();
}
