// The version file of downloaded bundles, which the data folder keeps. What reads must write and read to the same list.
#include "fuzz/fuzz.h"
#include "resources/ab_version_helper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const ABVersionHelper::ABVersion list = ABVersionHelper::ReadVersions(fuzz::Text(data, size));
  FUZZ_CHECK(ABVersionHelper::ReadVersions(ABVersionHelper::WriteVersions(list)) == list);
  return 0;
}
