// The pop-up that asks for a rating in the store. The level-up form opens it, once per installation.
#include "account/channel/sdk.h"
#include "ui/form.h"

namespace {

// Either answer closes it.
class PlayerAppScore final : public UIBaseForm {
  void OnCreate() override {
    mDefuseBtn->onClick.Add(this, [this] { CloseUIForm(); });
    mReceiveBtn->onClick.Add(this, &PlayerAppScore::ClickReceive);
  }

  void ClickReceive() {
    CloseUIForm();
    SDK::current().Review();
  }

  WIDGET(Button, mDefuseBtn);
  WIDGET(Button, mReceiveBtn);
};
COMPONENT(PlayerAppScore);

}  // namespace
