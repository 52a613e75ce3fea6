// The message handlers of both arenas.
#pragma once

void AddArenasHandlers();
