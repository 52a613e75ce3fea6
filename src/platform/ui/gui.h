// Immediate-mode controls for developer tools, drawn by Dear ImGui over everything else. Nothing is set up until the
// first GuiComponent is enabled. Boxes are in pixels from the top left of the screen, or of the window they are in.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/node.h"

// Lays out its controls anew in each frame's GUI pass.
class GuiComponent : public Component {
 public:
  virtual void OnGui() = 0;

 protected:
  void OnEnable() override;
};

namespace Gui {

struct Box {
  float x, y, width, height;
};

// Shared by all labels, and reset at the start of each pass.
struct LabelStyle {
  Color color;
  float fontSize = 15;
  // Otherwise in the upper left corner.
  bool centered = false;
};
LabelStyle& Style();

// These work only inside OnGui. A control also has a node named by its text, which keeps the pointer from what is
// below.
void Window(int id, const std::string& title, Box box, const std::function<void()>& controls);
bool Button(Box box, const std::string& text);
bool Toggle(Box box, bool on, const std::string& text);
void Label(Box box, const std::string& text);

}  // namespace Gui
