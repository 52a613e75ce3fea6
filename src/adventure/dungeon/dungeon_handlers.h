// The dungeon's messages. The server runs the whole mode: it pushes the state, and the replies make the form redraw.
#pragma once

// The dungeon form's refresh codes.
enum class RefreshDungeon { RefreshRank, ShowDungeonUI, ShowDungeonReward, ShowSelectHero, RefreshShop };

void AddDungeonHandlers();
