// The end of an effect that nobody else removes.
#pragma once

#include "platform/scene/fields.h"

// Removes its object some seconds after it starts.
class DelayDestroy final : public Component {
  PROPERTY(float, delayTime, 2);

  void OnStart() override;
};
