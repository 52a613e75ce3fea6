// What every form includes: the widgets, its base class, the form manager, texts, tips and the message box.
#pragma once

#include "core/global.h"
#include "platform/platform.h"
#include "ui/floating_tips.h"
#include "ui/msg_box.h"
#include "ui/ui_base_form.h"
#include "ui/ui_manager.h"
