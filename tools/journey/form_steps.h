// What the steps about forms share.
#pragma once

#include <string>

#include "ui/ui_form_const.h"

namespace journey {

// Throws a StepFailure for a name that no form has.
UIFormConst FormNamed(const std::string& name);

}  // namespace journey
