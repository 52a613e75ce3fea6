#include "app/client.h"

#include "platform/assets/bundle.h"
#include "platform/os/host.h"
#include "platform/platform.h"

void StartClient(const ClientOptions& options) {
  const auto scene = LoadShipped<Prefab>(Bundle::ScenePath(options.scene));
  if (!scene) {
    throw std::runtime_error(fmt::format("There is no scene \"{}\" in {}: check the name, or build the package again.",
                                         options.scene, Host::PackageFolder().string()));
  }
  Scenes::Load(scene, false);
}
