// What the result form shows for each kind of fight, once the shield has come to rest.
#include "battle/result/battle_result_panel.h"
#include "core/game_config_data.h"
#include "core/global.h"
#include "core/state/adventure_records.h"
#include "core/state/arena_records.h"
#include "core/state/battle_state.h"
#include "core/state/player_data.h"
#include "core/state/social_records.h"
#include "resources/rows/adventure_rows.h"

namespace {

constexpr int kDamageDealtText = 1126;
constexpr int kGoldItem = 1;
constexpr int kStoneItem = 7;
constexpr float kDropSeconds = 0.3f;
constexpr float kDropInterval = 0.1f;
// When a won fight has nothing to show, the band narrows to hold only the buttons, just below the ribbon.
constexpr float kBareWinButtonsY = -150;
constexpr float kBareWinBandHeight = 170;

// The cells pop up one after the other. They open no details, since the form manager sleeps during a battle.
void ShowDrops(const std::vector<Ref<UI_ItemCell>>& cells, const std::vector<int>& ids,
               const std::vector<int>& counts) {
  float delay = 0;
  // The shortest of the three lists sets the limit, so drops beyond the number of cells are not
  // shown, and an id without a count is never read.
  for (size_t i = 0; i < std::min({cells.size(), ids.size(), counts.size()}); ++i) {
    const ItemData* item = TableWrapper<ItemData>::GetData(ids[i]);
    // An id without a row leaves its cell untouched and adds no delay, so the next drop follows
    // without a pause.
    if (!item) continue;
    cells[i]->SetActive(true);
    cells[i]->SetItemUI(item, counts[i], true);
    cells[i]->node()->SetScale(0);
    Tween::Scale(cells[i]->node(), Vec3(1), kDropSeconds).SetEase(Ease::OutBack).SetDelay(delay += kDropInterval);
  }
  // The delay grows only when a cell is shown, so an empty list makes no sound.
  if (delay > 0 && SoundManager::Active) SoundManager::Active->PlaySoundEffect("coin");
}

// ShowTeam3v3 has already advanced mCurFightNum when this runs, so the index is that of the round
// to come, not of the one just shown.
void PlayNextTeamRound() {
  Global::GotoBattle(Player().mTeamArenaJsonData[Player().mTeamArenaResult->mCurFightNum], FightType::Team3V3,
                     GameConfigData::ArenaMapid);
}

}  // namespace

// Player().m_FightResult must be set for every kind of fight, since it is dereferenced before the
// kind is looked at.
void UI_BattleResultPanel::ShowView() {
  const FightResult& fight = *Player().m_FightResult;
  switch (BattleState::FightType) {
    case FightType::INSTANCE:
      ShowOutcome();
      m_InstanceAgainBtn->SetActive(!win);
      if (win) ShowDrops(m_ItemCellList, fight.ItemIdList, fight.ItemNumList);
      break;
    case FightType::ARENA:
      ShowWithBar(win ? m_ArenaWinObj : m_ArenaLoseObj);
      ShowReward();
      break;
    case FightType::TOWER:
      m_TowerAgainBtn->SetActive(!win);
      ShowTowerRewards(fight.TowerFightfloor);
      break;
    case FightType::FRIEND:
      m_FriendAgainBtn->SetActive(true);
      ShowWithBar(m_FriendWinObj);
      break;
    case FightType::ARENA_REPLAY: ShowWithBar(win ? m_ArenaWinObj : m_ArenaLoseObj); break;
    case FightType::TOWER_REPLAY: ShowTowerRewards(fight.TowerRePlayFloor); break;
    case FightType::Challenge:
      ShowOutcome();
      if (win) ShowDrops(m_ItemCellList, fight.ChallengeItemIdList, fight.ChallengeItemNumList);
      ShowChallengeAgain();
      break;
    case FightType::FRIENDBOSS:
      m_FriendBossAgainBtn->SetActive(Player().m_FriendListInfo->m_TIli > 0);
      ShowWithBar(m_FriendBossObj);
      ShowReward();
      break;
    case FightType::GuildBoss: ShowGuildBoss(); break;
    case FightType::Dungeon:
      // Only the common background is turned on here, without the band and the buttons that
      // ShowWithBar adds.
      m_Commonbg->SetActive(true);
      ShowPart(m_DungeonWinObj);
      break;
    case FightType::Expedition:
      ShowOutcome();
      if (win) ShowDrops(m_ItemCellList, fight.ItemIdList, fight.ItemNumList);
      if (win) ShowReward();
      break;
    case FightType::Team3V3: ShowTeam3v3(); break;
    case FightType::None: break;
  }
  // Only m_ItemCellList counts here. The guild boss fills cells of its own, so its drops do not
  // bring up this heading.
  const bool spoils = std::ranges::any_of(m_ItemCellList, [](const auto& cell) { return cell->node()->IsActive(); });
  m_SpoilsHeading->SetActive(spoils);
  // m_shownView is what ShowPart showed last. A defeat and the arena views therefore keep the band
  // at its full size.
  if (m_shownView == m_WinObj && !spoils) NarrowBand();
}

// An empty band would promise spoils that are not there.
void UI_BattleResultPanel::NarrowBand() {
  m_Bg->SetSize(Vec2(m_bandSize.x, kBareWinBandHeight));
  m_Bg->SetPosition(m_bandPosition.x, kBareWinButtonsY);
  m_BtnObj->SetPosition(m_buttonsPosition.x, kBareWinButtonsY);
}

