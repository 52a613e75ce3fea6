// The step that opens the shop form for one kind of shop, as the forms that lead there do.
#include "core/state/player_data.h"
#include "core/text_format.h"
#include "journey/steps.h"
#include "ui/ui_manager.h"

namespace journey {
namespace {

const StepKind kShop("shop", [](Driver& driver, const Words& words) {
  Player().m_CurrentShopType = static_cast<ShopType>(ParseInt(words.Text(0)));
  UIManager::ShowUIForms(UIFormConst::HeroShopPanel);
  driver.Run("form HeroShopPanel");
});

}  // namespace
}  // namespace journey
