// Measuring from inside a journey. Besides these, probes.cpp adds the steps that the bench's own journeys use.
#pragma once

#include "journey/steps.h"

namespace bench {

// As the real frame loop does; a journey by itself draws only for pictures.
void DrawEveryFrame(journey::Driver& driver);
// Reports "open:FORM", the longest frame of each form's first opening. It draws little else, to be quick.
void WatchOpenings(journey::Driver& driver);

}  // namespace bench
