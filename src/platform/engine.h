// The window and the frame loop. A process has one engine, which outlives every scene.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/render/texture.h"

// Its text is one plain sentence for the user.
struct StartError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Engine {
 public:
  struct Options {
    std::string title = "Lanternkeep";
    int width = 1280;
    int height = 720;
    // A real GL context without a display, and no sound.
    bool offscreen = false;
  };
  static constexpr double kFrameTime = 1.0 / 60;

  explicit Engine(const Options& options);
  Engine(const Engine&) = delete;
  // Raises Host::onQuit, destroys every scene and saves the settings.
  ~Engine();

  // Steps, draws and paces frames in real time until the client quits.
  void Run();

  // One frame of input and behaviour, `seconds` after the last. Works without an engine, for tests of plain logic.
  static void Step(double seconds = kFrameTime);
  // Draws the frame without showing it.
  static void Draw();
  // Draws the frame `factor` times as large, and reads it back.
  static Bitmap Capture(int factor = 1);
  static void Present();
  // Waits until the card has finished drawing.
  static void Finish();
  static void Resize(int width, int height);
};

// Puts events into the window's queue, as the pointer and keyboard do. Positions are pixels from the bottom left.
namespace SyntheticInput {

void MovePointer(Vec2 position);
void SetPointerDown(Vec2 position, bool down);
void Wheel(float notches);
// A key with its modifiers before it, as in "Ctrl+Shift+Left". False when no key has that name.
bool SetKeyDown(const std::string& chord, bool down);
void Type(const std::string& text);

}  // namespace SyntheticInput
