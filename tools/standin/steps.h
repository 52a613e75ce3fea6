// The journey steps that speak to the stand-in. README.md lists them.
#pragma once

#include <string>

namespace standin {

class StandIn;

bool IsStep(const std::string& name);
// `arguments` is the rest of the line. False means "not yet": try again in a later frame. A malformed step throws.
bool RunStep(StandIn& standIn, const std::string& name, const std::string& arguments);

}  // namespace standin
