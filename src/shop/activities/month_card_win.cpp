// The pages of the two month cards and of the first payment. They only inform; their button leads to the recharge form.
#include "core/channel_connector.h"
#include "core/game_config_data.h"
#include "core/state/player_data.h"
#include "shop/activities/activity_cells.h"
#include "shop/activities/activity_panel.h"

namespace {

// Shows the player state as it is when a page is raised.
class UI_WonderfulActivityMonthCardWin final : public ActivityWin {
 public:
  UI_WonderfulActivityMonthCardWin()
      : ActivityWin({ActivityTab::BigCard, ActivityTab::SmallCard, ActivityTab::FirstPay}) {}

 private:
  void OnCreate() override {
    mBtn->onClick.Add(this, [] { UIManager::ShowUIForms(UIFormConst::VIP); });
  }

  void UpdateWin(ActivityTab tab) override {
    const bool firstPay = tab == ActivityTab::FirstPay;
    mCardObj->SetActive(!firstPay);
    mFirstPayObj->SetActive(firstPay);
    firstPay ? SetAwardItems() : SetContent(tab == ActivityTab::BigCard);
  }

  void SetContent(bool big) {
    constexpr int kDaysLeftText = 5484;
    const int days = big ? Player().mBigCardDays : Player().mSmallCardDays;
    const float price = big ? Player().mBigCardPrice : Player().mSmallCardPrice;
    mBKBigCard->SetActive(big);
    mBKSmallCard->SetActive(!big);
    mAbleDaysDesc->SetActive(days > 0);
    mAbleDaysDesc->SetText(fmt::format("{}{}", Global::FindString(kDaysLeftText), days));
    mPrice->SetActive(price > 0);
    mPrice->SetText(Channel().m_currency + ToText(price));
  }

  void SetAwardItems() {
    // Where the first cell stands, by the number of awards.
    constexpr float kStart[] = {0, 207, 140, 57, -10};
    constexpr float kStep = 150;
    const size_t count = GameConfigData::mFirstPayAwardIds.size();
    const float start = count < std::size(kStart) ? kStart[count] : 0;
    for (size_t i = 0; i < mItems.size(); ++i) mItems[i]->node()->SetPosition(start + kStep * i, 0);
    ShowAwards(mItems, GameConfigData::mFirstPayAwardIds, GameConfigData::mFirstPayAwardNums);
  }

  WIDGET(Node, mCardObj);
  WIDGET(Node, mFirstPayObj);
  WIDGET(Node, mBKBigCard);
  WIDGET(Node, mBKSmallCard);
  WIDGET(Text, mAbleDaysDesc);
  WIDGET(Text, mPrice);
  WIDGET(Button, mBtn);
  WIDGETS(UI_WonderfulActivityItemCell, mItems);
};
COMPONENT(UI_WonderfulActivityMonthCardWin);

}  // namespace
