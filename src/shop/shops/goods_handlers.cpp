/*
 * Takes the server's replies about goods and keeps the one held list in the player data up to
 * date. A full list replaces the held one, a purchase counts up a single slot of it, and a change
 * of the market's time rewrites one field. The forms take no goods from a message: they get a
 * refresh code and read the held list themselves. So each handler writes the list first and calls
 * RefreshShopForm after it, which also picks the form by the kind stored there.
 */
#include "shop/shops/goods_handlers.h"

#include "core/game_config_data.h"
#include "core/object_pool.h"
#include "core/state/player_data.h"
#include "core/state/shop_records.h"
#include "net/handlers.h"
#include "shop/item_notice.h"

namespace {

// Tells the form that shows the held list, if its kind has one.
void RefreshShopForm(RefreshMarketplace code) {
  switch (static_cast<ShopType>(Player().m_ShopListInfo->m_shopType)) {
    case ShopType::Market: return UIManager::RefreshUIForms(UIFormConst::MarketplacePanel, {code});
    case ShopType::Hero:
    case ShopType::Wheel:
    case ShopType::Expedition:
    case ShopType::Guild:
    case ShopType::Activity: return UIManager::RefreshUIForms(UIFormConst::HeroShopPanel, {code});
    // The kind is a number taken from a message as it came, so one that matches no case ends here
    // and no form is told.
    default: return;
  }
}

// Keeps the order of the message: a slot's place here is the index that ShopBuy gets back and that
// the cells are named after.
RecordList<SellList> ReadSlots(const JsonData& entries) {
  RecordList<SellList> slots;
  for (const JsonData& entry : entries) {
    *slots.emplace_back(NewRecord<SellList>()) = {entry["tabId"].Int(), entry["sellOut"].Int(),
                                                  entry["starttime"].Long()};
  }
  return slots;
}

struct ShopInfo {
  static void Execute(const JsonData& msg) {
    ShopListInfo& list = *Player().m_ShopListInfo;
    list.m_code = msg["code"].Int();
    // A failed request leaves the earlier goods as they were, with just the code changed, and no
    // form is told.
    if (list.m_code != 0) return;
    // Replaces the whole record, so a member not named here, such as m_code, goes back to its
    // default.
    list = {.m_shopType = msg["shopType"].Int(),
            .m_refTime = msg["refTime"].Long(),
            .m_refCostId = msg["refCostId"].Int(),
            .m_refCostNum = msg["refCostNum"].Int(),
            .m_SellList = ReadSlots(msg["sellList"])};
    Player().m_TimerManager.SetTimer(GameConfigData::MarketplaceRefreshTimer, list.m_refTime);
    RefreshShopForm(RefreshMarketplace::RefreshUI);
  }
};

struct ShopBuy {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    const int itemId = msg["itemId"].Int();
    const int itemNum = msg["itemNum"].Int();
    const int index = msg["index"].Int();
    const int tabId = msg["tabId"].Int();
    const RecordList<SellList>& slots = Player().m_ShopListInfo->m_SellList;
    // The index alone is not enough: the list may have been replaced since the purchase was sent,
    // and then another slot stands at that place. The key has to match as well, or nothing is
    // counted.
    if (index >= 0 && index < std::ssize(slots) && slots[index]->m_tabId == tabId) {
      // One message counts as one purchase, whatever itemNum says: 2 becomes 3. The sum is made in
      // double, since adding 1 to the largest int would overflow.
      slots[index]->m_sellOut = TruncateToInt(slots[index]->m_sellOut + 1.0);
    }
    // Reached even when no slot matched, so the form and the notice still follow the purchase.
    RefreshShopForm(RefreshMarketplace::BuyRefresh);
    ShowBoughtItem(itemId, itemNum);
  }
};

// The new goods come in a message of their own.
struct ShopRefresh {
  // The result is dropped, as there is nothing further to do for either answer.
  static void Execute(const JsonData& msg) { Refused(msg); }
};

// Changes whether the market's refresh is paid for. The running countdown is left alone.
struct RefreshTime {
  static void Execute(const JsonData& msg) {
    constexpr int kMarketAction = 42;
    const int action = msg["actionType"].Int();
    const int seconds = msg["secTime"].Int();
    ShopListInfo& list = *Player().m_ShopListInfo;
    // The held list may belong to another shop by now, and its time must not be overwritten with
    // the market's.
    if (action != kMarketAction || list.m_shopType != ShopType::Market) return;
    list.m_refTime = seconds;
    RefreshShopForm(RefreshMarketplace::RefreshTime);
  }
};

}  // namespace

void AddGoodsHandlers() {
  AddHandler(GAME_MSG_ID_SHOPINFO, ShopInfo::Execute);
  AddHandler(GAME_MSG_ID_SHOPBUY, ShopBuy::Execute);
  AddHandler(GAME_MSG_ID_SHOPREFRESH, ShopRefresh::Execute);
  AddHandler(GAME_MSG_ID_REFRESHTIME, RefreshTime::Execute);
}
