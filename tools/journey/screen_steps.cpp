// The steps that need only the screen, the pointer and the keys.
#include "journey/widgets.h"
#include "platform/engine.h"
#include "platform/os/window.h"
#include "platform/platform.h"

namespace journey {
namespace {

// Long enough for a pop-up to finish opening.
constexpr float kSettleSeconds = 0.45f;
// So near the edge of the screen that no pop-up reaches there.
constexpr float kEdgePixels = 2;

Vec2 AwaitCenter(Driver& driver, const std::string& query) {
  driver.Await([&] { return FindWidget(query) ? "" : query + " is not on the screen"; });
  return FindWidget(query)->WorldRect().Center();
}

void PressKey(Driver& driver, const std::string& key) {
  for (const bool down : {true, false}) {
    if (!SyntheticInput::SetKeyDown(key, down)) throw StepFailure("there is no key " + key);
    driver.Frame();
  }
}

void SetPointer(Driver& driver, Vec2 point, bool down) {
  SyntheticInput::MovePointer(point);
  SyntheticInput::SetPointerDown(point, down);
  driver.Frame();
}

void Type(Driver& driver, const Words& words) {
  TapAt(driver, Reach(driver, words.Text(0)));
  const Ref<InputField> field = EventSystem::Focus().As<InputField>();
  if (!field) throw StepFailure(words.Text(0) + " takes no typing");
  SyntheticInput::SetKeyDown("End", true);
  for (size_t left = CountCharacters(field->GetText()); left > 0; --left) SyntheticInput::SetKeyDown("Backspace", true);
  driver.Frame();
  // The form may have put a default in place of the empty text; it is typed over from the front.
  const size_t leftOver = field ? CountCharacters(field->GetText()) : 0;
  SyntheticInput::SetKeyDown("Home", true);
  SyntheticInput::Type(words.Text(1));
  for (size_t left = leftOver; left > 0; --left) SyntheticInput::SetKeyDown("Delete", true);
  driver.Frame();
}

std::string TextOf(const Node& widget) {
  if (const Ref<InputField> field = widget.Get<InputField>()) return field->GetText();
  for (const Ref<Text>& label : widget.GetAllInChildren<Text>()) {
    if (label->IsLive()) return label->PlainText();
  }
  return "";
}

void AwaitText(Driver& driver, const Words& words, bool whole) {
  if (!driver.comparesTexts) return driver.Run("shown " + words.Text(0));
  driver.Await([&]() -> std::string {
    const Ref<Node> widget = FindWidget(words.Text(0));
    if (!widget) return words.Text(0) + " is not on the screen";
    const std::string text = TextOf(*widget);
    const bool holds = whole ? text == words.Text(1) : text.find(words.Text(1)) != text.npos;
    return holds ? "" : fmt::format("{} reads \"{}\"", words.Text(0), text);
  });
}

std::string Blemishes() {
  std::string found;
  for (const CanvasItem& item : AllCanvasItems()) {
    Graphic* graphic = item.node->InRole<Graphic>();
    if (auto* image = dynamic_cast<Image*>(graphic); image && image->LostItsSprite()) {
      found += fmt::format("\n  {} has no sprite", item.node->Path());
    } else if (auto* label = dynamic_cast<Text*>(graphic); label && (label->LacksGlyphs() || !label->Fits())) {
      found += fmt::format("\n  {} {}: \"{}\"", item.node->Path(), label->Fits() ? "lacks a glyph" : "does not fit",
                           label->GetText());
    }
  }
  return found;
}

// full-screen: the window is full screen, and the screen has the size of the display.
void AwaitFullScreen(Driver& driver, const Words&) {
  driver.Await([] {
    const glm::ivec2 screen(Screen::Size()), display = Window::DisplaySize().value_or(glm::ivec2(0));
    if (!Window::IsFullScreen()) return std::string("the window is not full screen");
    return screen == display
               ? ""
               : fmt::format("the screen is {} x {}, its display {} x {}", screen.x, screen.y, display.x, display.y);
  });
}

// windowed WIDTH HEIGHT: the window is not full screen, and the screen has that size.
void AwaitWindowed(Driver& driver, const Words& words) {
  driver.Await([&] {
    const glm::ivec2 screen(Screen::Size());
    if (Window::IsFullScreen()) return std::string("the window is full screen");
    return screen == glm::ivec2(words.Int(0), words.Int(1)) ? ""
                                                            : fmt::format("the screen is {} x {}", screen.x, screen.y);
  });
}

// inside W [FRAME]: the widget lies wholly within the frame, or else within what holds it.
void Inside(Driver& driver, const Words& words) {
  constexpr float kSlackPixels = 0.5f;
  driver.Await([&]() -> std::string {
    const Ref<Node> widget = FindWidget(words.Text(0));
    if (!widget) return words.Text(0) + " is not on the screen";
    const Ref<Node> frame = words.Count() > 1 ? FindWidget(words.Text(1)) : widget->Parent();
    if (!frame) return words.Text(1) + " is not on the screen";
    const Rect inner = widget->WorldRect(), outer = frame->WorldRect();
    const bool within = glm::all(glm::greaterThanEqual(inner.min, outer.min - kSlackPixels)) &&
                        glm::all(glm::lessThanEqual(inner.max, outer.max + kSlackPixels));
    return within ? "" : words.Text(0) + " sticks out of " + frame->Path();
  });
}

void Shot(Driver& driver, const Words& words) {
  driver.Wait(words.Count() > 1 ? words.Float(1) : kSettleSeconds);
  driver.Picture(words.Text(0));
  if (const std::string found = Blemishes(); !found.empty()) throw StepFailure("the picture has faults:" + found);
}

// The draw calls of the frame as it stands.
int DrawCallsNow() {
  Engine::Draw();
  Engine::Finish();
  return g_drawCalls;
}

// costs-nothing W: drawing the frame takes no fewer calls without W, as when something opaque hides all of it.
void CostsNothing(Driver& driver, const Words& words) {
  const Ref<Node> widget = FindWidget(words.Text(0));
  if (!widget) throw StepFailure(words.Text(0) + " is not on the screen");
  const int with = DrawCallsNow();
  // A transparent group leaves its branch out, which deactivating it would do too, but with the branch's own hooks.
  const bool grouped = static_cast<bool>(widget->Get<CanvasGroup>());
  const Ref<CanvasGroup> group = widget->GetOrAdd<CanvasGroup>();
  const float alpha = std::exchange(group->alpha, 0.f);
  const int without = DrawCallsNow();
  group->alpha = alpha;
  if (!grouped) group->Remove();
  driver.Frame();
  if (with != without) throw StepFailure(fmt::format("it takes {} of the frame's {} draw calls", with - without, with));
}

// fresh-targets [N]: since the last fresh-targets, render targets took fresh storage N times. Without N it only starts
// counting.
void FreshTargets(Driver&, const Words& words) {
  static int counted = 0;
  const int made = g_targetsMade - std::exchange(counted, g_targetsMade);
  if (words.Count() > 0 && made != words.Int(0)) throw StepFailure(fmt::format("{} were made", made));
}

const StepKind kSteps[] = {
    {"scene", [](Driver& driver, const Words& words) { driver.options.scene = words.Text(0); }},
    {"allow", [](Driver& driver, const Words& words) { driver.Allow(words.Text(0)); }},
    {"wait", [](Driver& driver, const Words& words) { driver.Wait(words.Float(0)); }},
    {"size", [](Driver&, const Words& words) { Engine::Resize(words.Int(0), words.Int(1)); }},
    {"tap", [](Driver& driver, const Words& words) { TapAt(driver, Reach(driver, words.Text(0))); }},
    {"hold", [](Driver& driver, const Words& words) { TapAt(driver, Reach(driver, words.Text(0)), words.Float(1)); }},
    {"press", [](Driver& driver, const Words& words) { SetPointer(driver, Reach(driver, words.Text(0)), true); }},
    {"release", [](Driver& driver, const Words&) { SetPointer(driver, Input::PointerPosition(), false); }},
    {"dismiss",
     [](Driver& driver, const Words&) {
       TapAt(driver, {kEdgePixels, Screen::Size().y / 2});
     }},
    {"drag",
     [](Driver& driver, const Words& words) {
       const Vec2 from = Reach(driver, words.Text(0));
       DragBetween(driver, from, AwaitCenter(driver, words.Text(1)));
     }},
    {"scroll",
     [](Driver& driver, const Words& words) {
       SyntheticInput::MovePointer(Reach(driver, words.Text(0)));
       SyntheticInput::Wheel(-words.Float(1));
       driver.Frame();
     }},
    {"type", Type},
    {"key", [](Driver& driver, const Words& words) { PressKey(driver, words.Text(0)); }},
    {"shown", [](Driver& driver, const Words& words) { AwaitCenter(driver, words.Text(0)); }},
    {"disabled",
     [](Driver& driver, const Words& words) {
       driver.Await([&] {
         const Ref<Node> widget = FindWidget(words.Text(0));
         const PointerTarget* target = widget ? widget->InRole<PointerTarget>() : nullptr;
         return target && !target->IsInteractable() ? "" : words.Text(0) + " is not a disabled control";
       });
     }},
    {"hidden",
     [](Driver& driver, const Words& words) {
       driver.Await([&] { return FindWidget(words.Text(0)) ? words.Text(0) + " is still on the screen" : ""; });
     }},
    {"inside", Inside},
    {"text", [](Driver& driver, const Words& words) { AwaitText(driver, words, true); }},
    {"contains", [](Driver& driver, const Words& words) { AwaitText(driver, words, false); }},
    {"full-screen", AwaitFullScreen},
    {"windowed", AwaitWindowed},
    {"shot", Shot},
    {"costs-nothing", CostsNothing},
    {"fresh-targets", FreshTargets},
};

}  // namespace
}  // namespace journey
