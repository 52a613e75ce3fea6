// The expedition's messages: the state of the run, a node's opponent, a fight and a box.
#pragma once

// The expedition form's refresh codes.
enum class RefreshExpedition { BoxOpened = 1, Opponent, Status };

void AddExpeditionHandlers();
