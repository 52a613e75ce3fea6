// The replies to the hero detail form's requests about equipment, crystals and stars. The hero itself has changed
// before they arrive, so they only make the forms redraw.
#pragma once

void AddDetailHandlers();
