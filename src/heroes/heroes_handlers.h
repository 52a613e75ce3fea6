// Lists the handlers of every message about heroes, pets and items.
#pragma once

void AddHeroesHandlers();
