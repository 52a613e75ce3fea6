// Small shared functions: time, per-player settings keys, and filling common widgets. It also brings in the rest of
// Utility: the hero rules and the message record readers.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/state/hero_rules.h"
#include "core/state/record_readers.h"

namespace Utility {

// The application's version.
std::string version();

// Unix time, rounded to the nearest second.
int64_t DateTimeToUnixTime(std::chrono::system_clock::time_point time);
int64_t TimeStamp();

// The settings key of the current player's own value: "42_speed".
std::string PlayerKey(std::string_view key);

// "00:02:05". A negative time shows as zero.
std::string ClockText(int64_t seconds);
// "3 hours ago".
std::string CaculateTimeDelay(int64_t seconds);

}  // namespace Utility
