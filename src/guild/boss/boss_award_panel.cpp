// The damage ranking of a killed guild boss, with what each member received.
#include "core/numbers.h"
#include "core/state/guild_records.h"
#include "core/state/player_data.h"
#include "guild/guild_handlers.h"
#include "guild/guild_widgets.h"
#include "net/net_game_manager.h"
#include "ui/form.h"

namespace {

// One member. The first of the ranking fills the bar.
class UI_GuildBossCardAtkAwardRank final : public GuildRankRow {
 public:
  // maxDamage is the damage of the ranking's first member, so the bar shows how this member's
  // damage compares with the best. Ranks count from 1.
  void SetItem(int rank, const GuildBossAtkRankData& entry, int64_t maxDamage) {
    ShowPlace(rank, entry.mHeadId, entry.mLevel, entry.mName, entry.mDamage);
    AtkSlider->SetValue(Ratio(entry.mDamage, maxDamage));
    ShowTwoRewards(mAwards, entry.mAwardItemIds, entry.mAwardItemNums);
  }

 private:
  WIDGET(Slider, AtkSlider);
  WIDGET(RewardStrip, mAwards);
};
COMPONENT(UI_GuildBossCardAtkAwardRank);

// Opened with the boss's key.
class UI_GuildBossCardAtkAwardPanel final : public UIBaseForm {
  void OnInitedData(const Args& args) override {
    // Hides the list until a refresh brings the ranking, so rows of a boss looked at earlier do
    // not show in the meantime.
    mItemsRootObj->SetActive(false);
    if (!args.Empty()) NetGameManager::sendmsg(GAME_MSG_ID_GUILDBDRANK, {{"bossid", args.Int(0)}});
  }

  void OnRefreshData(const Args& args) override {
    if (args.Empty() || args.Enum<RefreshGuildBoss>(0) != RefreshGuildBoss::All) return;
    // The drawing function keeps its own copy of this list. Rows drawn later, as the list scrolls,
    // then still agree with the row count given below, even if the player's ranking has been
    // replaced. An empty ranking asks for no rows, so at(0) is not reached.
    const auto ranking = Player().mGuildAtkRank;
    mItemsRootObj->SetActive(true);
    mItemsRootObj->Show<UI_GuildBossCardAtkAwardRank>(this, ranking.size(), [ranking](auto& row, int index) {
      row.SetItem(index + 1, *ranking.at(index), ranking.at(0)->mDamage);
    });
  }

  WIDGET(ListView, mItemsRootObj);
};
COMPONENT(UI_GuildBossCardAtkAwardPanel);

}  // namespace
