// Lists the handlers of every message about the stages and the other adventure modes.
#pragma once

void AddAdventureHandlers();
