// Lists the handlers of every message about shops, events and daily rewards.
#pragma once

void AddShopHandlers();
