// What nearly every form needs of the platform layer, in one precompiled include.
#pragma once

#include "platform/os/clock.h"
#include "platform/os/log.h"
#include "platform/os/screen.h"
#include "platform/os/strings.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"
#include "platform/scene/prefab.h"
#include "platform/scene/scenes.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/scroll_view.h"
