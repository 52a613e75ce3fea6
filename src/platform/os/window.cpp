/*
 * Turns SDL's window and event queue into the state that Screen and Input report. After Open, each
 * PollEvents clears the presses and releases of the last poll and passes the queued events through
 * Handle, which updates g_input and forwards to EventSystem and the focused target. Positions are
 * kept in pixels from the bottom left, so ToScreen and ToWindow stand between them and SDL's
 * coordinates. SyntheticInput pushes onto the same queue, so its input takes the same path as real
 * input and shows at the next poll.
 */
#include "platform/os/window.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/os/host.h"
#include "platform/os/log.h"
#include "platform/os/screen.h"
#include "platform/os/stores.h"
#include "platform/os/strings.h"
#include "platform/ui/pointer.h"

namespace {

constexpr int kMinWidth = 640, kMinHeight = 360;
constexpr float kDefaultDpi = 160;
constexpr const char* kFullScreenSetting = "windowFullScreen";

SDL_Window* g_window = nullptr;
SDL_GLContext g_context = nullptr;
glm::ivec2 g_size(Engine::Options().width, Engine::Options().height);
// Screen pixels to one unit of the window's coordinates; above 1 on a dense display.
float g_density = 1;
bool g_offscreen = false;
bool g_powerSaving = false;
bool g_fullScreen = false;
// Offscreen, the size to go back to from full screen.
glm::ivec2 g_windowedSize = g_size;

// The key lists, wentDown and wentUp last for one poll; the pointer and isDown carry over until an
// event changes them.
struct FrameInput {
  std::vector<SDL_Keycode> keysDown, keysUp;
  Vec2 pointer{0};
  bool isDown = false, wentDown = false, wentUp = false;
} g_input;

// A window 800 units wide with 1600 pixels to draw on gives a density of 2. Offscreen the real
// window is a single pixel, so measuring it would overwrite the size that the engine draws at.
void MeasureWindow() {
  if (g_offscreen) return;
  int width = 0;
  SDL_GetWindowSize(g_window, &width, nullptr);
  SDL_GL_GetDrawableSize(g_window, &g_size.x, &g_size.y);
  g_size = glm::max(g_size, 1);
  g_density = static_cast<float>(g_size.x) / static_cast<float>(std::max(width, 1));
}

// Flips y, as SDL counts down from the top. At density 2 and a height of 1200 pixels, the window's
// (100, 50) becomes (200, 1100), and ToWindow leads back.
Vec2 ToScreen(int x, int y) { return Vec2(x * g_density, g_size.y - y * g_density); }

glm::ivec2 ToWindow(Vec2 screen) { return glm::round(Vec2(screen.x, g_size.y - screen.y) / g_density); }

bool SwitchesFullScreen(const SDL_Keysym& key) {
  return key.sym == SDLK_F11 || (key.sym == SDLK_RETURN && (key.mod & KMOD_ALT));
}

// Repeats of a held key reach the focused target, so that a field can act on them again, but stay
// out of keysDown, which tells of the first press only.
void HandleKey(const SDL_KeyboardEvent& key) {
  if (key.state == SDL_RELEASED) return g_input.keysUp.push_back(key.keysym.sym);
  // Held down, the key would switch back and forth.
  if (SwitchesFullScreen(key.keysym)) return key.repeat ? void() : Window::SetFullScreen(!g_fullScreen);
  if (!key.repeat) g_input.keysDown.push_back(key.keysym.sym);
  const Uint16 held = key.keysym.mod;
  const KeyPress press{SDL_GetKeyName(key.keysym.sym), bool(held & KMOD_CTRL), bool(held & KMOD_SHIFT),
                       bool(held & KMOD_ALT)};
  if (const auto focus = EventSystem::Focus()) focus->OnKey(press);
}

// A press and a release within one poll set both wentDown and wentUp, so a quick click is not lost
// even though isDown ends up false.
void HandleButton(const SDL_MouseButtonEvent& button) {
  if (button.button != SDL_BUTTON_LEFT) return;
  g_input.pointer = ToScreen(button.x, button.y);
  g_input.isDown = button.state == SDL_PRESSED;
  (g_input.isDown ? g_input.wentDown : g_input.wentUp) = true;
  EventSystem::PointerButton(g_input.pointer, g_input.isDown);
}

// SDL turns touches into mouse events by itself.
void Handle(const SDL_Event& event) {
  const Ref<PointerTarget> focus = EventSystem::Focus();
  switch (event.type) {
    case SDL_QUIT: return Host::Quit();
    case SDL_APP_LOWMEMORY: return Host::onLowMemory();
    // Any window event measures again, which also catches a move to a display of another density.
    case SDL_WINDOWEVENT: return MeasureWindow();
    case SDL_KEYDOWN:
    case SDL_KEYUP: return HandleKey(event.key);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return HandleButton(event.button);
    case SDL_MOUSEMOTION: return EventSystem::PointerMoved(g_input.pointer = ToScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL: return EventSystem::WheelTurned(event.wheel.preciseY);
    case SDL_TEXTINPUT: return focus ? focus->OnTyped(event.text.text) : void();
    case SDL_TEXTEDITING: return focus ? focus->OnComposing(event.edit.text) : void();
  }
}

// Takes "Ctrl+", "Shift+" or "Alt+" off the front of a chord, but not the name of the plus key.
Uint16 TakeModifier(std::string_view& chord) {
  constexpr std::pair<std::string_view, Uint16> kModifiers[] = {
      {"Ctrl+", KMOD_LCTRL}, {"Shift+", KMOD_LSHIFT}, {"Alt+", KMOD_LALT}};
  for (const auto& [prefix, modifier] : kModifiers) {
    if (chord.size() > prefix.size() && chord.starts_with(prefix)) {
      chord.remove_prefix(prefix.size());
      return modifier;
    }
  }
  return KMOD_NONE;
}

// The name must match SDL's own exactly, capitals included: "A" or "Space", not "a".
bool Holds(const std::vector<SDL_Keycode>& keys, std::string_view name) {
  return std::any_of(keys.begin(), keys.end(), [name](SDL_Keycode key) { return name == SDL_GetKeyName(key); });
}

}  // namespace

void Window::Open(const Engine::Options& options) {
  g_offscreen = options.offscreen;
  if (g_offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Asked before SDL_Init, while the hint can only come from the line above or from the
  // environment. An offscreen driver that was asked for is then no error.
  const bool chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  // Without a display SDL falls back on its offscreen driver, and the game would run unseen.
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || (!chosen && SDL_GetCurrentVideoDriver() == std::string_view("offscreen"))) {
    throw StartError("There is no display to open a window on: start the game from a desktop, or set DISPLAY.");
  }
  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  g_size = {options.width, options.height};
  // Offscreen, the engine draws into a texture in the window's place.
  const glm::ivec2 size = g_offscreen ? glm::ivec2(1) : g_size;
  g_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  g_context = g_window ? SDL_GL_CreateContext(g_window) : nullptr;
  if (!g_context) {
    throw StartError(std::string("OpenGL ES 3.0 is not available (") + SDL_GetError() +
                     "): run tools/setup to install Mesa.");
  }
  if (!g_offscreen) SDL_SetWindowMinimumSize(g_window, kMinWidth, kMinHeight);
  SDL_GL_SetSwapInterval(g_offscreen ? 0 : 1);
  // SDL may turn text input on by itself when video starts; typed text should arrive only between
  // StartTextEntry and StopTextEntry.
  SDL_StopTextInput();
  MeasureWindow();
  // Comes last, since SetFullScreen does nothing without a window and needs g_size as the size to
  // return to offscreen.
  if (SettingsStore::GetInt(kFullScreenSetting) == 1) SetFullScreen(true);
}

void Window::Close() {
  SDL_GL_MakeCurrent(g_window, nullptr);
  // There is nothing to take off a screen, and unloading the driver would leave a leak checker no name for its leaks.
  if (g_offscreen) return;
  SDL_GL_DeleteContext(std::exchange(g_context, nullptr));
  SDL_DestroyWindow(std::exchange(g_window, nullptr));
  SDL_Quit();
}

void Window::PollEvents() {
  g_input.keysDown.clear();
  g_input.keysUp.clear();
  g_input.wentDown = g_input.wentUp = false;
  // The window is tested before each event, so the loop ends if handling one has closed it.
  for (SDL_Event event; g_window && SDL_PollEvent(&event);) Guarded([&event] { Handle(event); });
}

void Window::Swap() { SDL_GL_SwapWindow(g_window); }

void Window::Resize(int width, int height) {
  // As a full-screen window keeps its size until it leaves full screen.
  if (g_offscreen && g_fullScreen) return void(g_windowedSize = {width, height});
  // On a display MeasureWindow then replaces this with the size that the window really got;
  // offscreen it returns at once and this size stands.
  SetScreenSize(width, height);
  if (!g_window) return;
  SDL_SetWindowSize(g_window, width, height);
  MeasureWindow();
}

void Window::SetScreenSize(int width, int height) { g_size = glm::max(glm::ivec2(width, height), 1); }

bool Window::IsMinimised() { return SDL_GetWindowFlags(g_window) & SDL_WINDOW_MINIMIZED; }

bool Window::IsPowerSaving() { return g_powerSaving; }

bool Window::IsFullScreen() { return g_fullScreen; }

// The flag and the setting change only after the switch has worked, so a failure leaves both as
// they were. Offscreen, a 1280 by 720 screen on a 1920 by 1080 display reports 1920 by 1080 until
// it leaves full screen, then 1280 by 720 again.
void Window::SetFullScreen(bool fullScreen) {
  if (!g_window || fullScreen == g_fullScreen) return;
  if (g_offscreen) {
    const std::optional<glm::ivec2> display = DisplaySize();
    if (!display) return Log::Warning("Cannot go full screen: {}", SDL_GetError());
    if (fullScreen) g_windowedSize = g_size;
    const glm::ivec2 size = fullScreen ? *display : g_windowedSize;
    SetScreenSize(size.x, size.y);
  } else if (SDL_SetWindowFullscreen(g_window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    return Log::Warning("Cannot {} full screen: {}", fullScreen ? "go" : "leave", SDL_GetError());
  }
  g_fullScreen = fullScreen;
  MeasureWindow();
  SettingsStore::SetInt(kFullScreenSetting, fullScreen ? 1 : 0);
}

std::optional<glm::ivec2> Window::DisplaySize() {
  SDL_DisplayMode mode{};
  if (!g_window || SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(g_window), &mode) != 0) return std::nullopt;
  return glm::ivec2(mode.w, mode.h);
}

void Window::StartTextEntry(const Rect& field) {
  if (!g_window) return;
  // SDL wants the top left corner, which is at max.y here because y goes up. At density 2 and a
  // height of 1200, a field from (200, 100) to (600, 160) gives the corner (100, 520) and the size
  // 200 by 30.
  const glm::ivec2 corner = ToWindow({field.min.x, field.max.y}), size(field.Size() / g_density);
  const SDL_Rect rect{corner.x, corner.y, size.x, size.y};
  SDL_SetTextInputRect(&rect);
  SDL_StartTextInput();
}

void Window::StopTextEntry() {
  if (g_window) SDL_StopTextInput();
}

std::string Window::ClipboardText() {
  // SDL hands over a buffer that the caller must release with SDL_free, so the text is copied
  // first. A string cannot be built from null, hence the fallback.
  char* held = SDL_GetClipboardText();
  const std::string text = held ? held : "";
  SDL_free(held);
  return text;
}

void Window::SetClipboardText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning("Cannot copy to the clipboard: {}", SDL_GetError());
}

