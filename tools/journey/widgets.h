// Finding widgets as a journey names them, and reaching them with the pointer.
#pragma once

#include <string>

#include "journey/steps.h"

namespace journey {

// The ids on the screen, top form first, for a failure's report.
std::string DescribeScreen();

// Waits until the widget is visible, scrolled into view, at rest and in the pointer's reach; gives the point to press.
Vec2 Reach(Driver& driver, const std::string& query);
// Where a press would go to the widget at this moment, if anywhere.
std::optional<Vec2> PointOn(Node& widget);

void TapAt(Driver& driver, Vec2 point, float holdSeconds = 0);
void DragBetween(Driver& driver, Vec2 from, Vec2 to);

}  // namespace journey
