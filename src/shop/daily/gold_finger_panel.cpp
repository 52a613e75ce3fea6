/*
 * Shows the three gold purchases with their price, amount and availability, and the time left
 * until they renew. The panel keeps no copy of that state: it redraws from Player() and the tables
 * whenever it opens or is refreshed. A click only sends a request, and the buttons change with the
 * next redraw. The glows are created once and then paused or resumed on each opening.
 */
#include "core/game_config_data.h"
#include "core/state/player_data.h"
#include "core/state/refresh_codes.h"
#include "core/utility.h"
#include "net/net_game_manager.h"
#include "resources/rows/player_rows.h"
#include "resources/rows/shop_rows.h"
#include "ui/form.h"

namespace {

constexpr int kFreeText = 1040;
// Values of the entries in m_GoldFingerInfo. Only 0 enables a buy, and only 1 counts as used when
// the glows are decided.
constexpr int kAvailable = 0;
constexpr int kUsed = 1;

// One of the three buys. Its node is named after the "type" that the server knows it by.
class GoldItem final : public Component {
 public:
  WIDGET(Text, m_GoldNum);
  WIDGET(Text, m_GetCost);
  WIDGET(Button, m_Button);
  WIDGET(Image, bg);

 private:
  void OnCreate() override {
    m_Button->onClick.Add(this, [this] {
      // The name is parsed at the click, so renaming the node in the template changes which
      // purchase is requested.
      NetGameManager::sendmsg(GAME_MSG_ID_GOLDFINGER, {{"type", ParseInt(node()->Name())}});
    });
  }
};
COMPONENT(GoldItem);

// Sells gold three times between renewals: once for nothing and twice for diamonds.
class GoldFingerPanel final : public UIBaseForm {
  void OnCreate() override {
    m_CloseBtn->onClick.Add(this, &GoldFingerPanel::CloseUI);
    for (const Ref<GoldItem>& buy : m_GoldItemList) {
      // Starts from transparent so that the fade to 1 and back swings over the full range.
      buy->bg->SetAlpha(0);
      m_glows.push_back(
          Tween::Fade(buy->bg, 1, 1).SetEase(Ease::InOutQuad).SetLoops(Tween::kForever, Tween::Loop::Yoyo));
    }
  }

  void OnInitedData(const Args&) override {
    ShowGoldFingerInfo();
    // With three buys, states 1, 1, 1 pause the glows, while 1, 1, 0 keep them playing. An empty
    // list counts as not used up. A refresh need not repeat this, because the background of a used
    // buy is inactive anyway.
    const bool allUsed = std::ranges::count(Player().m_GoldFingerInfo, kUsed) >= std::ssize(m_GoldItemList);
    for (const Tween& glow : m_glows) allUsed ? glow.Pause() : glow.Play();
  }

  void OnRefreshData(const Args&) override { ShowGoldFingerInfo(); }

  void ShowGoldFingerInfo() {
    const std::vector<int>& states = Player().m_GoldFingerInfo;
    // Stops at the shorter of the two lists; buys without a state keep their present look.
    for (size_t i = 0; i < std::min(states.size(), m_GoldItemList.size()); ++i) {
      m_GoldItemList[i]->bg->SetActive(states[i] == kAvailable);
      m_GoldItemList[i]->m_Button->SetInteractable(states[i] == kAvailable);
    }
    // The first buy is free and the other two have configured prices, so the template must supply
    // three items in this order.
    m_GoldItemList.at(0)->m_GetCost->SetTextId(kFreeText);
    m_GoldItemList.at(1)->m_GetCost->SetNumber(GameConfigData::buycost1);
    m_GoldItemList.at(2)->m_GetCost->SetNumber(GameConfigData::buycost2);
    ShowAmounts();
    // Binds the panel to the countdown; its seconds are set under the same key when the info
    // message arrives.
    Player().m_TimerManager.SetTimer(GameConfigData::GoldFingerTimer, this, &GoldFingerPanel::ShowTime);
  }

  void ShowAmounts() {
    const GoldFingerData* level = TableWrapper<GoldFingerData>::GetData(Player().m_level);
    // Without a table row for the level, the amounts already shown stay.
    if (!level) return;
    const VipData* vip = TableWrapper<VipData>::GetData(Player().m_vip);
    const std::array amounts = {level->Num1, level->Num2, level->Num3};
    for (size_t i = 0; i < amounts.size(); ++i) {
      // GoldValue is a bonus on top of the base: 0 leaves 1000 as it is, and 1 makes it 1000 * (1
      // + 1) = 2000. Without a VIP row the base amount stands.
      const int64_t gold = vip ? ClampedCast<int64_t>(amounts[i] * (vip->GoldValue + 1)) : amounts[i];
      m_GoldItemList.at(i)->m_GoldNum->SetText(Global::SetCurrencyShow(gold));
    }
  }

  void ShowTime(int64_t seconds) {
    // A countdown that has run out hides the text instead of showing zero.
    m_goldFingerTime->SetActive(seconds > 0);
    Utility::ShowTimeBySecond(seconds, m_goldFingerTime);
  }

  // Buying gold is a daily task.
  void CloseUI() {
    UIManager::RefreshUIForms(UIFormConst::DailyTaskPanel, {RefreshDailyTask::RefreshAll});
    UIManager::RefreshUIForms(UIFormConst::MainUIPanel, {RefreshMain::DailyTaskRedPoint});
    CloseUIForm();
  }

  WIDGETS(GoldItem, m_GoldItemList);
  WIDGET(Text, m_goldFingerTime);
  WIDGET(Button, m_CloseBtn);
  std::vector<Tween> m_glows;
};
COMPONENT(GoldFingerPanel);

}  // namespace
