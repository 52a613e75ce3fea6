/*
 * Decides how a summon button is paid for, shows that price and turns the same decision into the
 * request's callType. Either page method fixes the table and count first, because the price row
 * depends on both; ShowState then stores the payment state. A press only reads that state, so what
 * is sent matches what was shown, and the button has to be set again when the player's goods
 * change.
 */
#include "heroes/summon/call_button.h"

#include "core/state/player_data.h"
#include "net/net_game_manager.h"
#include "resources/load_manager.h"
#include "resources/rows/shop_rows.h"

COMPONENT(UI_CallBtn);

namespace {

constexpr int kTenFoldText = 5145;
constexpr int kSingleText = 5146;
constexpr Vec3 kLabelBesidePrice{30, 2, 0};
constexpr Vec3 kLabelAlone{0, 2, 0};

// By count, then by table.
constexpr int kPriceRows[2][3] = {{1, 2, 3}, {4, 5, 6}};

// The "callType" of a request; the pairs are by count.
constexpr int kNoCall = -1;
constexpr int kFreeNormalCall = 3;
constexpr int kFreeDiamondCall = 6;
constexpr int kNormalCalls[] = {1, 2};
constexpr int kDiamondCalls[] = {4, 5};
constexpr int kHeroicScrollCalls[] = {7, 8};
constexpr int kFriendshipCalls[] = {9, 10};

}  // namespace

// The friendship table has no free draw and gives false.
bool IsFreeToCall(CallTable table) {
  return (table == CallTable::Normal && Player().mNormalCallState == enumCallHeroState::Free) ||
         (table == CallTable::Diamond && Player().mDiamondCallState == enumCallHeroState::Free);
}

void UI_CallBtn::SetUIFirstPage(CallTable table) {
  mCurType = table;
  m_count = mBtnIdx;
  ShowState(FirstPageState());
}

void UI_CallBtn::SetUISencondPage(CallTable table, CallCount lastCount) {
  mCurType = table;
  // On the diamond table both buttons take the last count, and mBtnIdx picks the payment instead:
  // after a tenfold draw the first asks scrolls for ten and the second diamonds for ten. Elsewhere
  // each button keeps its own count.
  m_count = table == CallTable::Diamond ? lastCount : mBtnIdx;
  if (table == CallTable::Friendship) return ShowState(BtnNeedState::Friend);
  const bool takesDiamonds = table == CallTable::Diamond && mBtnIdx == CallCount::TenFold;
  ShowState(takesDiamonds ? BtnNeedState::Diamond : BtnNeedState::Prop);
}

const ExtractCardData& UI_CallBtn::PriceRow() const {
  // A tenfold draw from the diamond table is [1][1], row 5.
  return TableWrapper<ExtractCardData>::At(kPriceRows[ToInt(m_count)][ToInt(mCurType)]);
}

UI_CallBtn::BtnNeedState UI_CallBtn::FirstPageState() const {
  // Tested before any price, so that a waiting free draw is offered ahead of scrolls or diamonds.
  if (m_count == CallCount::Single && IsFreeToCall(mCurType)) return BtnNeedState::Free;
  if (mCurType == CallTable::Friendship) return BtnNeedState::Friend;
  // Only the diamond table falls back on diamonds. With a price of 10 scrolls and 9 held it shows
  // diamonds, while the normal table goes on showing its scroll price.
  const bool lacksScrolls = Player().GetItemCount(PriceRow().ItemId) < PriceRow().ItemCost;
  return mCurType == CallTable::Diamond && lacksScrolls ? BtnNeedState::Diamond : BtnNeedState::Prop;
}

void UI_CallBtn::ShowState(BtnNeedState state) {
  const bool isFree = state == BtnNeedState::Free;
  mCurBtnState = state;
  mNeedIcon->SetActive(!isFree);
  mNeedNum->SetActive(!isFree);
  mBtnDesc->node()->SetLocalPosition(isFree ? kLabelAlone : kLabelBesidePrice);
  mBtnDesc->SetTextId(isFree ? kFreeSummonText : m_count == CallCount::Single ? kSingleText : kTenFoldText);
  if (state == BtnNeedState::Prop) ShowPrice(PriceRow().ItemId, PriceRow().ItemCost);
  if (state == BtnNeedState::Diamond) ShowPrice(kDiamondItemId, PriceRow().DiamondCost);
  if (state == BtnNeedState::Friend) ShowPrice(kFriendPointItemId, PriceRow().FriendshipCost);
}

void UI_CallBtn::ShowPrice(int itemId, int amount) {
  LoadManager::SetItemIcon(mNeedIcon, itemId);
  mNeedNum->SetNumber(amount);
}

int UI_CallBtn::CallType() const {
  const bool isNormal = mCurType == CallTable::Normal;
  switch (mCurBtnState) {
    case BtnNeedState::Free: return isNormal ? kFreeNormalCall : kFreeDiamondCall;
    // Friendship never gets this state, so a table other than Normal is the diamond one, paid in
    // scrolls.
    case BtnNeedState::Prop: return (isNormal ? kNormalCalls : kHeroicScrollCalls)[ToInt(m_count)];
    case BtnNeedState::Diamond: return kDiamondCalls[ToInt(m_count)];
    case BtnNeedState::Friend: return kFriendshipCalls[ToInt(m_count)];
    default: return kNoCall;
  }
}

void UI_CallBtn::Call() {
  // The result page builds its offer from these two fields. Its second button may stand for
  // another single diamond draw, and recording that button's own index would turn the next offer
  // into a tenfold one.
  if (mIsFront) {
    UI_CallHeroPanel::mInstance->mClickTableType = mCurType;
    UI_CallHeroPanel::mInstance->mClickBtnIndex = mBtnIdx;
  }
  NetGameManager::sendmsg(GAME_MSG_ID_CALLHERO, {{"callType", CallType()}});
}
