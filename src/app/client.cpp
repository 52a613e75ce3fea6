#include "app/client.h"

#include "account/account_handlers.h"
#include "account/channel/desktop_host.h"
#include "adventure/adventure_handlers.h"
#include "arenas/arenas_handlers.h"
#include "core/game_data.h"
#include "core/game_manager.h"
#include "core/player_handlers.h"
#include "devtools/devtools_handlers.h"
#include "guild/guild_handlers.h"
#include "heroes/heroes_handlers.h"
#include "platform/assets/bundle.h"
#include "platform/os/host.h"
#include "platform/platform.h"
#include "shop/shop_handlers.h"
#include "social/social_handlers.h"

// One line for each feature. Forms and components register themselves.
void AddFeatures() {
  AddPlayerHandlers();
  AddDevtoolsHandlers();
  AddAccountHandlers();
  AddArenasHandlers();
  AddHeroesHandlers();
  AddShopHandlers();
  AddGuildHandlers();
  AddSocialHandlers();
  AddAdventureHandlers();
}

void StartClient(const ClientOptions& options) {
  GameData::SetConfigOverrides(options.configFile);
  // Read here, so that a broken one ends the program with its message instead of stalling the entry scene.
  GameData::ReadConfig();
  const auto scene = LoadShipped<Prefab>(Bundle::ScenePath(options.scene));
  if (!scene) {
    throw std::runtime_error(fmt::format("There is no scene \"{}\" in {}: check the name, or build the package again.",
                                         options.scene, Host::PackageFolder().string()));
  }
  AddFeatures();
  HostBridge::Install(std::make_shared<DesktopHost>());
  GameManager::Install(MakeAccountServices());
  Scenes::Load(scene, false);
}
