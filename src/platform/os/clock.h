// The one source of time and of randomness. Time stands still within a frame, and a test may step it as it likes.
#pragma once

#include <cstdint>

namespace Clock {

// Real seconds, and milliseconds, since the start.
double Now();
double NowMs();
// Seconds since 1970, UTC.
double UnixTime();
// Seconds since the start, as the time scale has counted them.
double GameTime();
// The length of this frame in game time, and in real time.
float Delta();
float UnscaledDelta();
int64_t Frame();

// From 0 to 10; takes effect in the next frame.
float Scale();
void SetScale(float scale);

// For the engine: begins a frame that much real time after the last.
void Advance(double seconds);
void SetUnixTime(double seconds);

}  // namespace Clock

namespace Random {

void Seed(uint64_t seed);
// From `low` up to but not including `high`; `low` when the range is empty.
int Range(int low, int high);
float Range(float low, float high);

}  // namespace Random
