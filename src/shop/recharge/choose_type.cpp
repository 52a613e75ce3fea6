#include "core/channel_connector.h"
#include "resources/load_manager.h"
#include "ui/form.h"

namespace {

constexpr int kStoreText = 26010;
constexpr int kWalletText = 26011;
constexpr int kWebText = 26012;

// How a payment kind's button looks.
struct KindLook {
  const char* picture;
  int caption;
};

KindLook LookOf(ZF_Type kind) {
  switch (kind) {
    case ZF_Type::ZF_Apple: return {"Recharge/store_violet", kStoreText};
    case ZF_Type::ZF_Google: return {"Recharge/store_green", kStoreText};
    case ZF_Type::ZF_Microsoft: return {"Recharge/store_blue", kStoreText};
    case ZF_Type::ZF_Lomuweb: return {"Recharge/web_blue", kWebText};
    case ZF_Type::ZF_Rvq: return {"Recharge/wallet_red", kWalletText};
    case ZF_Type::ZF_My: return {"Recharge/wallet_green", kWalletText};
    default: return {"Recharge/web_violet", kWebText};
  }
}

// Asks how to pay for one goods. Its arguments are the product code and the kinds, of which it offers up to three. It
// stays up after a choice, until the mask is clicked.
class ChooseType final : public UIBaseForm {
  void OnCreate() override {
    for (size_t i = 0; i < Buttons().size(); ++i) {
      Buttons()[i]->onClick.Add(this, [this, i] { Global::DoPay(m_product, m_type.at(i)); });
    }
  }

  void OnInitedData(const Args& args) override {
    m_product = args.String(0);
    m_type = args.List<ZF_Type>(1);
    for (size_t i = 0; i < Buttons().size(); ++i) {
      Buttons()[i]->SetActive(i < m_type.size());
      if (i >= m_type.size()) continue;
      const KindLook look = LookOf(m_type[i]);
      LoadManager::SetImageSprite(m_pictures.at(i), look.picture);
      Buttons()[i]->label->SetTextId(look.caption);
    }
  }

  std::array<Ref<Button>, 3> Buttons() const { return {m_b1, m_b2, m_b3}; }

  WIDGET(Button, m_b1);
  WIDGET(Button, m_b2);
  WIDGET(Button, m_b3);
  WIDGETS(Image, m_pictures);
  std::vector<ZF_Type> m_type;
  std::string m_product;
};
COMPONENT(ChooseType);

}  // namespace
