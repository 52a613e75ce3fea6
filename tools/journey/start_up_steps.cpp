// Steps for what start-up leaves outside the window: stored files and opened links.
#include <algorithm>

#include "core/game_manager.h"
#include "journey/steps.h"
#include "platform/os/files.h"
#include "platform/os/host.h"
#include "platform/os/stores.h"
#include "resources/ab_version_helper.h"

namespace journey {
namespace {

std::vector<std::string> g_links;

const Preparation kKeepLinks([](Driver&) {
  Host::SetUrlOpener([](const std::string& link) { g_links.push_back(link); });
});

// Takes the end of the link, since a port may differ from run to run.
const StepKind kOpened("opened", [](Driver& driver, const Words& words) {
  driver.Await([&] {
    return std::ranges::any_of(g_links, [&](const std::string& link) { return link.ends_with(words.Text(0)); })
               ? ""
               : "that link was not opened";
  });
});

const StepKind kStored("stored", [](Driver& driver, const Words& words) {
  driver.Await([&] { return Files::Exists(Host::DataFolder() / words.Text(0)) ? "" : "there is no such file"; });
});

const StepKind kNotStored("not-stored", [](Driver&, const Words& words) {
  if (Files::Exists(Host::DataFolder() / words.Text(0))) throw StepFailure("the file is there");
});

const StepKind kDamage("damage", [](Driver&, const Words& words) {
  const Files::Path file = Host::DataFolder() / words.Text(0);
  std::string bytes = Files::Read(file).value_or("");
  if (bytes.empty()) throw StepFailure("there is no such file");
  bytes[bytes.size() / 2] ^= '\xff';
  if (!Files::Write(file, bytes)) throw StepFailure("cannot write the file");
});

// As near to a new run as one process gets: the credentials and what is known of the bundles are read from the disk
// again.
const StepKind kRestart("restart", [](Driver& driver, const Words&) {
  ABManager::Active->node()->Destroy();
  ABVersionHelper::Forget();
  ProtectedStore::Forget();
  GameManager::GotoUpdate(false);
  driver.Frame();
});

}  // namespace
}  // namespace journey
