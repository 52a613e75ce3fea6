// Small shared functions: time, per-player settings keys, and filling common widgets. It also brings in the hero rules
// and the message record readers; the routine host is in core/routine_host.h.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/state/hero_rules.h"
#include "core/state/record_readers.h"
#include "platform/scene/object.h"

class Image;
class Text;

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
// Shows the clock text, alone or as the "{0}" of a pattern.
void ShowTimeBySecond(int64_t seconds, Ref<Text> label);
void ShowTimeBySecond(int64_t seconds, std::string_view pattern, Ref<Text> label);
// "3 h ago".
std::string CaculateTimeDelay(int64_t seconds);

// Shows a text in which a backslash and "n" break the line, and makes the label as high as the text.
void SetContent(std::string info, Ref<Text> label);

// Shows a hero's stars: up to five of one picture, which changes at 6 and at 10 stars. The first one stands at the
// start for that many stars, and each next one a step to the right, or to the left with `reduce`.
void SetHeroStarState(int stars, float start1, float step, float start2, float start3, float start4, float start5,
                      const std::vector<Ref<Image>>& images, bool reduce);
// The same for images that a row arranges.
void SetHeroStarState(int stars, const std::vector<Ref<Image>>& images);

}  // namespace Utility
