// What the two chat forms share: a panel that slides in from the side, with an input line (piece ChatDrawer).
#pragma once

#include <string>

#include "ui/form.h"
#include "ui/text_entry.h"

// The base of both forms.
class ChatDrawer : public UIBaseForm {
 public:
  // The refresh argument that empties the input, once the server has taken the line.
  static constexpr int kLineSent = 1;

 protected:
  // An override must call it.
  void OnCreate() override;
  void SlideIn();
  // Closes the form when it is out of sight.
  void SlideOut();
  // Never gets an empty text.
  virtual void Send(const std::string& text) = 0;

  WIDGET(TextEntry, m_InputUI);

 private:
  void ClickSendBtn();
  Tween Slide(float from, float to);

  WIDGET(Button, m_SendBtn);
  WIDGET(Node, m_Drawer);
  // Marks where the drawer hides.
  WIDGET(Node, m_root);
  float m_openX = 0;
  Tween _tween;
};
