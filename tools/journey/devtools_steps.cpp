// Steps for the developer tools.
#include "battle/battle_controller.h"
#include "journey/steps.h"
#include "platform/assets/bundle.h"
#include "platform/os/files.h"
#include "platform/os/host.h"
#include "platform/platform.h"

namespace journey {
namespace {

// pictures FOLDER COUNT: that folder of the data folder holds so many PNG files.
const StepKind kPictures("pictures", [](Driver&, const Words& words) {
  int count = 0;
  for (const auto& file : std::filesystem::directory_iterator(Host::DataFolder() / words.Text(0))) {
    count += Files::Read(file.path()).value_or("").starts_with("\x89PNG");
  }
  if (count != words.Int(1)) throw StepFailure(fmt::format("there are {}", count));
});

// Lays the prototype field over every battle from now on.
const StepKind kPrototype("prototype", [](Driver&, const Words&) {
  Scenes::onLoaded.Add(Forever(), [](Ref<Node> battle, bool) {
    Instantiate(LoadShipped<Prefab>("Assets/Prefabs/UI/PrototypeField.prefab"), battle);
  });
});

// A demonstration is playing, and comes to its end.
const StepKind kDemonstrated("demonstrated", [](Driver& driver, const Words&) {
  if (!BattleController::Active->testScript) throw StepFailure("none is playing");
  driver.Await([] { return BattleController::Active->testScript ? "it does not end" : ""; });
});

}  // namespace
}  // namespace journey
