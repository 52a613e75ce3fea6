// The words of the GM form. README.md lists them.
#pragma once

#include <functional>
#include <string>

#include "standin/player.h"

namespace standin {

// `id` is the form's first field, or 0 when that is not a number.
void OnCommand(const std::string& word, std::function<void(Player&, int id, int number)> carryOut);

}  // namespace standin
