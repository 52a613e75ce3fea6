/*
 * Turns times into whole Unix seconds and display texts, and builds settings keys from the
 * player's id. The current time passes through DateTimeToUnixTime, so both time functions round
 * alike. The display texts take plain second counts.
 */
#include "core/utility.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/global.h"
#include "core/state/player_data.h"
#include "platform/os/clock.h"
#include "platform/os/host.h"

namespace {

constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;
// A month is 30 days and a year 360, not calendar lengths.
constexpr int64_t kMonth = 30 * kDay;
constexpr int64_t kYear = 12 * kMonth;

}  // namespace

std::string Utility::version() { return Host::AppVersion(); }

int64_t Utility::DateTimeToUnixTime(std::chrono::system_clock::time_point time) {
  return std::chrono::round<std::chrono::seconds>(time.time_since_epoch()).count();
}

int64_t Utility::TimeStamp() {
  using namespace std::chrono;
  const duration<double> now(Clock::UnixTime());
  return DateTimeToUnixTime(system_clock::time_point(duration_cast<system_clock::duration>(now)));
}

std::string Utility::PlayerKey(std::string_view key) { return fmt::format("{}_{}", Player().m_gid, key); }

std::string Utility::ClockText(int64_t seconds) {
  seconds = std::max<int64_t>(seconds, 0);
  // Hours do not wrap at a day: 360000 seconds give "100:00:00".
  return fmt::format("{:02}:{:02}:{:02}", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

std::string Utility::CaculateTimeDelay(int64_t seconds) {
  constexpr std::pair<int64_t, int> kUnitTexts[] = {
      {kYear, 5181}, {kMonth, 5182}, {kDay, 5183}, {kHour, 5184}, {kMinute, 5185}};
  constexpr int kJustNow = 5186;
  // The largest unit must come first, as the first that fits wins: 7300 seconds give 7300 / 3600 =
  // 2 with text 5184.
  for (const auto& [unit, textId] : kUnitTexts) {
    if (seconds >= unit) return Global::GetString(textId, seconds / unit);
  }
  return Global::GetString(kJustNow);
}
