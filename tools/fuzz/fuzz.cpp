/*
 * Compares JSON trees by what they hold. SameTree hands numbers, objects and arrays to helpers,
 * and those for objects and arrays call it again for their children, so the choice of Doubles
 * reaches every depth.
 */
#include "fuzz/fuzz.h"

#include <algorithm>
#include <vector>

#include "net/json_number.h"

namespace fuzz {
namespace {

bool IsNumber(const JsonData& node) { return node.IsInt() || node.IsLong() || node.IsDouble() || node.IsBoolean(); }

// Both sides are filtered before they are counted, so {"a": 1, "b": None} matches {"a": 1}.
std::vector<JsonMember> Present(const JsonData& object) {
  std::vector<JsonMember> members = object.Members();
  std::erase_if(members, [](const JsonMember& member) { return member.value.IsNone(); });
  return members;
}

bool SameNumber(const JsonData& a, const JsonData& b, Doubles doubles) {
  // Whole numbers and booleans compare as integers; one double is enough to compare both as
  // doubles.
  if (!a.IsDouble() && !b.IsDouble()) return a.Long() == b.Long();
  if (doubles == Doubles::AsSent) return JsonNumber::Format(a.Double()) == JsonNumber::Format(b.Double());
  return a.Double() == b.Double();
}

bool SameMembers(const JsonData& a, const JsonData& b, Doubles doubles) {
  const std::vector<JsonMember> members = Present(a);
  if (members.size() != Present(b).size()) return false;
  return std::ranges::all_of(members, [&](const JsonMember& member) {
    const std::optional<JsonData> other = b.TryGetValue(member.key);
    return other && SameTree(member.value, *other, doubles);
  });
}

bool SameElements(const JsonData& a, const JsonData& b, Doubles doubles) {
  if (a.Count() != b.Count()) return false;
  for (int i = 0; i < a.Count(); ++i) {
    if (!SameTree(a[i], b[i], doubles)) return false;
  }
  return true;
}

}  // namespace

bool SameTree(const JsonData& a, const JsonData& b, Doubles doubles) {
  // Comes before the comparison of types, because equal numbers may be of different kinds.
  if (IsNumber(a) && IsNumber(b)) return SameNumber(a, b, doubles);
  if (a.Type() != b.Type()) return false;
  switch (a.Type()) {
    case JsonType::Object: return SameMembers(a, b, doubles);
    case JsonType::Array: return SameElements(a, b, doubles);
    case JsonType::String: return a.String() == b.String();
    // Numbers have returned above, so whatever arrives here matches by its type alone.
    default: return true;
  }
}

}  // namespace fuzz
