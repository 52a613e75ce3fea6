// The `mangle` fault: messages that are well formed on the wire and wrong in their content.
#pragma once

#include <random>

#include "net/json_data.h"

namespace standin {

// A copy of the message with a few members dropped, retyped, emptied, lengthened or made absurd. "_id" stays.
JsonData Mangle(const JsonData& message, std::mt19937& random);

}  // namespace standin
