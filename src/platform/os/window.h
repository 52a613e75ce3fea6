// The SDL window with its GL context and event queue. Only the platform layer and the test tools call this; the game
// uses Screen and Input.
#pragma once

#include <optional>

#include "platform/engine.h"

namespace Window {

// Throws a StartError.
void Open(const Engine::Options& options);
void Close();
void PollEvents();
void Swap();
// While full screen, the size to come back to.
void Resize(int width, int height);
// Changes only what Screen reports.
void SetScreenSize(int width, int height);
bool IsMinimised();
// Desktop full screen on the display that the window is on. F11 and Alt+Enter switch it, and the choice is kept in
// the settings for the next start. Offscreen, the screen takes the size of that display, or its own back.
bool IsFullScreen();
void SetFullScreen(bool fullScreen);
// In pixels; none without a window.
std::optional<glm::ivec2> DisplaySize();
bool IsPowerSaving();

// For input fields: where an input method should show its candidates, in screen pixels.
void StartTextEntry(const Rect& field);
void StopTextEntry();
std::string ClipboardText();
void SetClipboardText(const std::string& text);

}  // namespace Window
