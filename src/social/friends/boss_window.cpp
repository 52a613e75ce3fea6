/*
 * Draws the player's own boss from the shared state: either the search with its countdown or the
 * boss with its leader, reward, health and attackers. `ShowBossInfo` picks the side and hands the
 * parts to the smaller methods. The search button only starts an animation, which sends the
 * request on its way; the outcome returns through the shared state. An attack goes on in the
 * challenge window, after its target has been noted in `m_FightResult`.
 */
#include "social/friends/boss_window.h"

#include "core/game_config_data.h"
#include "core/numbers.h"
#include "core/state/fight_records.h"
#include "core/utility.h"
#include "net/net_game_manager.h"
#include "presentation/ui3d.h"
#include "resources/rows/battle_rows.h"
#include "resources/rows/friend_rows.h"
#include "resources/rows/hero_rows.h"
#include "social/friends/challenge_windows.h"
#include "ui/cells/enemy_head.h"
#include "ui/cells/item_cell.h"
#include "ui/cells/list_cells.h"

COMPONENT(UI_FriendHelpBattleWin);

namespace {

constexpr int kHelpText = 9514;

// One player who has hit the boss.
class UI_FriendFightBase final : public Component {
 public:
  // The bar is relative to the strongest attacker, not to the boss's health: with damages of 200
  // and 50 the bars stand at 1 and 0.25.
  void SetItemData(const S_FightList& attacker, int rank, int64_t largestDamage) {
    mRank->Show(rank);
    mHead->Show(attacker.m_headId);
    m_myName->SetText(attacker.m_name);
    mSlider->SetValue(Ratio(attacker.m_blood, largestDamage));
    mValue->SetNumber(attacker.m_blood);
  }

 private:
  WIDGET(RankBadge, mRank);
  WIDGET(PlayerHead, mHead);
  WIDGET(Text, m_myName);
  WIDGET(Slider, mSlider);
  WIDGET(Text, mValue);
};
COMPONENT(UI_FriendFightBase);

// Returns the first enemy of the group that has a table row, passing over ids of 0 or less: {0,
// 305, 306} gives 305 if that row exists. The result is null for an unknown group or one without a
// usable enemy.
const EnemyData* FirstEnemy(int groupId) {
  const EnemyGroupData* group = TableWrapper<EnemyGroupData>::GetData(groupId);
  if (!group) return nullptr;
  for (const int id : group->EnemyId) {
    if (const EnemyData* enemy = id > 0 ? TableWrapper<EnemyData>::GetData(id) : nullptr) return enemy;
  }
  return nullptr;
}

}  // namespace

void UI_FriendHelpBattleWin::OnCreate() {
  FriendWindow::OnCreate();
  // Message handlers reach the window through this pointer and have to check it, as it is empty
  // until the tab is created.
  mInstance = this;
  mPointRankBtn->onClick.Add(this, [this] { Panel()->ClickPointRank(); });
  mPointAwardBtn->onClick.Add(this, [this] { Panel()->ClickPointAward(); });
  mHelpDescBtn->onClick.Add(this, [] { UIManager::ShowUIForms(UIFormConst::HelpPanel, {kHelpText}); });
  m_SearchBtn->onClick.Add(this, [this] { m_sq.Restart(); });
  m_FriendfightBtn->onClick.Add(this, [this] { mFriendFightObj->SetActive(true); });
  m_FriendfightCloseBtn->onClick.Add(this, [this] { mFriendFightObj->SetActive(false); });
  m_ChallengeBtn->onClick.Add(this, &UI_FriendHelpBattleWin::ChallengeBtn);
  BuildSearchTween();
}

void UI_FriendHelpBattleWin::OnTab(FriendTab tab) {
  // The two points windows are opened from this tab, so it stays as it is behind them, with the
  // attacker list open or closed.
  if (tab == FriendTab::PointRank || tab == FriendTab::PointAward) return;
  mWinObj->SetActive(tab == FriendTab::Boss);
  mFriendFightObj->SetActive(false);
}

// The request leaves when the glass has made its first move.
void UI_FriendHelpBattleWin::BuildSearchTween() {
  constexpr float kStepSeconds = 0.3f;
  // Built once and replayed for each search. The four moves take 4 x 0.3 = 1.2 seconds, but the
  // request leaves at 0.3, so the answer may arrive while the glass is still moving.
  m_sq = Tween::Sequence(this);
  for (const Vec3& stop : {Vec3(-15, -11, 0), Vec3(6, -1, 0), Vec3(15, -26, 0), Vec3(0, -20, 0)}) {
    m_sq.Append(Tween::Move(SearchIcon, stop, kStepSeconds).SetEase(Ease::InOutQuad));
  }
  const auto search = [] { NetGameManager::sendmsg(GAME_MSG_ID_FRIENDFINDBOSS, JsonData::Object()); };
  // `Keep` lets the finished sequence be restarted. Without `Pause` it would play, and send a
  // request, as soon as the form is created.
  m_sq.InsertCallback(kStepSeconds, {this, search}).Keep().Pause();
}

