/*
 * Turns the season's award table into tiers and draws the pieces that show tiers, outcomes and
 * point changes. SeasonTiers supplies what AwardTierRow shows. The pieces keep no data of their
 * own, so each Show sets every widget again.
 */
#include "arenas/arena_widgets.h"

#include "arenas/arena_rules.h"

COMPONENT(AwardTierRow);
COMPONENT(OutcomeMark);

namespace {

constexpr int kMedals = 3;
constexpr Color kGain{0.5f, 0.88f, 0.67f, 1};
constexpr Color kLoss{1, 0.48f, 0.52f, 1};

}  // namespace

std::vector<AwardTier> SeasonTiers(ArenaKind arena) {
  // The map sorts the tiers by _id, whatever order the table yields its rows in.
  std::map<int64_t, AwardTier> byKey;
  for (const PvpEndDropData& row : TableWrapper<PvpEndDropData>::GetDictionary()) {
    if (row.Type != static_cast<int>(arena)) continue;
    AwardTier& tier = byKey[row._id] = {row.RankMin, row.RankMax};
    for (const auto& item : row.Item) tier.rewards.push_back({item.ItemId, item.Num});
  }
  std::vector<AwardTier> tiers;
  for (auto& [key, tier] : byKey) tiers.push_back(std::move(tier));
  return tiers;
}

void AwardTierRow::Show(const AwardTier& tier) {
  mMedal->SetActive(tier.rankMin <= kMedals);
  mMedal->Show(tier.rankMin);
  mRank->SetActive(tier.rankMin > kMedals);
  mRank->SetText(RankBandText(tier.rankMin, tier.rankMax));
  mItems->Show(tier.rewards);
}

void OutcomeMark::Show(bool won) {
  mWinIcon->SetActive(won);
  mLoseIcon->SetActive(!won);
}

void ShowPointChange(Ref<Text> label, int change, std::string text) {
  label->SetText(std::move(text));
  // No change counts as a gain: 0 is green.
  label->SetColor(change < 0 ? kLoss : kGain);
}
