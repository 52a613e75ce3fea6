// What a test scene needs of the game when there is no login: the settings, an empty player, bundles and tables.
#pragma once

#include <string>

#include "platform/scene/routine.h"

namespace TestBed {

// The least that loading by path needs. The scene must hold a GlobalUI before Open is called.
void OpenBundles();
// All of it, with the named layout in place of the city as the main form. False when a table failed to load.
Task<bool> Open(std::string mainLayout);

}  // namespace TestBed
