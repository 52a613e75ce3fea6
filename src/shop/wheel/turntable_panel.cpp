/*
 * Runs the form with the common and the advanced wheel: spinning, showing what was won, renewing
 * the slots, reading the records and buying coins. Buttons mostly just send a message with the
 * current wheel; the answers are stored in the player data, and a refresh code tells the form
 * which part to draw. A spin ends differently: the pointer calls ShowAwardItemInfo when it stops.
 * The chosen wheel and spin count live in m_Currenttype and m_Currentcount, which have to be set
 * before anything that sends or draws by them.
 */
#include "shop/wheel/turntable_panel.h"

#include "core/game_config_data.h"
#include "core/state/player_data.h"
#include "core/utility.h"
#include "net/net_game_manager.h"
#include "resources/load_manager.h"
#include "resources/rows/shop_rows.h"
#include "shop/wheel/wheel_handlers.h"
#include "ui/dialogs/deal_boxes.h"
#include "ui/input_helpers.h"

COMPONENT(UI_TurntablePanel);

namespace {

constexpr int kDiamond = 2;
constexpr int kCommonCoin = 4;
constexpr int kAdvancedCoin = 5;
constexpr int kCommonTenPrice = 8;

constexpr int kNotEnoughDiamondsText = 52;
constexpr int kLockedText = 1084;
constexpr int kOneSpinText = 1139;
constexpr int kTenSpinsText = 1140;
constexpr int kWonText = 1141;
constexpr int kBuyCoinsText = 1145;
constexpr int kBuyText = 5156;
constexpr int kHelpText = 9515;

// For masks that stay up until a finished tween hides them.
constexpr float kUntilHidden = std::numeric_limits<float>::max();

// Whether the player has this VIP level, or the player level that stands in for it. If not, a tip has said so.
bool RequireRank(int vip) {
  // Either rank is enough on its own, and an equal level counts.
  if (Player().m_vip >= vip || Player().m_level >= GameConfigData::diallv) return true;
  TopTips::ShowTopTips(Global::GetString(kLockedText, GameConfigData::diallv, vip));
  return false;
}

// Draws a won slot, and lights it when it can be won only once.
void ShowPrize(int slotId, UI_ItemCell& cell, UI_CallResLight& light) {
  // A slot id without a table row draws the cell with no item and a count of 0, and leaves the
  // light off.
  const TurntableData* prize = TableWrapper<TurntableData>::GetData(slotId);
  cell.SetItemUI(prize ? TableWrapper<ItemData>::GetData(prize->ItemId) : nullptr, prize ? prize->Num : 0, true);
  light.SetShow(prize && prize->BuyNumber == 1);
}

std::string RecordLine(const RecordInfo& record) {
  const ItemData* item = TableWrapper<ItemData>::GetData(record.itemId);
  // An item without a table row yields an empty string, so its record takes up no line.
  if (!item) return {};
  // A count such as x5 is added from two pieces up, and not for item ids below that of the
  // diamond.
  const bool counted = record.itemId >= kDiamond && record.itemNum > 1;
  return fmt::format("{}   {}   {}{}\n\n", EscapeTags(record.name), Global::GetString(kWonText),
                     QualityName(item->Name, item->Quality), counted ? "x" + ToText(record.itemNum) : "");
}

// Goes down in a second and back up in another, without end. It is made paused, and SelectWheel
// lets it run while the advanced wheel is shown.
Tween Bobbing(Ref<Node> gem) {
  constexpr int kAxisY = 1;
  constexpr float kLowest = -127;
  return Tween::MoveAxis(gem, kAxisY, kLowest, 1)
      .SetEase(Ease::InOutQuad)
      .SetLoops(Tween::kForever, Tween::Loop::Yoyo)
      .Keep()
      .Pause();
}

}  // namespace

void UI_TurntablePanel::OnCreate() {
  // The first panel made keeps this place; a later one does not take it over.
  if (!mInstance) mInstance = this;
  BindButtons();
  // Covers the cells of the slots and those of the awards alike, so a tap on any of them opens the
  // details.
  for (const Ref<UI_ItemCell>& cell : node()->GetAllInChildren<UI_ItemCell>()) {
    cell->OnSelectedItem = {this, [](int itemId, Ref<Node>) { ShowItemDetails(itemId); }};
  }
  // Both pointers report to the same function. Just the shown wheel's pointer may be active, so
  // one spin leads to one award.
  m_ptzhizhenObj->onStopped = m_gjzhizhenObj->onStopped = {this, &UI_TurntablePanel::ShowAwardItemInfo};
  m_gemTweens = {Bobbing(m_gem1), Bobbing(m_gem2)};
}