int Screen::Width() { return g_size.x; }
int Screen::Height() { return g_size.y; }
Vec2 Screen::Size() { return g_size; }
void Screen::SetPowerSaving(bool saving) { g_powerSaving = saving; }
void Screen::KeepAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

float Screen::Dpi() {
  float dpi = 0;
  const bool known = g_window && SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(g_window), &dpi, nullptr, nullptr) == 0;
  return known && dpi > 0 ? dpi : kDefaultDpi;
}

bool Input::KeyWentDown(std::string_view key) { return Holds(g_input.keysDown, key); }
bool Input::KeyWentUp(std::string_view key) { return Holds(g_input.keysUp, key); }
Vec2 Input::PointerPosition() { return g_input.pointer; }
bool Input::PointerIsDown() { return g_input.isDown; }
bool Input::PointerWentDown() { return g_input.wentDown; }
bool Input::PointerWentUp() { return g_input.wentUp; }

// Handle turns the position back into pixels, so on a dense display it may shift by rounding: at
// density 2, x = 201 goes out as 101 and comes back as 202.
void SyntheticInput::MovePointer(Vec2 position) {
  SDL_Event event{.motion = {.type = SDL_MOUSEMOTION, .x = ToWindow(position).x, .y = ToWindow(position).y}};
  SDL_PushEvent(&event);
}

