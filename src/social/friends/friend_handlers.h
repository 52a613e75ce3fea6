// The messages about friends, their hearts and applications, and those about fights with friends and their bosses.
#pragma once

void AddFriendHandlers();
void AddFriendBossHandlers();
