/*
 * Runs the summon form: it keeps the energy bar and the diamond count current and steers its pages
 * through events. Each refresh redraws both figures; its first argument, if there is one, then has
 * the tables redrawn, or a draw's heroes stored and the result page opened. OnCreate publishes
 * mInstance, through which the pages and buttons reach the form.
 */
#include "heroes/summon/call_form.h"

#include "core/game_config_data.h"
#include "core/game_manager.h"
#include "core/state/player_data.h"
#include "core/state/refresh_codes.h"
#include "net/net_game_manager.h"
#include "resources/rows/player_rows.h"

COMPONENT(UI_CallHeroPanel);

namespace {

constexpr int kRulesText = 9506;

void ShowRules() { UIManager::ShowUIForms(UIFormConst::HelpPanel, {kRulesText}); }

}  // namespace

void UI_CallHeroPanel::OnCreate() {
  mInstance = this;
  mAddDiamondBtn->SetActive(GameManager::OpenPay());
  mAddDiamondBtn->onClick.Add(this, [] { UIManager::ShowUIForms(UIFormConst::VIP); });
  mCloseBtn->onClick.Add(this, &UI_CallHeroPanel::ClosePanel);
  mRuleBtn->onClick.Add(this, [] { ShowRules(); });
  mGetHeroBtn->onClick.Add(this, &UI_CallHeroPanel::ClickGetHero);
}

void UI_CallHeroPanel::OnInitedData(const Args&) {
  SetSlider();
  SetDiamondNum();
  ShowCallWin();
}

void UI_CallHeroPanel::OnRefreshData(const Args& args) {
  SetSlider();
  SetDiamondNum();
  if (args.Empty()) return;
  if (args.Int(0) == RefreshCall::kTables) {
    OnRefreshWin(CallPage::Select);
  } else if (args.Int(0) == RefreshCall::kDrawn) {
    // Stored before the page turns, because the result page takes its heroes from here.
    mAwarItems = args.List<int>(1);
    ShowCallResultWin();
  }
}

void UI_CallHeroPanel::ShowPage(CallPage page) {
  mCloseBtn->SetActive(page == CallPage::Select);
  OnClickTag(page);
}

void UI_CallHeroPanel::ClosePanel() {
  // Sent first, so that the pages hide and a running reveal stops before the form closes.
  OnCloseWin();
  CloseUIForm();
}

void UI_CallHeroPanel::SetSlider() {
  const float ratio = Ratio(Player().m_heroEnergy, GameConfigData::CallHeroEneryTotal);
  const VipData* vip = TableWrapper<VipData>::GetData(Player().m_vip);
  mSliderNum->SetText(FormatText("{0}/{1}", Player().m_heroEnergy, GameConfigData::CallHeroEneryTotal));
  mSlider->SetValue(ratio);
  // A full bar is not enough: the VIP row must exist and its ExtractCard be above 0. Otherwise the
  // eye stays hidden and ClickGetHero shows the rules.
  m_energyReady = vip && ratio >= 1 && vip->ExtractCard > 0;
  mEyeObj->SetActive(m_energyReady);
  mBling->SetStopBlinking(!m_energyReady);
}

void UI_CallHeroPanel::SetDiamondNum() { mOwnerDiamond->SetNumber(Player().m_diamond); }

void UI_CallHeroPanel::ClickGetHero() {
  if (!m_energyReady) return ShowRules();
  NetGameManager::sendmsg(GAME_MSG_ID_HEROENERGY, JsonData::Object());
}
