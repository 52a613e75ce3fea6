// The window, as the game sees it: its size in pixels, its pacing, and the keys and pointer of this frame.
#pragma once

#include <string>

#include "platform/scene/geometry.h"

namespace Screen {

int Width();
int Height();
Vec2 Size();
float Dpi();
// Halves the frame rate, to 30 a second.
void SetPowerSaving(bool saving);
void KeepAwake(bool awake);

}  // namespace Screen

// A key that went down, with the modifiers that were held.
struct KeyPress {
  // As in Input.
  std::string_view name;
  bool control = false;
  bool shift = false;
  bool alt = false;
};

namespace Input {

// Keys go by their SDL names: "Escape", "F5", "A".
bool KeyWentDown(std::string_view key);
bool KeyWentUp(std::string_view key);
// In pixels from the bottom left.
Vec2 PointerPosition();
bool PointerIsDown();
bool PointerWentDown();
bool PointerWentUp();

}  // namespace Input
