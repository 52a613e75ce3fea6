// The turning light behind a rare prize (piece CallLight).
#pragma once

#include "platform/platform.h"

// Off until it is shown.
class UI_CallResLight final : public Component {
 public:
  void SetShow(bool show);

 private:
  void Update() override;

  WIDGET(Image, mLight);
  // Degrees a second.
  PROPERTY(float, _angleVal, -10);
  bool mShow = false;
};
