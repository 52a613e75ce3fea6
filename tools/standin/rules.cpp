/*
 * Gives the features their game tables, along with small helpers for JSON, days and chance. Table,
 * FindRow and Row all go through Loaded, which reads, unscrambles and parses a table at its first
 * use and then keeps it for the life of the process. ReadTables fills the same cache ahead of
 * time; only the parsing is spread over threads, while reading files and changing the cache stay
 * on the caller's.
 */
#include "standin/rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <unordered_map>

#include "core/game_data.h"
#include "net/json_ext.h"
#include "platform/assets/bundle.h"
#include "platform/os/clock.h"
#include "platform/os/host.h"
#include "platform/os/side_by_side.h"

namespace standin {
namespace {

// One table in file order, with an index by key.
struct LoadedTable {
  std::vector<JsonData> rows;
  std::unordered_map<int64_t, JsonData> byId;
};

// The package's bundle of tables, which depends on no other.
constexpr const char* kTableBundle = "table";
// How many TablesKeptOpen objects are alive. They may nest; the bundle is released when the last
// one goes.
int g_tablesKeptOpen = 0;
std::shared_ptr<Bundle> g_tableBundle;

std::shared_ptr<TextAsset> ReadTableFile(std::string_view name) {
  const std::string path = fmt::format("Assets/Table/{}.bytes", name);
  std::shared_ptr<TextAsset> file;
  if (g_tablesKeptOpen == 0) {
    file = LoadShipped<TextAsset>(path);
  } else {
    // Opened at the first read rather than by the TablesKeptOpen constructor, so one that finds
    // all its tables cached opens nothing.
    if (!g_tableBundle) g_tableBundle = Bundle::Open(Host::PackageFolder() / kTableBundle);
    file = g_tableBundle->Load<TextAsset>(path);
  }
  if (!file) throw std::runtime_error(fmt::format("the package has no table {}", name));
  return file;
}

using Key = decltype(gameconfig::tableKey);

const Key& TableKey() {
  static const Key key = GameData::ReadConfig().tableKey;
  return key;
}

// Touches nothing but its arguments, so that tables can be parsed on several threads at once.
LoadedTable ParseTable(std::string text, const Key& key) {
  // The key repeats over the text: if it had 16 bytes, byte 18 would be combined with key[2].
  for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>(text[i] ^ key[i % key.size()]);
  LoadedTable table = {JsonExt::Parse(text)["qzv"].List()};
  // For a repeated _id, emplace keeps the first row in the index, while `rows` holds them all.
  for (const JsonData& row : table.rows) table.byId.emplace(row["_id"].Long(), row);
  return table;
}

std::map<std::string, LoadedTable, std::less<>>& LoadedTables() {
  static std::map<std::string, LoadedTable, std::less<>> tables;
  return tables;
}

int g_tablesReadAlone = 0;

// The reference stays valid while other tables are added, because a std::map does not move its
// elements and none is ever erased here.
const LoadedTable& Loaded(std::string_view name) {
  auto& tables = LoadedTables();
  const auto found = tables.find(name);
  if (found != tables.end()) return found->second;
  LoadedTable table = ParseTable(ReadTableFile(name)->bytes, TableKey());
  ++g_tablesReadAlone;
  return tables.emplace(name, std::move(table)).first->second;
}

}  // namespace

TablesKeptOpen::TablesKeptOpen() { ++g_tablesKeptOpen; }

TablesKeptOpen::~TablesKeptOpen() {
  if (--g_tablesKeptOpen == 0) g_tableBundle.reset();
}

int64_t PositiveCount(const JsonData& count) {
  // A billion times a price of up to nine billion still fits into 64 bits.
  constexpr int64_t kLargest = 1'000'000'000;
  Require(count.Long() >= 1 && count.Long() <= kLargest, kBadCount);
  return count.Long();
}

// The copy of `object` refers to the same JSON object, so the caller sees the new sum.
int64_t Increase(JsonData object, std::string_view key, int64_t amount) {
  const int64_t sum = object.Get(key, int64_t{0}) + amount;
  object.Set(key, sum);
  return sum;
}

std::optional<JsonData> FindBy(const JsonData& array, std::string_view key, const JsonData& value) {
  for (const JsonData& element : array) {
    if (element[key] == value) return element;
  }
  return std::nullopt;
}

JsonData Pick(const JsonData& array, std::string_view key, const JsonData& value, int code) {
  const std::optional<JsonData> element = FindBy(array, key, value);
  Require(element.has_value(), code);
  return *element;
}

bool RemoveBy(JsonData array, std::string_view key, const JsonData& value) {
  const int before = array.Count();
  // Goes backwards, because a removal shifts the elements behind it: in [a, x, x] index 2 goes,
  // then 1, and a is still at 0.
  for (int i = before - 1; i >= 0; --i) {
    if (array[i][key] == value) array.RemoveAt(i);
  }
  return array.Count() < before;
}

JsonData Column(const JsonData& array, std::string_view key) {
  JsonData column = JsonData::Array();
  for (const JsonData& element : array) column.Add(element[key]);
  return column;
}

const std::vector<JsonData>& Table(std::string_view name) { return Loaded(name).rows; }

void ReadTables(std::span<const std::string_view> names) {
  const TablesKeptOpen bundle;
  std::vector<std::string> missing;
  std::vector<std::shared_ptr<TextAsset>> files;
  for (const std::string_view name : names) {
    // Skips the tables already cached and names given twice, so that files[i], missing[i] and
    // parsed[i] belong to the same table.
    if (LoadedTables().contains(name) || std::ranges::find(missing, name) != missing.end()) continue;
    files.push_back(ReadTableFile(name));
    missing.emplace_back(name);
  }
  // Has its full size before the jobs start, so each writes its own element and nothing is
  // reallocated under them.
  std::vector<LoadedTable> parsed(files.size());
  std::vector<std::function<void()>> jobs;
  for (size_t i = 0; i < files.size(); ++i) {
    jobs.emplace_back([&parsed, &files, &key = TableKey(), i] { parsed[i] = ParseTable(files[i]->bytes, key); });
  }
  // The jobs hold references to locals, and their results are moved out on the next line, so Run
  // must not return before the last job is done.
  SideBySide::Run(jobs);
  for (size_t i = 0; i < parsed.size(); ++i) LoadedTables().emplace(std::move(missing[i]), std::move(parsed[i]));
}

int TablesReadAlone() { return g_tablesReadAlone; }

std::optional<JsonData> FindRow(std::string_view table, int64_t id) {
  const auto& rows = Loaded(table).byId;
  const auto row = rows.find(id);
  if (row == rows.end()) return std::nullopt;
  return row->second;
}

JsonData Row(std::string_view table, int64_t id) {
  const std::optional<JsonData> row = FindRow(table, id);
  Require(row.has_value(), kNotFound);
  return *row;
}

int64_t Now() { return static_cast<int64_t>(Clock::UnixTime()); }

// Days are counted from the Unix epoch and so change at midnight UTC: second 86399 is in day 0,
// second 86400 in day 1. An object without "day" counts as new, since no day is -1.
bool IsNewDay(JsonData state) {
  const int64_t today = Now() / kDay;
  if (state.Get("day", int64_t{-1}) == today) return false;
  state.Set("day", today);
  return true;
}

int Roll(int low, int high) {
  // Apart from the client's randomness, so that an added particle does not change what a summon gives.
  static std::mt19937 random(1);
  // Computed in 64 bits so that the width of the range cannot overflow. For Roll(1, 100), a draw
  // of 250 gives 1 + 250 % 100 = 51. An empty or single-value range gives `low` without a draw.
  return high <= low ? low : static_cast<int>(low + static_cast<int64_t>(random()) % (int64_t{high} - low + 1));
}

}  // namespace standin