void UI_BattleResultPanel::ShowOutcome() { ShowWithBar(win ? m_WinObj : m_LoseObj); }

void UI_BattleResultPanel::ShowPart(Ref<Node> view) {
  // The view is remembered for the check at the end of ShowView, and is made active before its
  // ResultViews hear that they have been shown.
  m_shownView = view;
  view->SetActive(true);
  for (const auto& part : view->GetAllInChildren<ResultView>()) part->OnResultShown();
}

void UI_BattleResultPanel::ShowWithBar(Ref<Node> view) {
  for (const auto& part : {m_BtnObj, m_Bg, m_Commonbg}) part->SetActive(true);
  ShowPart(view);
}

void UI_BattleResultPanel::ShowTowerRewards(int floor) {
  ShowOutcome();
  const TowerData* row = TableWrapper<TowerData>::GetData(floor);
  // A lost fight, or a floor without a row, still shows its outcome but no drops.
  if (!win || !row) return;
  // The lists run in parallel by cell. With 500 gold, no stone and two of item 12, the ids are {1,
  // 0, 12} and the counts {500, 0, 2}. If the table has no row for id 0, the second cell stays as
  // it was and the third pops up right after the first.
  ShowDrops(m_ItemCellList, {row->Gold > 0 ? kGoldItem : 0, row->Stone > 0 ? kStoneItem : 0, row->ItemId},
            {row->Gold, row->Stone, row->Number});
}

void UI_BattleResultPanel::ShowChallengeAgain() {
  const int kind = Player().m_FightResult->ChallengemapType;
  const auto& kinds = Player().mChallengelist->challengeListdata;
  // The server may have sent fewer kinds than the fight was of.
  if (kind <= 0 || kind > std::ssize(kinds)) return;
  // Kinds count from 1: with three kinds, kind 3 reads index 2, and kind 4 has already returned
  // above without touching the button.
  const ChallengeListData& attempts = kinds[kind - 1];
  // The sum is made in 64 bits so that it cannot overflow an int. With cgtimes 5 and buynum 2, the
  // button shows at fightnum 6 and is gone at 7.
  m_ChallengeAgainBtn->SetActive(int64_t{attempts.buynum} + GameConfigData::cgtimes > attempts.fightnum);
}

void UI_BattleResultPanel::ShowGuildBoss() {
  ShowWithBar(m_GuildBossObj);
  mAtkNum->SetText(Global::FindString(kDamageDealtText) + std::to_string(Player().mGuildBossFightEndDamageVal));
  ShowDrops(m_ItemCellGuildBossList, Player().mGuildBossFightEndIds, Player().mGuildBossFightEndNums);
}

// The award window takes the place of the shield until CloseReward brings it back. The close
// control is locked before the growth starts over.
void UI_BattleResultPanel::ShowReward() {
  m_AwardObj->SetActive(true);
  m_CloseAwardObj->SetInteractable(false);
  shield->SetActive(false);
  m_rewardGrowth.Restart();
}

void UI_BattleResultPanel::CloseReward() {
  // The growth is stopped first, or it could go on scaling the item after it has been set to 0.
  m_rewardGrowth.Pause();
  m_AwardItemObj->SetScale(0);
  m_AwardObj->SetActive(false);
  shield->SetActive(true);
}

void UI_BattleResultPanel::ShowTeam3v3() {
  // m_BtnObj is not turned on, because the team view has a button of its own that runs the action
  // passed to it.
  for (const auto& part : {mTeam3v3EndObj, m_Bg, m_Commonbg}) part->SetActive(true);
  const Action close{this, &UI_BattleResultPanel::CloseBattle};
  ArenaTeam3v3Result& series = *Player().mTeamArenaResult;
  const bool skipped = !Player().mIsOnceBattle && (Player().mArenaTeamBaseData->mIsSkipBattle || series.mFightNum == 0);
  mTeam3v3DetailBtn->SetActive(!skipped);
  // A single battle ends with its own round and leaves the counter of the series alone.
  if (Player().mIsOnceBattle) return ShowTeamRound(Player().mTeamArenaOnceData, true, close);

  // A skipped series goes straight to the summary, and its counter does not move, because the test
  // stops before the increment. Otherwise, in a series of three, the first fight raises the
  // counter from 0 to 1, shows round 0 and lets the button start round 1. After the third fight 3
  // < 3 fails and the summary follows.
  if (!skipped && ++series.mCurFightNum < series.mFightNum) {
    return ShowTeamRound(Player().mTeamArenaJsonData[series.mCurFightNum - 1], false,
                         {this, [] { PlayNextTeamRound(); }});
  }
  mTeam3v3EndObj->GetInChildren<TeamResultView>()->SetUI(fmt::format("{}:{}", series.mWinNum, series.mFailNum), series,
                                                         close);
}

void UI_BattleResultPanel::ShowTeamRound(const JsonData& round, bool end, Action finish) {
  mTeam3v3EndObj->GetInChildren<TeamResultView>()->SetOnceBattleUI(
      round["atkName"].String(), round["defName"].String(), round["atkHeadId"].Int(), round["atkLevel"].Int(),
      round["defHeadId"].Int(), round["defLevel"].Int(), end, std::move(finish));
}
