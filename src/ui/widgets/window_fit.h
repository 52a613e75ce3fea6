// Keeps a window around a list no taller than its rows need (component="WindowFit" on a vertical ListView).
#pragma once

#include "platform/platform.h"

// The window is the nearest node above the list with a height of its own; the height that its layout gives it is the
// most, beyond which the list scrolls. It shrinks and grows again with the rows, and never below one row or, while the
// list is empty, below what is shown beside it. A hidden list gives the window its whole height back, for what else
// it may show, such as the other tabs of a form. A list without such a window is a layout error.
class WindowFit final : public Component {
 private:
  void OnCreate() override;
  void OnEnable() override { m_fitted = -1; }
  void OnDisable() override;
  void LateUpdate() override;
  void SetWindowHeight(float height);
  // The height that the list should have.
  float Needed();

  Ref<ListView> m_list;
  Ref<Node> m_window;
  float m_most = 0;
  // The height that the list was last fitted to; below zero after it was hidden.
  float m_fitted = -1;
};
