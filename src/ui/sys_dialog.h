// The dialog that works in every scene, without the form manager: at start-up, on network errors, before quitting.
// GlobalUI makes the only one; until then a request does nothing. A request replaces the one on show.
#pragma once

#include <optional>

#include "platform/platform.h"

class SysDialog final : public Component {
 public:
  // A callback that belongs to no component is owned by Forever().
  static void ShowMsgBox1(int textId, Action ok = {});
  static void ShowMsgBox2(int textId, Action ok, Action cancel = {});
  // A question with OK and Cancel, after whose Cancel the dialog that it displaced comes back.
  static void Interrupt(int textId, Action ok);

 private:
  struct Request {
    int textId = 0;
    Action ok;
    // Unset for the dialog with one button.
    std::optional<Action> cancel;
    bool interrupts = false;
  };

  void OnCreate() override;
  void Show(Request request);
  void Answer(Action callback);

  static inline Ref<SysDialog> mInstance;

  WIDGET(Text, m_Des);
  WIDGET(Button, m_OkBtn);
  WIDGET(Button, m_CancelBtn);
  WIDGET(Button, m_OneOkBtn);

  Request m_request;
};
