// The messages that change the bag, and the replies to selling, using, composing and fusing its items.
//
// The server decides every count. A reply changes none; it shows what was gained and makes the bag redraw.
#pragma once

void AddItemHandlers();
