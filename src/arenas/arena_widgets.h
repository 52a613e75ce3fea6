// The parts that the lists of both arenas are made of. The pieces are in content/arenas/pieces/arena.xml.
#pragma once

#include "resources/rows/arena_rows.h"
#include "ui/cells/amounts.h"
#include "ui/cells/list_cells.h"

// The `Type` of a row of the season awards.
enum class ArenaKind { Crystal = 1, Team = 2 };

// A band of ranks and what it earns.
struct AwardTier {
  bool Holds(int rank) const { return rankMin <= rank && rank <= rankMax; }

  int rankMin = 0;
  int rankMax = 0;
  std::vector<RewardStrip::Reward> rewards;
};

// In the order of their keys.
std::vector<AwardTier> SeasonTiers(ArenaKind arena);

// One band in a list of awards: a medal or the ranks, and the rewards (piece AwardTierRow).
class AwardTierRow : public Component {
 public:
  void Show(const AwardTier& tier);

 private:
  WIDGET(RankBadge, mMedal);
  WIDGET(Text, mRank);
  WIDGET(RewardStrip, mItems);
};

// Says whether a fight was won or lost (piece Outcome).
class OutcomeMark final : public Component {
 public:
  void Show(bool won);

 private:
  WIDGET(Node, mWinIcon);
  WIDGET(Node, mLoseIcon);
};

// Writes a change of points in green, or in red when it is a loss.
void ShowPointChange(Ref<Text> label, int change, std::string text);
