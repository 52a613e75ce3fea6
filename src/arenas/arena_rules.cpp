/*
 * Words point changes and rank bands, and tests and sizes formations, without touching any shared
 * state.
 */
#include "arenas/arena_rules.h"

#include <fmt/format.h>

std::string PointChangeText(int change) { return fmt::format("{}{}", change > 0 ? "+" : "", change); }

std::string PointChangeNote(int change) { return fmt::format("({})", PointChangeText(change)); }

std::string RankBandText(int rankMin, int rankMax, std::string_view separator) {
  return rankMin == rankMax ? std::to_string(rankMin) : fmt::format("{}{}{}", rankMin, separator, rankMax);
}

bool HasHero(const GuidList& formation) {
  return std::ranges::any_of(formation, [](int64_t guid) { return guid > 0; });
}

GuidList FullFormation(GuidList formation) {
  // A longer list loses its tail; a shorter one is filled with 0, which HasHero counts as an empty
  // slot.
  formation.resize(kFormationSlots);
  return formation;
}