void UI_TurntablePanel::BindButtons() {
  m_OneBtn->onClick.Add(this, [this] { SpinClick(1); });
  m_TenBtn->onClick.Add(this, [this] { SpinClick(kTenSpins); });
  m_RecordBtn->onClick.Add(this, [this] {
    NetGameManager::sendmsg(GAME_MSG_ID_TURNTABLERECORDALL, {{"type", m_Currenttype}});
  });
  m_RecordCloseBtn->onClick.Add(this, [this] { m_RecordObj->SetActive(false); });
  m_AwardOkBtn->onClick.Add(this, &UI_TurntablePanel::AwardOkClick);
  m_AwardCountBtn->onClick.Add(this, [this] {
    // The award cells must be cleared before the next spin, as RevealTen grows them from nothing.
    // The message then repeats the last wheel and count.
    AwardOkClick();
    if (!UI_TurnControl::IsMove) SendTurnTableMsg();
  });
  m_commonBtn->onClick.Add(this, [this] { SelectWheel(Wheel::Common); });
  m_advancedBtn->onClick.Add(this, [this] {
    if (RequireRank(GameConfigData::dialvip2)) SelectWheel(Wheel::Advanced);
  });
  m_HelpBtn->onClick.Add(this, [] { UIManager::ShowUIForms(UIFormConst::HelpPanel, {kHelpText}); });
  m_AddBtn->onClick.Add(this, &UI_TurntablePanel::AddBtnClick);
  m_RefreshBtn->onClick.Add(this, &UI_TurntablePanel::RefreshBtnClick);
  m_ShopBtn->onClick.Add(this, [] {
    // Has to be stored before the form opens, because the shop form takes its kind from here.
    Player().m_CurrentShopType = ShopType::Wheel;
    UIManager::ShowUIForms(UIFormConst::HeroShopPanel);
  });
  m_CloseBtn->onClick.Add(this, &UI_TurntablePanel::CloseUI);
}

void UI_TurntablePanel::OnInitedData(const Args&) {
  // A spin that was answered after the form had closed has left its award up.
  AwardOkClick();
  SelectWheel(Wheel::Common);
}

void UI_TurntablePanel::OnRefreshData(const Args& args) {
  if (args.Empty()) return;
  switch (args.Enum<RefreshTurntable>(0)) {
    case RefreshTurntable::RefreshTurn: return PlayRenewal();
    case RefreshTurntable::TurntableRecord: return ShowTurntableRecordInfo();
    case RefreshTurntable::ShowTurntableInfo: return ShowTurntableInfo();
    case RefreshTurntable::CostIconNum: return ShowCostIconNum();
  }
}

void UI_TurntablePanel::CloseUI() {
  m_Currenttype = Wheel::Common;
  ShowWheelKind();
  // Hides the slots, so the next opening does not show those of the wheel left behind. ShowSlots
  // brings them back when the new ones have come.
  m_TurnItemObj->SetActive(false);
  CloseUIForm();
}

int UI_TurntablePanel::CoinId() const { return IsCommon() ? kCommonCoin : kAdvancedCoin; }

// One spin costs one coin. Ten cost 8 on the common wheel and the full 10 on the advanced one.
int UI_TurntablePanel::SpinPrice(int count) const { return count == kTenSpins && IsCommon() ? kCommonTenPrice : count; }

int UI_TurntablePanel::RenewalPrice() const {
  return IsCommon() ? GameConfigData::dialcost1 : GameConfigData::dialcost2;
}

Ref<UISound> UI_TurntablePanel::SoundOf(int count) const {
  // Each button carries its own sound player, and a count other than 1 uses that of the ten-spin
  // button.
  return (count == 1 ? m_OneBtn : m_TenBtn)->node()->Get<UISound>();
}

void UI_TurntablePanel::PlaySpinSound(int count) { SoundOf(count)->PlaySound(kSpinClip); }

void UI_TurntablePanel::SelectWheel(Wheel wheel) {
  // Set first: the message sent below carries this wheel, and the look depends on it.
  m_Currenttype = wheel;
  // The button of the wheel already shown is hidden, which leaves the one that leads to the other.
  m_commonBtn->SetActive(!IsCommon());
  m_advancedBtn->SetActive(IsCommon());
  Pointer()->Reset();
  SendMsg();
  for (const Tween& bobbing : m_gemTweens) IsCommon() ? bobbing.Pause() : bobbing.Restart();
}

void UI_TurntablePanel::SendMsg() { NetGameManager::sendmsg(GAME_MSG_ID_TURNTABLEINFO, {{"type", m_Currenttype}}); }

