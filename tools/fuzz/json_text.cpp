// JSON text, as skill scripts, settings and stored files hold it. A text that reads must write and read to the same
// tree, and writing that again must give the same text.
#include "fuzz/fuzz.h"
#include "net/json_ext.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  JsonData tree;
  try {
    tree = JsonExt::Parse(fuzz::Text(data, size));
  } catch (const std::runtime_error&) {
    return 0;
  }
  // A blank text reads as None, which no text of an object or an array stands for.
  if (tree.IsNone()) return 0;
  const std::string text = JsonExt::Write(tree);
  const JsonData again = JsonExt::Parse(text);
  FUZZ_CHECK(fuzz::SameTree(tree, again, fuzz::Doubles::Exact));
  FUZZ_CHECK(JsonExt::Write(again) == text);
  return 0;
}
