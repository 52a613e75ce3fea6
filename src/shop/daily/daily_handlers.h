// The messages of what comes round by the clock: the sign-in, the gold purchase and the timed gift. A claim's reply
// only announces the reward; the new state is pushed.
#pragma once

// The refresh codes that these messages send to the activities form.
namespace RefreshSignIn {
inline constexpr int kState = 200;
inline constexpr int kClaimed = 444;
}  // namespace RefreshSignIn

void AddDailyHandlers();
