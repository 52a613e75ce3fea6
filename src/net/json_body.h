// The shared storage behind a JsonData handle. Private to the tree and its binary codec.
#pragma once

#include "net/json_data.h"

// Only the field of the node's kind is used. Objects are small, so a member is found by a linear search.
struct JsonData::Body {
  std::string text;
  std::vector<JsonData> elements;
  std::vector<JsonMember> members;
};
