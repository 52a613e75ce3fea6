/*
 * Keeps the player's sign-in, gold purchase and timed gift records in step with the server. The
 * info messages overwrite the record in Player(), restart its countdown and then refresh the
 * forms, which read the record from there instead of from the refresh arguments. The replies to
 * claims and purchases change no record: they stop at a refusal, and otherwise refresh and
 * announce the gain. AddDailyHandlers is the only way in from outside.
 */
#include "shop/daily/daily_handlers.h"

#include "core/game_config_data.h"
#include "core/state/player_data.h"
#include "core/state/refresh_codes.h"
#include "core/state/shop_records.h"
#include "net/handlers.h"
#include "shop/item_notice.h"

namespace {

void RefreshCity(RefreshMain code) { UIManager::RefreshUIForms(UIFormConst::MainUIPanel, {code}); }

void ShowGain(const JsonData& reply) { GetTips::ShowGetTips(reply["itemId"].Int(), reply["itemNum"].Int()); }

struct SignInfo {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    const JsonData info = msg["signInInfo"];
    *Player().mCurSignInfo = {info["signInPos"].Int(), info["signInStatus"].Int()};
    Player().m_TimerManager.SetTimer(GameConfigData::LoginAwardTime, info["timeSec"].Long());
    RefreshCity(RefreshMain::WonderfulActivityRedPoint);
    UIManager::RefreshUIForms(UIFormConst::Activity, {RefreshSignIn::kState});
  }
};

struct SignReceiveAward {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    // The stored sign-in record still holds the old state here; SignInfo is what overwrites it.
    UIManager::RefreshUIForms(UIFormConst::Activity, {RefreshSignIn::kClaimed});
    ShowGain(msg);
  }
};

struct GoldFinger {
  static void Execute(const JsonData& msg) {
    // The notice box takes an item id, so gold is shown as the item with id 1.
    constexpr int kGold = 1;
    if (Refused(msg)) return;
    UIManager::RefreshUIForms(UIFormConst::GoldFingerPanel);
    ShowBoughtItem(kGold, msg["gold"].Int());
  }
};

struct GoldFingerInfo {
  static void Execute(const JsonData& msg) {
    // The refresh code of both the activities form and the crystal form.
    constexpr int kGoldPurchases = 9;
    Player().m_TimerManager.SetTimer(GameConfigData::GoldFingerTimer, msg["goldFingerTime"].Long());
    // Replaces the whole list. The gold panel matches its entries to its buys by position, so
    // their order matters.
    Player().m_GoldFingerInfo = msg["goldFingerInfo"].List<int>();
    RefreshCity(RefreshMain::GoldRedPoint);
    UIManager::RefreshUIForms(UIFormConst::Bag, {RefreshBag::kGoldPurchases});
    UIManager::RefreshUIForms(UIFormConst::Activity, {kGoldPurchases});
    UIManager::RefreshUIForms(UIFormConst::Crystal, {kGoldPurchases});
  }
};

// The countdown only shows the wait: the gift becomes claimable when it is pushed again.
struct TimeGiftInfo {
  static void Execute(const JsonData& msg) {
    const JsonData info = msg["timeGifeInfo"];
    ItemGifeInfo& gift = *Player().m_ItemGifeInfo;
    // Assigns through the reference, so the player's existing record changes in place. The timer
    // below reads the stored field and must therefore come after this.
    gift = {info["timeGiftId"].Int(), info["timeGiftTime"].Int(), info["itemId"].Int(), info["itemNum"].Int()};
    Player().m_TimerManager.SetTimer(GameConfigData::GiftTime, gift.m_timeGiftTime);
    RefreshCity(RefreshMain::RefreshTimeGift);
  }
};

struct GetTimeGift {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    ShowGain(msg);
    RefreshCity(RefreshMain::RefreshTimeGift);
  }
};

}  // namespace

// The handlers are local to this translation unit, so a new one has no effect until it is bound to
// its message id here.
void AddDailyHandlers() {
  AddHandler(GAME_MSG_ID_SIGNINFO, SignInfo::Execute);
  AddHandler(GAME_MSG_ID_RECEIVELOGINAWARD, SignReceiveAward::Execute);
  AddHandler(GAME_MSG_ID_GOLDFINGER, GoldFinger::Execute);
  AddHandler(GAME_MSG_ID_GOLDFINGERINFO, GoldFingerInfo::Execute);
  AddHandler(GAME_MSG_ID_TIMEGIFTINFO, TimeGiftInfo::Execute);
  AddHandler(GAME_MSG_ID_GETTIMEGIFT, GetTimeGift::Execute);
}
