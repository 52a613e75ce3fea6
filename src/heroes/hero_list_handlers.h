// The messages that change the player's heroes, and the replies to locking, levelling and buying bag cells.
//
// Only the three pushes change a record. A reply makes the forms redraw from the records as they stand. A hero that
// the hero table lacks is left out, with a warning.
#pragma once

void AddHeroListHandlers();
