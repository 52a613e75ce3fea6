// The wait screen: it blocks input at once, and shows a spinner only when the wait drags on.
#pragma once

#include <limits>

#include "platform/scene/fields.h"
#include "platform/tween/tween.h"

// The global UI root makes the one instance; it is not opened through the form manager.
class NetWait final : public Component {
 public:
  // The screen hides itself after `maxSeconds`; showing it again can only raise that limit. Without an instance nothing
  // happens.
  static void ShowNetWait(bool show, float maxSeconds = std::numeric_limits<float>::max());

 private:
  void OnCreate() override;
  void Update() override;
  void Show(float maxSeconds);
  void Hide();

  static inline Ref<NetWait> mInstance;

  WIDGET(Node, MainObj);
  WIDGET(Node, BG);
  WIDGET(Node, QiPao);
  bool m_show = false;
  float TimeWait = 0;
  float TimeMax = 0;
  Tween _tween;
};