void UI_TurntablePanel::ShowTurntableInfo() {
  constexpr float kLabelBesidePrice = 28;
  const std::optional<TurnInfo>& info = Player().mTurntableinfo->turnInfoList;
  // Until the server has described the wheel there is nothing to draw.
  if (!info) return;
  ShowSlots(*info);
  for (const Ref<Image>& icon : {m_CostIcon, m_OneCostIcon, m_TenCostIcon}) LoadManager::SetItemIcon(icon, CoinId());
  m_OneCostNum->SetNumber(SpinPrice(1));
  m_TenCostNum->SetNumber(SpinPrice(kTenSpins));
  ShowWheelKind();

  // At 0 the next renewal costs diamonds, and RefreshBtnClick tests the same number. The label
  // then moves aside to make room for the price; otherwise it sits in the middle.
  const bool paid = info->refresh == 0;
  m_RefreshCostIcon->SetActive(paid);
  m_RefreshBtnText->SetPosition(paid ? kLabelBesidePrice : 0, m_RefreshBtnText->Position().y);
  m_RefreshCostNum->SetNumber(RenewalPrice());
  ShowCostIconNum();
  Player().m_TimerManager.SetTimer(GameConfigData::TurnRefreshTime, this,
                                   [this](int64_t seconds) { Utility::ShowTimeBySecond(seconds, m_RefreshTime); });
}

void UI_TurntablePanel::ShowSlots(const TurnInfo& info) {
  m_TurnItemObj->SetActive(true);
  // Stops at the shorter of the two lists, so a reply with more or fewer slots than the form has
  // cells stays within both.
  for (int i = 0; i < std::min(std::ssize(info.tableIdList), std::ssize(itemList)); ++i) {
    const TurntableData* slot = TableWrapper<TurntableData>::GetData(info.tableIdList[i]);
    const ItemData* item = slot ? TableWrapper<ItemData>::GetData(slot->ItemId) : nullptr;
    // Positions count from 1, so the entry at index 0 must have Position 1. An entry that is out
    // of place or has no item leaves its cell as it was.
    if (!item || slot->Position != i + 1) continue;
    // A slot is used up once it was won as often as its row allows: 1 of 1 is, 1 of 3 is not. A
    // slot without a count is taken as still to be won.
    const bool usedUp = i < std::ssize(info.countList) && info.countList[i] >= slot->BuyNumber;
    itemList[i]->SetTurnItemUI(item, slot->Num, true, usedUp);
  }
}

void UI_TurntablePanel::ShowWheelKind() {
  constexpr float kCountBesidePlus = -4;
  constexpr float kCountAlone = 12;
  for (const Ref<Node>& part : {m_commonBg, m_commonBgObj, m_AddBtn->node(), m_HelpBtn->node(), m_ShopBtn->node()}) {
    part->SetActive(IsCommon());
  }
  m_advancedBg->SetActive(!IsCommon());
  m_advancedBgObj->SetActive(!IsCommon());
  // The plus button is shown with the common wheel alone, so the count moves over when it goes.
  m_CostNum->node()->SetPosition(IsCommon() ? kCountBesidePlus : kCountAlone, 0);
}

void UI_TurntablePanel::ShowCostIconNum() { m_CostNum->SetNumber(Player().GetItemCount(CoinId())); }

void UI_TurntablePanel::ShowTurntableRecordInfo() {
  m_RecordObj->SetActive(true);
  const TurnTableRecordAllInfo& records = *Player().mTurnTableRecordAllInfo;
  // The wheel may have been switched between the request and the reply. Records of the other wheel
  // are not shown under this one.
  if (records.type != ToInt(m_Currenttype)) return;
  std::string text;
  for (const RecordInfo& record : records.recordInfoList) text += RecordLine(record);
  m_Record->SetText(text);
}

void UI_TurntablePanel::SpinClick(int count) {
  SoundOf(count)->PlaySound(kPressClip);
  // The rank is asked for ten spins only, and the common wheel has a lower-named setting of its
  // own for it.
  if (count == kTenSpins && !RequireRank(IsCommon() ? GameConfigData::dialvip : GameConfigData::dialvip2)) return;
  // A press during a spin is ignored, so m_Currentcount still fits the spin that is running.
  if (UI_TurnControl::IsMove) return;
  m_Currentcount = count;
  SendTurnTableMsg();
}

void UI_TurntablePanel::SendTurnTableMsg() {
  NetGameManager::sendmsg(GAME_MSG_ID_TURNTABLE, {{"type", m_Currenttype}, {"count", m_Currentcount}});
}

