// Achievements: a chain of steps for each kind of goal, measured by the player's state or by counted deeds.
#include <algorithm>

#include "core/state/shop_records.h"
#include "standin/feature.h"

namespace standin {
namespace {

// The table's "Type".
enum Goal {
  kLevel = 1,
  // The values count on from kLevel, so kFriends is 7. They must match the table and also name the
  // entries of "deedCounts", so a goal inserted in between would shift both.
  kVip,
  kHeroesGained,
  kStageWins,
  kArenaWins,
  kTowerWins,
  kFriends,
  kBestStar = 12,
  kDiamondsBought = 18,
};

// The steps share their data with the player: setting a member of one changes what the player
// keeps.
JsonData Steps(Player& player) { return player["achievements"]["steps"]; }

void Count(Player& player, Goal goal, int64_t amount) { Increase(player["deedCounts"], std::to_string(goal), amount); }

int BestStar(const Player& player) {
  int best = 0;
  for (const JsonData& hero : player.Heroes()) best = std::max(best, Row("Hero", hero["tabId"].Int())["Star"].Int());
  return best;
}

// Level, VIP level, friends and best star are read from the player's present state. Other goals
// have only their count, which is 0 until the first deed.
int64_t Measure(Player& player, int goal) {
  switch (goal) {
    case kLevel: return player.Level();
    case kVip: return player.Vip();
    case kFriends: return player["friends"].Get("list", JsonData::Array()).Count();
    case kBestStar: return BestStar(player);
    default: return player["deedCounts"].Get(std::to_string(goal), int64_t{0});
  }
}

// Progress is never lost. True when the step has changed.
bool Update(Player& player, JsonData step) {
  if (step["state"] != TaskState::kInProgress) return false;
  const JsonData row = Row("Achievement", step["tabId"].Int());
  // Progress stops at the goal, so the equality test below is enough: with a Number of 10 and a
  // measure of 14 it is 10, and the step becomes claimable.
  const int64_t progress = std::min(Measure(player, row["Type"].Int()), row["Number"].Long());
  // A measure taken from the state can fall, for example when a friend is removed; the step then
  // keeps its higher number.
  if (progress <= step["actualNum"].Long()) return false;
  step.Set("actualNum", progress);
  if (row["Number"] == progress) step.Set("state", TaskState::kClaimable);
  return true;
}

JsonData Begin(const JsonData& row) {
  return {{"groupId", row["GroupId"]}, {"tabId", row["ID"]}, {"actualNum", 0}, {"state", TaskState::kInProgress}};
}

void PushStep(Player& player, const JsonData& step) {
  player.PushAfterReply(GAME_MSG_ID_ACHIEVEONE, {{"achieveInfo", step}});
}

void UpdateAll(Player& player) {
  for (const JsonData& step : Steps(player)) {
    if (Update(player, step)) PushStep(player, step);
  }
}

JsonData StepList(Player& player) {
  // Changed steps are not pushed one by one, since the list returned here carries them all.
  for (const JsonData& step : Steps(player)) Update(player, step);
  return {{"achieveList", Steps(player)}};
}

JsonData Claim(Player& player, const JsonData& request) {
  JsonData step = Pick(Steps(player), "tabId", request["tabId"]);
  Require(step["state"] != TaskState::kClaimed, kAlreadyClaimed);
  Require(step["state"] == TaskState::kClaimable, kNotReady);
  const JsonData row = Row("Achievement", step["tabId"].Int());
  const std::optional<JsonData> next = FindRow("Achievement", row["NextId"].Int());
  // The next step is merged over the claimed one, so it takes that one's place in the list. Only
  // the last step of a chain stays there as claimed.
  step.Merge(next ? Begin(*next) : JsonData{{"state", TaskState::kClaimed}});
  // The new step is measured at once. As counts run on from step to step, it may already be
  // claimable when it is pushed.
  Update(player, step);
  PushStep(player, step);
  // The row was read before the step moved on, so these are still the rewards of the claimed step.
  player.Grant(row["ItemId1"].Int(), row["Number1"].Int());
  player.Grant(row["ItemId2"].Int(), row["Number2"].Int());
  return {{"itemIdList", JsonData::Array({row["ItemId1"], row["ItemId2"]})},
          {"itemNumList", JsonData::Array({row["Number1"], row["Number2"]})}};
}

void Hear(Player& player, Deed deed, int64_t count, int detail) {
  // No goal measures items, so these deeds skip the walk over all steps.
  if (deed == Deed::GainItem || deed == Deed::SpendItem) return;
  if (deed == Deed::GainHero) Count(player, kHeroesGained, count);
  if (deed == Deed::Recharge) Count(player, kDiamondsBought, count);
  if (deed == Deed::WinFight && detail == GAME_MSG_ID_INSTANCEFIGHT) Count(player, kStageWins, count);
  if (deed == Deed::WinFight && detail == GAME_MSG_ID_ARENAFIGHT) Count(player, kArenaWins, count);
  if (deed == Deed::WinFight && detail == GAME_MSG_ID_TOWERFIGHT) Count(player, kTowerWins, count);
  // Deeds that are not counted above also end here, because goals read from the state may have
  // moved.
  UpdateAll(player);
}

// The veteran has claimed the first two steps of every group.
void Create(Player& player) {
  const int stage = player.IsVeteran() ? 3 : 1;
  player["achievements"].Set("steps", JsonData::Array());
  for (const JsonData& row : Table("Achievement")) {
    if (row["Stage"] == stage) Steps(player).Add(Begin(row));
  }
  Count(player, kHeroesGained, player.Heroes().Count());
  if (!player.IsVeteran()) return;
  // The head start goes into the counts alone; the steps catch up when StepList runs on entry.
  Count(player, kStageWins, 24);
  Count(player, kArenaWins, 31);
  Count(player, kTowerWins, 20);
  Count(player, kDiamondsBought, 8000);
}

}  // namespace

STANDIN_FEATURE(achievements) {
  OnCreate(Create);
  OnEnter([](Player& player) { player.Push(GAME_MSG_ID_ACHIEVELIST, StepList(player)); });
  OnDeed(Hear);
  // The best star is read from the heroes and not counted in Hear, so a star-up has to refresh the
  // steps itself.
  After(GAME_MSG_ID_HEROSTARUP, [](Player& player, const JsonData&, const JsonData&) { UpdateAll(player); });
  On(GAME_MSG_ID_ACHIEVELIST, [](Player& player, const JsonData&) { return StepList(player); });
  On(GAME_MSG_ID_ACHIEVERECEIVE, Claim);
}

}  // namespace standin
