// The current guild boss: its health, the fight button, the damage ranking and the rewards on offer.
#include <array>

#include "adventure/formation/formation_panel.h"
#include "core/game_config_data.h"
#include "core/numbers.h"
#include "core/player_prefs_keys.h"
#include "core/state/guild_records.h"
#include "core/state/player_data.h"
#include "core/utility.h"
#include "guild/boss/boss_look.h"
#include "guild/guild_handlers.h"
#include "guild/guild_widgets.h"
#include "net/net_game_manager.h"
#include "presentation/ui3d.h"
#include "resources/rows/guild_rows.h"
#include "ui/cells/list_cells.h"

namespace {

constexpr int kStagePrefix = 5107;
constexpr int kFullHealth = 100;
constexpr int kMedals = 3;
// The places that share each reward after the medals'.
constexpr std::array kTiers = {"4-10", "11-15", "16-20", "21-999"};

// Null when the table has no row for the current boss, so callers test it before use.
const GuildBossData* CurrentBoss() { return TableWrapper<GuildBossData>::GetData(Player().mGuildBossData->mCurBossId); }

// A member's damage.
class UI_GuildBossAtkRankItem final : public GuildRankRow {
 public:
  void SetItemData(int rank, const GuildBossAtkRankData& entry) {
    ShowPlace(rank, entry.mHeadId, entry.mLevel, entry.mName, entry.mDamage);
  }
};
COMPONENT(UI_GuildBossAtkRankItem);

// The reward of one damage rank or tier.
class UI_GuildBossKillRankItem : public Component {
 public:
  // Ranks count from 1 and the rewards from 0. The rank must lie within FinalDrop, or at() throws.
  // The method is virtual so that ShowAwards can fill both kinds of row through this base type.
  virtual void SetItem(const GuildBossData& boss, int rank) {
    const GuildBossData::BossAwardData& award = boss.FinalDrop.at(rank - 1);
    mRankAwards->Show({{award.GoldId, award.GoldNum}, {award.Coin, award.CoinNum}});
    // Negative for the medal places and otherwise an index into kTiers. Rank 3 gives -1 and shows
    // the medal, rank 4 gives 0 and shows "4-10", and rank 7 gives 3 and shows "21-999".
    const int tier = rank - kMedals - 1;
    mMedal->SetActive(tier < 0);
    mMedal->Show(rank);
    // A reward past the last tier, such as rank 8 with tier 4, gets an empty label instead of
    // reading beyond the array.
    mRank->SetText(tier >= 0 && tier < std::ssize(kTiers) ? kTiers[tier] : "");
  }

 private:
  WIDGET(RankBadge, mMedal);
  WIDGET(Text, mRank);
  WIDGET(RewardStrip, mRankAwards);
};
COMPONENT(UI_GuildBossKillRankItem);

// The list's first row, which also has the reward that every member gets.
class UI_GuildBossKillAwardItem final : public UI_GuildBossKillRankItem {
 public:
  void SetItem(const GuildBossData& boss, int rank) override {
    // The base draws the damage reward of rank 1, and this row then adds the two items that do not
    // depend on rank.
    UI_GuildBossKillRankItem::SetItem(boss, rank);
    mOnceAwards->Show({{boss.OnceDrop1, boss.OnceNum1}, {boss.OnceDrop2, boss.OnceNum2}});
  }

 private:
  WIDGET(RewardStrip, mOnceAwards);
};
COMPONENT(UI_GuildBossKillAwardItem);

// Asks for the ranking when it opens, except on the return from a fight.
class UI_GuildBossInfoPanel final : public UIBaseForm {
  void OnCreate() override {
    mCloseBtn->onClick.Add(this, &UI_GuildBossInfoPanel::ClickClose);
    mBattleBtn->onClick.Add(this, &UI_GuildBossInfoPanel::ClickBattle);
    mAwardBtn->onClick.Add(this, &UI_GuildBossInfoPanel::ShowAwards);
    mCloseRankBtn->onClick.Add(this, [this] { mAwardObj->SetActive(false); });
  }

  void OnInitedData(const Args&) override {
    mAtkRankObj->SetActive(false);
    mNoAttackers->SetActive(false);
    Draw();
    mAwardObj->SetActive(false);
    // Reading the flag also clears it, so only the first opening after a fight draws the ranking
    // already held in the player state. Later openings ask the server again.
    if (std::exchange(Player().mGuildBossBattle, false)) return ShowRanking();
    NetGameManager::sendmsg(GAME_MSG_ID_GUILDBDRANK, {{"bossid", Player().mGuildBossData->mCurBossId}});
  }

  void OnRefreshData(const Args& args) override {
    if (args.Empty()) return;
    // The two codes are kept apart so that a new boss state does not redraw the ranking, nor a new
    // ranking the boss.
    switch (args.Enum<RefreshGuildBoss>(0)) {
      case RefreshGuildBoss::All: return Draw();
      case RefreshGuildBoss::DamageRanking: return ShowRanking();
    }
  }