void UI_TurntablePanel::ShowAwardItemInfo() {
  const TurnTableAwakeInfo& spin = *Player().mTurnTableAwakeInfo;
  // Asks for the wheel again, since the win may have used up a slot.
  SendMsg();
  m_GetAwardObj->SetActive(true);
  // The text and the price belong to the button that spins again, so they follow the player's
  // choice. What was won follows the count in the reply.
  m_BtnCount->SetTextId(m_Currentcount == 1 ? kOneSpinText : kTenSpinsText);
  m_CountCost->SetNumber(SpinPrice(m_Currentcount));
  LoadManager::SetItemIcon(m_CountCostIcon, CoinId());
  SoundOf(spin.count)->PlaySound(kAwardClip);
  m_CenterItem->SetActive(spin.count == 1);
  m_AwardGrid->SetActive(spin.count != 1);
  if (spin.count == 1) return ShowPrize(spin.itemId.at(0), *m_CenterItem, *mOneLight);
  RevealTen(spin.itemId);
  // Ten prizes have no single slot to rest on, so the pointer goes back to the top. This fits Aim,
  // which does not count it as resting in the middle of a slot after ten. After one spin it stays
  // where it stopped.
  Pointer()->Reset();
}

// The cells grow one after another at 0.1 seconds each, so ten take a second. Input stays masked
// until the last one is done. AwardOkClick must have shrunk them to 0 before, or there would be
// nothing to see growing.
void UI_TurntablePanel::RevealTen(const std::vector<int>& prizes) {
  constexpr float kSecondsEach = 0.1f;
  const Tween reveal = Tween::Sequence(this).OnComplete(this, &EventMask::Hide);
  EventMask::Show(kUntilHidden);
  for (size_t i = 0; i < std::min(prizes.size(), m_AwardItemList.size()); ++i) {
    ShowPrize(prizes[i], *m_AwardItemList[i], *mTenLight.at(i));
    reveal.Append(Tween::Scale(m_AwardItemList[i]->node(), Vec3(1), kSecondsEach).SetEase(Ease::OutCirc));
  }
}

// Besides hiding the award it restores the state a new one starts from: lights off and the ten
// cells at scale 0. That is why opening the form and spinning again call it too.
void UI_TurntablePanel::AwardOkClick() {
  mOneLight->SetShow(false);
  for (const Ref<UI_CallResLight>& light : mTenLight) light->SetShow(false);
  for (const Ref<UI_ItemCell>& cell : m_AwardItemList) cell->node()->SetScale(0);
  m_GetAwardObj->SetActive(false);
}

void UI_TurntablePanel::RefreshBtnClick() {
  const std::optional<TurnInfo>& info = Player().mTurntableinfo->turnInfoList;
  if (!info) return;
  // Diamonds matter only when the renewal is paid for, and having exactly the price is enough.
  if (info->refresh == 0 && Player().m_diamond < RenewalPrice()) return TopTips::ShowTopTips(kNotEnoughDiamondsText);
  NetGameManager::sendmsg(GAME_MSG_ID_TURNTABLEREFRESH, {{"type", m_Currenttype}});
}

// The slots shrink away and grow back; the new ones arrive meanwhile.
void UI_TurntablePanel::PlayRenewal() {
  constexpr float kSeconds = 0.5f;
  constexpr float kSlotScale = 0.8f;
  const Tween renewal = Tween::Sequence(this).OnComplete(this, &EventMask::Hide);
  EventMask::Show(kUntilHidden);
  // Insert places each tween at a fixed time, so all cells move together: down to 0 in the first
  // half second, up to 0.8 in the next. Append would run them one after another.
  for (const Ref<UI_ItemCell>& cell : itemList) {
    renewal.Insert(0, Tween::Scale(cell->node(), Vec3(0), kSeconds).SetEase(Ease::OutCirc));
    renewal.Insert(kSeconds, Tween::Scale(cell->node(), Vec3(kSlotScale), kSeconds).SetEase(Ease::OutCirc));
  }
}

void UI_TurntablePanel::AddBtnClick() {
  constexpr int kShowTotal = 1;
  const int price = GameConfigData::dialbuy1;
  const int diamonds = Player().m_diamond;
  // The box is closed before the request goes out. The wheel is fixed to the common one, as the
  // button that leads here is shown for that wheel alone.
  const auto sendBuyMsg = [](int count) {
    UIManager::CloseUIForms(UIFormConst::ItemDealNoItem);
    NetGameManager::sendmsg(GAME_MSG_ID_TURNTABLEBUYCOIN, {{"type", Wheel::Common}, {"count", count}});
  };
  // The most that can be bought is what the diamonds cover: 250 at a price of 20 give 12. A price
  // of 0 gives 0 instead of a division by zero.
  ItemDealNoItem::SetDealTip(Global::GetString(kBuyCoinsText), Global::GetString(kBuyText), 0, price, kDiamond,
                             price > 0 ? diamonds / price : 0, diamonds, kShowTotal, {this, sendBuyMsg});
}
