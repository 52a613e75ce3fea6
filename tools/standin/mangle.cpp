/*
 * Makes a damaged copy of a message by walking down random branches and replacing, removing or
 * repeating what it meets. All choices come from the caller's generator, so the same seed and
 * calls give the same damage. The Spoil functions change the node they are given, which is why
 * Mangle clones first and can ignore what SpoilObject returns.
 */
#include "standin/mangle.h"

#include <limits>

namespace standin {
namespace {

// The count is drawn from 0 to 3, so some messages pass unchanged.
constexpr int kMostChanges = 3;
constexpr int kAddedElements = 9;

JsonData AbsurdValue(std::mt19937& random) {
  constexpr int kUnknownId = 987654;
  constexpr int64_t kLargestOnTheWire = (int64_t{1} << 53) - 1;
  const JsonData values =
      JsonData::Array({0, -1, kUnknownId, std::numeric_limits<int>::max(), std::numeric_limits<int>::min(),
                       kLargestOnTheWire, 1e300, "", "{0}<b>%s", JsonData::Array(), JsonData::Object()});
  return values[random() % values.Count()];
}

JsonData Spoil(JsonData node, std::mt19937& random);

JsonData SpoilArray(JsonData array, std::mt19937& random) {
  const int64_t index = random() % array.Count();
  switch (random() % 8) {
    case 0: return JsonData::Array();
    case 1: array.RemoveAt(index); return array;
    case 2:
      for (int i = 0; i < kAddedElements; ++i) array.Add(array[index].Clone());
      return array;
    // Five cases in eight end here and go deeper.
    default: return array.Set(index, Spoil(array[index], random));
  }
}

// Needs at least one member, because the key is picked modulo the count.
JsonData SpoilObject(JsonData object, std::mt19937& random) {
  const std::string key = object.Keys()[random() % object.Count()];
  return object.Set(key, random() % 5 == 0 ? JsonData() : Spoil(object[key], random));
}

// Mostly walks down to a leaf, because a wrong kind near the root only stops the handler at its first line.
JsonData Spoil(JsonData node, std::mt19937& random) {
  const bool hasChildren = (node.IsArray() || node.IsObject()) && node.Count() > 0;
  if (!hasChildren || random() % 10 == 0) return AbsurdValue(random);
  return node.IsArray() ? SpoilArray(node, random) : SpoilObject(node, random);
}

}  // namespace

JsonData Mangle(const JsonData& message, std::mt19937& random) {
  JsonData mangled = message.Clone();
  for (auto changes = random() % (kMostChanges + 1); changes > 0; --changes) SpoilObject(mangled, random);
  // A change may have hit "_id", so it is put back last.
  return mangled.Set("_id", message["_id"]);
}

}  // namespace standin
