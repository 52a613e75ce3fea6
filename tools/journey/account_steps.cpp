// The steps that lead into the game, and that start a purchase.
#include "core/global.h"
#include "journey/steps.h"
#include "ui/ui_manager.h"

namespace journey {
namespace {

bool CityIsUp() { return UIManager::isUIActive(UIFormConst::MainUIPanel) && !FindWidget("LoadingScreen"); }

// Ends in the city; a player without a name has the naming form over it.
const StepKind kEnter("enter", [](Driver& driver, const Words&) {
  driver.Run("tap m_PlacardCloseBtn");
  driver.Run("tap m_EnterGameBtn");
  driver.Await([] { return CityIsUp() ? "" : "the city has not come up"; });
});

const StepKind kPay("pay", [](Driver&, const Words& words) { Global::DoPay(words.Text(0)); });

}  // namespace
}  // namespace journey
