// What all features share: refusals, the tables, the tunables, time and chance.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "net/json_data.h"

namespace standin {

// A code is the id of the text that the client shows for it. These are in content/core/texts/codes.tsv; a feature's own
// codes are constants in its file, with texts among its own.
enum Code : int {
  kBadRequest = 10001,
  kNotEnoughGold,
  kNotEnoughDiamonds,
  kNotEnoughItems,
  kLevelTooLow,
  kVipTooLow,
  kNoSuchHero,
  kHeroLocked,
  kHeroBagFull,
  kEmptyLineUp,
  kBadLineUp,
  kBadCount,
  kNotFound,
  kAlreadyClaimed,
  kNotReady,
  kNoAttemptsLeft,
  kAtMaximum,
  kNotAllowed,
  kAlreadyDone,
  kSoldOut,
  kNoSuchPlayer,
  kBadName,
  kNameTaken,
};

// Thrown to refuse a request. Whatever the request had changed or pushed is undone.
struct Refusal {
  int code;
  JsonData members;  // sent beside "code"
};

[[noreturn]] inline void Refuse(int code, JsonData members = {}) { throw Refusal{code, std::move(members)}; }

inline void Require(bool condition, int code) {
  if (!condition) Refuse(code);
}

// A count that the client sent; refuses one below 1 or so large that multiplying it by a price could overflow.
int64_t PositiveCount(const JsonData& count);

// Adds to a number member, which starts at 0, and gives the sum.
int64_t Increase(JsonData object, std::string_view key, int64_t amount = 1);

// The first element of an array whose member `key` has that value.
std::optional<JsonData> FindBy(const JsonData& array, std::string_view key, const JsonData& value);
// As FindBy, but refuses with `code` when there is none.
JsonData Pick(const JsonData& array, std::string_view key, const JsonData& value, int code = kNotFound);
// Removes every such element and tells whether there was one.
bool RemoveBy(JsonData array, std::string_view key, const JsonData& value);
// One member of every element: Column(rewards, "tabId").
JsonData Column(const JsonData& array, std::string_view key);

// The rows of a packed table, such as "Hero", in file order. They are shared by everybody, so Clone one before changing
// it or storing it in a player. A column that the table's source leaves out is absent: read such a one with Get.
const std::vector<JsonData>& Table(std::string_view name);
std::optional<JsonData> FindRow(std::string_view table, int64_t id);
// Refuses with kNotFound when there is no such row.
JsonData Row(std::string_view table, int64_t id);

// Parses those of these tables that are not yet read, side by side, for Table, FindRow and Row to give: a request that
// reads several tables at once names them here first, since parsing them is most of its time.
void ReadTables(std::span<const std::string_view> names);
// How many tables were parsed one at a time, when first asked for, rather than by ReadTables.
int TablesReadAlone();

// While one lives, the tables read come from one opening of the package's table bundle rather than one opening each:
// building a player reads a score of tables, and each opening reads the bundle's whole directory.
class TablesKeptOpen {
 public:
  TablesKeptOpen();
  ~TablesKeptOpen();
  TablesKeptOpen(const TablesKeptOpen&) = delete;
  TablesKeptOpen& operator=(const TablesKeptOpen&) = delete;
};

// A value of the GAMECONFIG message. They are all in config.cpp.
JsonData Config(std::string_view key);
const JsonData& GameConfig();

constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;

// Unix time in seconds, from the platform's clock.
int64_t Now();
inline int64_t SecondsUntil(int64_t time) { return time > Now() ? time - Now() : 0; }
inline int64_t SecondsLeftToday() { return kDay - Now() % kDay; }
// True the first time that it is asked about this object on a day: the moment to reset daily counts.
bool IsNewDay(JsonData state);

// From `low` to `high`, both included. Every run draws the same sequence.
int Roll(int low, int high);
inline bool Chance(int percent) { return Roll(1, 100) <= percent; }

template <class T>
T RandomOf(const std::vector<T>& values) {
  return values.at(static_cast<size_t>(Roll(0, static_cast<int>(values.size()) - 1)));
}

}  // namespace standin
