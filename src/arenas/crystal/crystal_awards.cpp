// What each rank of the crystal arena earns, daily and at the end of the season. The first row of either list is about
// the player, and holds the first tier as well.
#include "arenas/arena_rules.h"
#include "arenas/arena_widgets.h"
#include "core/game_config_data.h"
#include "core/state/player_data.h"
#include "core/utility.h"
#include "ui/form.h"

namespace {

constexpr int kYourTierText = 5189;
// Between the bounds of a tier, with the spaces that its language puts around it.
constexpr int kTierJoinText = 5191;
constexpr int kEarnsText = 5192;
constexpr int kBestRankText = 5193;

using Tiers = std::vector<AwardTier>;

Tiers DailyTiers() {
  Tiers tiers;
  for (const PvpDailyData& row : TableWrapper<PvpDailyData>::GetDictionary()) {
    tiers.push_back({row.RankMin, row.RankMax, {{row.ItemId1, row.Num1}, {row.ItemId2, row.Num2}}});
  }
  return tiers;
}

// The last tier that holds the player's rank, or else the first of all.
const AwardTier& OwnTier(const Tiers& tiers) {
  const auto found = std::find_if(tiers.rbegin(), tiers.rend(),
                                  [](const AwardTier& tier) { return tier.Holds(Player().mCrystalRank); });
  return found == tiers.rend() ? tiers.at(0) : *found;
}

std::string OwnTierText(const Tiers& tiers) {
  const AwardTier& own = OwnTier(tiers);
  return Global::GetString(kYourTierText) + RankBandText(own.rankMin, own.rankMax, Global::GetString(kTierJoinText));
}

// The head of the daily list.
class UI_CrystalArenaSelfAwardItem final : public Component {
 public:
  void SetItem(const Tiers& tiers) {
    mCurRankDesc->SetText(OwnTierText(tiers) + Global::GetString(kEarnsText));
    mHistroyBestRank->SetText(
        Global::FindString(kBestRankText) +
        fmt::format("<color=#66C300FF><size=28> {}</size></color>", Player().mCrystalHistoryBestRank));
    mMyRankAwards->Show(OwnTier(tiers).rewards);
    mFirstTier->Show(tiers.at(0));
  }

 private:
  void OnEnable() override {
    Player().m_TimerManager.SetTimer(GameConfigData::CrystalDailyEndTime, this,
                                     [this](int64_t seconds) { Utility::ShowTimeBySecond(seconds, mDailyTime); });
  }

  WIDGET(Text, mCurRankDesc);
  WIDGET(Text, mHistroyBestRank);
  WIDGET(Text, mDailyTime);
  WIDGET(RewardStrip, mMyRankAwards);
  WIDGET(AwardTierRow, mFirstTier);
};

// The head of the season's list.
class UI_CrystalArenaSeasonRank1AwardItem final : public Component {
 public:
  void SetItem(const Tiers& tiers) {
    mCurRankDesc->SetText(OwnTierText(tiers));
    mFirstTier->Show(tiers.at(0));
  }

 private:
  WIDGET(Text, mCurRankDesc);
  WIDGET(AwardTierRow, mFirstTier);
};

// Two tabs, each with a list that keeps its place.
class UI_CrystalArenaAwardPanel final : public UIBaseForm {
  enum class AwardType { Daily, Season };

  void OnCreate() override {
    mDailyTag->onClick.Add(this, [this] { Select(AwardType::Daily); });
    mSeasonTag->onClick.Add(this, [this] { Select(AwardType::Season); });
  }

  void OnInitedData(const Args& args) override {
    if (args.Int(0, -1) == 0) Select(AwardType::Daily);
  }

  void Select(AwardType type) {
    const bool daily = type == AwardType::Daily;
    mDailySelectedObj->SetActive(daily);
    mSeasonSelectedObj->SetActive(!daily);
    mDailyObj->SetActive(daily);
    mSeasonObj->SetActive(!daily);
    if (daily) {
      ShowTiers<UI_CrystalArenaSelfAwardItem>(mDailyObj, DailyTiers(), "CrystalDailyAwardItemSelf");
    } else {
      ShowTiers<UI_CrystalArenaSeasonRank1AwardItem>(mSeasonObj, SeasonTiers(ArenaKind::Crystal),
                                                     "CrystalSeasonAwardItem1");
    }
  }

  template <class Head>
  void ShowTiers(Ref<ListView> list, const Tiers& tiers, const char* headTemplate) {
    list->Init(this, static_cast<int>(tiers.size()), [=](int index) {
      const Ref<ListRow> row = list->NewRow(index == 0 ? headTemplate : "");
      if (index == 0) {
        row->Get<Head>()->SetItem(tiers);
      } else {
        row->Get<AwardTierRow>()->Show(tiers.at(index));
      }
      return row;
    });
  }

  WIDGET(Button, mDailyTag);
  WIDGET(Button, mSeasonTag);
  WIDGET(Node, mDailySelectedObj);
  WIDGET(Node, mSeasonSelectedObj);
  WIDGET(ListView, mDailyObj);
  WIDGET(ListView, mSeasonObj);
};

}  // namespace

COMPONENT(UI_CrystalArenaSelfAwardItem);
COMPONENT(UI_CrystalArenaSeasonRank1AwardItem);
COMPONENT(UI_CrystalArenaAwardPanel);
