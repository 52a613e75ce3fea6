// The journey steps that speak to the stand-in. README.md lists them.
#pragma once

#include <string>

namespace standin {

class StandIn;

// `first` and `rest` are the step's words. False means "not yet": try again in a later frame. A malformed step throws.
bool RunStep(StandIn& standIn, const std::string& name, const std::string& first, const std::string& rest = "");
// The last few game requests, a line each, to explain a step that failed.
std::string LatestRequests(const StandIn& standIn);

}  // namespace standin
