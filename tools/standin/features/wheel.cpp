// The two lucky wheels. Each gets new prizes, and one free renewal, every day.
#include "standin/feature.h"

namespace standin {
namespace {

constexpr int kCommon = 1;
constexpr int kRoyal = 2;
constexpr int kSlots = 8;
constexpr int kTenSpins = 10;
constexpr int kCommonTenPrice = 8;
constexpr int kCommonCoin = 4;
constexpr int kRoyalCoin = 5;
constexpr int kClover = 20;
constexpr int kCloversPerSpin = 10;
constexpr int kRecordsKept = 20;

// Either the VIP level or the player's level is enough; the refusal comes when both are too low.
void RequireRank(const Player& player, std::string_view vipKey) {
  Require(player.Vip() >= Config(vipKey).Int() || player.Level() >= Config("diallv").Int(), kVipTooLow);
}

// Turns the request's type into a wheel number that the rest can rely on. The royal wheel has its
// rank checked here, so looking at it is barred as well as spinning it.
int WheelOf(const Player& player, const JsonData& request) {
  const int wheel = request["type"].Int();
  Require(wheel == kCommon || wheel == kRoyal, kBadRequest);
  player.RequireLevel("dialopenlv");
  if (wheel == kRoyal) RequireRank(player, "dialvip2");
  return wheel;
}

// All rows that fit are equally likely here; their "Probability" counts later, in Draw. The table
// needs at least one fitting row, or there is nothing to pick from.
template <class Wanted>
JsonData RandomPrize(int wheel, Wanted wanted) {
  std::vector<JsonData> rows;
  for (const JsonData& row : Table("Turntable")) {
    if (row["Type"] == wheel && wanted(row)) rows.push_back(row);
  }
  return RandomOf(rows);
}

// A prize that can be won once between two renewals counts as rare, and such wins go into the
// records.
bool IsRare(const JsonData& prize) { return prize["BuyNumber"] == 1; }

JsonData RecordOf(const std::string& name, const JsonData& prize) {
  return {{"name", name}, {"itemId", prize["ItemId"]}, {"itemNum", prize["Num"]}};
}

// The state comes by value, yet the changes must reach the player's data, so it has to be a
// reference to it. Table positions run from 1 to 8, but the stored lists are read from index 0.
void Renew(JsonData state, int wheel) {
  JsonData prizes;
  for (int slot = 1; slot <= kSlots; ++slot) {
    prizes.Add(RandomPrize(wheel, [slot](const JsonData& row) { return row["Position"] == slot; })["ID"]);
  }
  state.Set("prizes", prizes).Set("won", std::vector<int>(kSlots));
}

JsonData StateOf(Player& player, int wheel) {
  JsonData state = player[wheel == kCommon ? "commonWheel" : "royalWheel"];
  if (!state.Contains("records")) {
    state.Set("records", JsonData::Array());
    // A wheel seen for the first time gets ten invented wins by characters, so that its record
    // list is not empty.
    for (int i = 0; i < kRecordsKept / 2; ++i) {
      state["records"].Add(RecordOf(RandomOf(Characters()).name, RandomPrize(wheel, IsRare)));
    }
  }
  // The handlers reach the wheel's state through this method, so a new day is noticed before old
  // prizes are shown or drawn.
  if (IsNewDay(state)) Renew(state.Set("free", 1), wheel);
  return state;
}

JsonData Info(Player& player, const JsonData& request) {
  const int wheel = WheelOf(player, request);
  const JsonData state = StateOf(player, wheel);
  return {{"type", wheel},
          {"turntableinfo",
           {{"seconds", SecondsLeftToday()},
            {"tableIdList", state["prizes"]},
            {"countList", state["won"]},
            {"refresh", state["free"]}}}};
}

// Draws by weight among the slots that are not used up, and counts the win.
JsonData Draw(const JsonData& state) {
  std::vector<int> lots;
  for (int slot = 0; slot < kSlots; ++slot) {
    const JsonData row = Row("Turntable", state["prizes"][slot].Int());
    // A slot enters the lots as many times as its weight: weights 5 and 15 make 20 lots, 15 of
    // them for the second slot. A slot won as often as its BuyNumber allows adds none.
    if (state["won"][slot].Int() < row["BuyNumber"].Int()) lots.insert(lots.end(), row["Probability"].Int(), slot);
  }
  const int slot = RandomOf(lots);
  state["won"].Set(slot, state["won"][slot].Int() + 1);
  return Row("Turntable", state["prizes"][slot].Int());
}

void NoteWin(Player& player, int wheel, const JsonData& prize) {
  JsonData records = StateOf(player, wheel)["records"];
  records.Add(RecordOf(player.Name(), prize));
  // New wins go to the end, so the oldest is at index 0. One win is added at a time, so removing
  // one is enough.
  if (records.Count() > kRecordsKept) records.RemoveAt(0);
  player.Push(GAME_MSG_ID_TURNTABLERECORDONE, {{"type", wheel}, {"record", RecordOf(player.Name(), prize)}});
}

JsonData Spin(Player& player, const JsonData& request) {
  const int wheel = WheelOf(player, request);
  const int count = request["count"].Int();
  Require(count == 1 || count == kTenSpins, kBadCount);
  const bool commonTen = wheel == kCommon && count == kTenSpins;
  if (commonTen) RequireRank(player, "dialvip");
  // Ten spins of the common wheel cost 8 coins, ten of the royal wheel 10. Payment comes before
  // the first gift, so that a refusal gives nothing away.
  player.Pay(wheel == kCommon ? kCommonCoin : kRoyalCoin, commonTen ? kCommonTenPrice : count);
  player.Grant(kClover, count * kCloversPerSpin);

  JsonData won;
  for (int spin = 0; spin < count; ++spin) {
    // Wins count from one spin to the next, so a rare prize drawn early in a set of ten is out of
    // the later draws.
    const JsonData prize = Draw(StateOf(player, wheel));
    player.Grant(prize["ItemId"].Int(), prize["Num"].Int());
    if (IsRare(prize)) NoteWin(player, wheel, prize);
    won.Add(prize["ID"]);
  }
  return {{"type", wheel}, {"count", count}, {"itemId", won}};
}

JsonData Records(Player& player, const JsonData& request) {
  const int wheel = WheelOf(player, request);
  std::vector<JsonData> records = StateOf(player, wheel)["records"].List();
  // Turns round the list taken for the reply, newest first. NoteWin needs the stored one oldest
  // first.
  std::ranges::reverse(records);
  return {{"type", wheel}, {"recordlist", records}};
}

JsonData Refresh(Player& player, const JsonData& request) {
  const int wheel = WheelOf(player, request);
  JsonData state = StateOf(player, wheel);
  // Paid before the prizes change. The free renewal is used up below, and the next new day brings
  // it back.
  if (state["free"] == 0) player.Pay(kDiamond, Config(wheel == kCommon ? "dialcost1" : "dialcost2").Int());
  Renew(state.Set("free", 0), wheel);
  // Info is called after Renew, so it carries the new prizes, and it can take this request because
  // it reads nothing but the type.
  player.PushAfterReply(GAME_MSG_ID_TURNTABLEINFO, Info(player, request));
  return {{"type", wheel}};
}

JsonData BuyCoins(Player& player, const JsonData& request) {
  // The count is 64 bits wide, so that the price of a large order does not overflow an int.
  const int64_t count = PositiveCount(request["count"]);
  player.Pay(kDiamond, count * Config("dialbuy1").Int());
  player.Grant(kCommonCoin, count);
  return {{"type", kCommon}};
}

}  // namespace

STANDIN_FEATURE(wheel) {
  On(GAME_MSG_ID_TURNTABLEINFO, Info);
  On(GAME_MSG_ID_TURNTABLE, Spin);
  On(GAME_MSG_ID_TURNTABLERECORDALL, Records);
  On(GAME_MSG_ID_TURNTABLEREFRESH, Refresh);
  On(GAME_MSG_ID_TURNTABLEBUYCOIN, BuyCoins);
}

}  // namespace standin