void UI_FriendHelpBattleWin::ShowBossInfo() {
  const S_FriendFightData& boss = *Player().m_FriendFightInfo;
  const bool found = boss.m_bossTabId != 0;
  mSearchObj->SetActive(!found);
  mBossObj->SetActive(found);
  // A found boss passes 0, which hides the countdown and attaches no timer.
  ShowSearch(found ? 0 : boss.m_combatTime);

  const FriendData* row = TableWrapper<FriendData>::GetData(boss.m_bossTabId);
  // An id without a table row ends the drawing here, and the parts below keep what they last
  // showed.
  if (!row) return;
  ShowLeader(*row);
  if (!row->Item.empty()) mItemCell->ShowItem(row->Item.front().ItemId, row->Item.front().Num);
  ShowHealth();
  ShowAttackers(boss.m_FightList);
}

// The button stays off when the countdown ends: only the server opens the search again.
void UI_FriendHelpBattleWin::ShowSearch(int64_t secondsToWait) {
  m_TimeText->SetActive(secondsToWait > 0);
  m_SearchBtn->SetInteractable(secondsToWait == 0);
  if (secondsToWait == 0) return;
  // Gives no duration: the timer was started under the same key when the boss's state arrived, and
  // this only makes `ShowTime` its listener.
  Player().m_TimerManager.SetTimer(GameConfigData::CombatTime, this, &UI_FriendHelpBattleWin::ShowTime);
}

void UI_FriendHelpBattleWin::ShowTime(int64_t seconds) { Utility::ShowTimeBySecond(seconds, m_CombatTime); }

// Goes from the enemy group to its first enemy and on to that enemy's hero. If a link is missing,
// the head, name and model all stay unchanged, so they cannot show different heroes.
void UI_FriendHelpBattleWin::ShowLeader(const FriendData& row) {
  const EnemyData* enemy = FirstEnemy(row.EnemyGroupId);
  const HeroData* hero = enemy ? TableWrapper<HeroData>::GetData(enemy->HeroId) : nullptr;
  if (!hero) return;
  mHeadIcon->SetHead(enemy->HeroId, enemy->ShowLevel, enemy->Star);
  mBossName->SetTextId(hero->Name);
  m_ui3D->load(enemy->HeroId, true);
}

// A boss that still stands never shows as dead.
void UI_FriendHelpBattleWin::ShowHealth() {
  constexpr float kLeastShare = 0.01f;
  const float share = OwnBossHealth();
  mHealthBar->SetValue(std::max(share, kLeastShare));
  // Rounded down, so 0.999 reads 99% and only full health reads 100%. A share of 0.004 is raised
  // to the least one: the bar stands at 0.01 and the text says 1%.
  mSecondsValue->SetText(fmt::format("{}%", share > kLeastShare ? FloorToInt(share * 100) : 1));
}

// The largest damage must be known before the first row is filled, hence the separate pass.
// Nothing is sorted here, so the rank is the place in the server's list. The builder captures a
// copy of the list, not the reference.
void UI_FriendHelpBattleWin::ShowAttackers(const RecordList<S_FightList>& attackers) {
  int64_t largest = 0;
  for (const auto& attacker : attackers) largest = std::max(largest, attacker->m_blood);
  mNoAttackers->SetActive(attackers.empty());
  mAttackerList->Show<UI_FriendFightBase>(this, attackers.size(), [=](UI_FriendFightBase& row, int index) {
    row.SetItemData(*attackers.at(index), index + 1, largest);
  });
}

void UI_FriendHelpBattleWin::ChallengeBtn() {
  FightResult& fight = *Player().m_FightResult;
  // Replaces a friend's id that an earlier look at a friend's boss may have left, which would
  // otherwise go to the formation form as the owner.
  fight.FriendBossGid = Player().m_gid;
  fight.bossTabId = Player().m_FriendFightInfo->m_bossTabId;
  // Without a percentage the window works out the health from the player's own boss record.
  m_ChallengeWinObj->ShowEnemyData(fight.bossTabId, std::nullopt);
}

void UI_FriendHelpBattleWin::ShowMopupAwardInfo() {
  m_ChallengeWinObj->Hide();
  m_MopupAwardWinObj->MopupAwardUI();
}