void SyntheticInput::SetPointerDown(Vec2 position, bool down) {
  // HandleButton goes by the state and not by the type, so both have to be filled in.
  SDL_Event event{.button = {.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                             .button = SDL_BUTTON_LEFT,
                             .state = down,
                             .x = ToWindow(position).x,
                             .y = ToWindow(position).y}};
  SDL_PushEvent(&event);
}

void SyntheticInput::Wheel(float notches) {
  // Handle reads only preciseY, so half a notch counts although the whole number beside it is 0.
  SDL_Event event{.wheel = {.type = SDL_MOUSEWHEEL, .y = static_cast<int>(notches), .preciseY = notches}};
  SDL_PushEvent(&event);
}

// "Ctrl+Shift+A" loses one modifier per turn until "A" is left. The modifiers travel in this event
// alone and press no keys of their own. False means that SDL does not know the key's name or did
// not queue the event.
bool SyntheticInput::SetKeyDown(const std::string& chord, bool down) {
  std::string_view key = chord;
  Uint16 held = KMOD_NONE;
  for (Uint16 modifier; (modifier = TakeModifier(key)) != KMOD_NONE;) held |= modifier;
  SDL_Event event{.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP,
                          .state = down,
                          .keysym = {.sym = SDL_GetKeyFromName(std::string(key).c_str()), .mod = held}}};
  return event.key.keysym.sym != SDLK_UNKNOWN && SDL_PushEvent(&event) > 0;
}

void SyntheticInput::Type(const std::string& text) {
  // A UTF-8 character takes at most four bytes and the text needs a closing zero, so an event with
  // 32 bytes of room carries (32 - 1) / 4 = 7 characters. Ten letters go out as seven and three,
  // and no character is split between events.
  constexpr size_t kCharactersPerEvent = (SDL_TEXTINPUTEVENT_TEXT_SIZE - 1) / 4;
  for (std::string_view rest = text; !rest.empty();) {
    SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
    rest.remove_prefix(FirstCharacters(rest, kCharactersPerEvent).copy(event.text.text, sizeof event.text.text));
    SDL_PushEvent(&event);
  }
}
