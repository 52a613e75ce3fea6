/*
 * Destroys its node through one timer, set at start from delayTime.
 */
#include "core/delay_destroy.h"

COMPONENT(DelayDestroy);

void DelayDestroy::OnStart() {
  After(delayTime, [this] { node()->Destroy(); });
}