  // Works without a table row for the boss: the head is hidden and the power left blank, while the
  // title, the health and the countdown come from the player state and still show.
  void Draw() {
    ShowFightButton();
    const GuildBossInfoData& state = *Player().mGuildBossData;
    const GuildBossData* boss = CurrentBoss();
    mTitleDesc->SetText(Global::FindString(kStagePrefix) + ToText(state.mCurBossId));
    // ShowBossHead fills the flat portrait and returns the hero id for the 3D view, so both
    // picture the same hero. The id is 0 when a row is missing.
    m_ui3D->load(ShowBossHead(mHead, boss ? boss->EnemyGroupId : 0), false);
    mBattleValDesc->SetText(boss ? Global::SetCurrencyShow(boss->Power) : "");
    // Health arrives as a percentage, so the bar sets it against 100 and the label below prints it
    // as it is.
    mBossHpSlider->SetValue(Ratio(state.mHpPrecent, kFullHealth));
    mPrecentValDesc->SetText(ToText(state.mHpPrecent) + "%");
    Player().m_TimerManager.SetTimer(GameConfigData::GuildBossTime, this,
                                     [this](int64_t seconds) { Utility::ShowTimeBySecond(seconds, mBattleBossTime); });
  }

  // The first fight of a period is free, and the price list says how many more may be bought.
  void ShowFightButton() {
    const int fought = Player().mPlayerGuildBossInfo->mBossCount;
    const std::vector<int>& prices = GameConfigData::GuildBossBattleDiamond;
    // The entry at 0 belongs to the free fight and its price is not read. With three entries,
    // counts 1 and 2 cost prices[1] and prices[2], and at count 3 the button is disabled.
    const bool paid = fought > 0 && fought < std::ssize(prices);
    mBattleBtn->SetInteractable(fought == 0 || paid);
    // The unpaid label also shows when no fights are left; only the disabled button tells that
    // apart from the free fight.
    mBattleDesc->SetActive(!paid);
    mPaidObj->SetActive(paid);
    if (paid) mDiamondNumDesc->SetNumber(prices[fought]);
  }

  void ShowRanking() {
    // Copied for the drawing function, which may run again after the player's ranking has changed.
    const auto ranking = Player().mGuildAtkRank;
    mNoAttackers->SetActive(ranking.empty());
    mAtkRankObj->SetActive(!ranking.empty());
    // An empty ranking leaves the notice in place of the list, so no rows are set up.
    if (ranking.empty()) return;
    mAtkRankObj->Show<UI_GuildBossAtkRankItem>(
        this, ranking.size(), [ranking](auto& row, int index) { row.SetItemData(index + 1, *ranking.at(index)); });
  }

  void ShowAwards() {
    const GuildBossData* boss = CurrentBoss();
    mAwardObj->SetActive(true);
    // A missing boss gives a count of 0, so the row function is not called and does not
    // dereference the null pointer. Otherwise it keeps a pointer to the table row, which must
    // outlive the list's use of it.
    mAwardList->Init(this, boss ? static_cast<int>(boss->FinalDrop.size()) : 0, [this, boss](int index) {
      // The first row has a template of its own with the extra reward strip. Both templates carry
      // a component of the base type, so the lookup below finds either one and the virtual SetItem
      // draws the right content.
      const Ref<ListRow> row = mAwardList->NewRow(index == 0 ? "GuildBossKillAwardItem" : "GuildBossKillAwardRankItem");
      row->Get<UI_GuildBossKillRankItem>()->SetItem(*boss, index + 1);
      return row;
    });
  }

  void ClickBattle() {
    // The formation form is told which kind of battle this is and starts from the team saved under
    // the guild boss key.
    UIManager::ShowUIForms(UIFormConst::Formation, {FormationWindow::Battle, FormationType::GuildBoss,
                                                    Player().GetSavedTeam(PlayerPrefsKeys::guildboss)});
  }

  void ClickClose() {
    UIManager::RefreshUIForms(UIFormConst::GuildBoss, {RefreshGuildBoss::All});
    CloseUIForm();
  }

  WIDGET(Text, mTitleDesc);
  WIDGET(Button, mCloseBtn);
  WIDGET(UI3D, m_ui3D);
  WIDGET(UI_HeroHeadGridItem, mHead);
  WIDGET(Text, mBattleValDesc);
  WIDGET(Slider, mBossHpSlider);
  WIDGET(Text, mPrecentValDesc);
  WIDGET(Text, mBattleBossTime);
  WIDGET(Button, mBattleBtn);
  WIDGET(Node, mBattleDesc);
  WIDGET(Node, mPaidObj);
  WIDGET(Text, mDiamondNumDesc);
  WIDGET(ListView, mAtkRankObj);
  WIDGET(Node, mNoAttackers);
  WIDGET(Button, mAwardBtn);
  WIDGET(Node, mAwardObj);
  WIDGET(ListView, mAwardList);
  WIDGET(Button, mCloseRankBtn);
};
COMPONENT(UI_GuildBossInfoPanel);

}  // namespace
