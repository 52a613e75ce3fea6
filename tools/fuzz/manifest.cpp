// The manifest bundle "ab" that the download server sends: a zip whose index names the manifest, and the manifest's
// text. Each input is tried as both.
#include "fuzz/fuzz.h"
#include "platform/assets/json_reader.h"
#include "platform/os/log.h"
#include "resources/ab_manager.h"

namespace {

// Reading must be safe; what the answers are is the packer's business.
void Ask(const BundleManifest& manifest) {
  for (const std::string& name : manifest.Names()) {
    manifest.Hash(name);
    manifest.Dependencies(name);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A damaged manifest is logged, once for every input.
  Log::PrintFrom(Log::Kind::Exception);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(fuzz::Text(data, size));
  if (const ABManager::ManifestPtr manifest = ABManager::ReadManifest(bytes)) Ask(*manifest);
  try {
    Ask(*BundleManifest::Parse(bytes, BundleManifest::kAssetPath));
  } catch (const JsonSyntaxError&) {
  }
  return 0;
}
