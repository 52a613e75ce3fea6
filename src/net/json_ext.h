// JSON text to and from JsonData trees. Messages never travel as text; skill scripts and stored files do.
#pragma once

#include <string>
#include <string_view>

#include "net/json_data.h"

namespace JsonExt {

// Reads an object or an array; comments and single quotes are allowed. An empty text gives None. A null member is kept
// as None and a null element is dropped. Malformed text, or nesting beyond JsonData::kMaxDepth, throws.
JsonData Parse(std::string_view text);

// Compact text that Parse reads back. None members are left out.
std::string Write(const JsonData& node);

}  // namespace JsonExt
