#include "platform/scene/fields.h"

namespace {

// Removes its object some seconds after it starts.
class DelayDestroy final : public Component {
  PROPERTY(float, delayTime, 2);

  void OnStart() override {
    After(delayTime, [this] { node()->Destroy(); });
  }
};
COMPONENT(DelayDestroy);

}  // namespace
