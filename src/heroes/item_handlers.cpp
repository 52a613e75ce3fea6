#include "heroes/item_handlers.h"

#include "core/state/player_data.h"
#include "core/state/refresh_codes.h"
#include "net/handlers.h"
#include "ui/msg_box.h"
#include "ui/ui_manager.h"

namespace {

// A box with one item or hero and its count, and no words.
void ShowGain(int id, int count, bool isItem) {
  constexpr int kNoText = 0;
  UIManager::ShowUIForms(UIFormConst::MsgBox,
                         {MsgBox::Kind::Notice, kNoText, MsgBox::Dismiss(), kNoText, id, count, isItem});
}

// The whole bag.
struct AllItems {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    // Read first, so that a malformed list leaves the bag as it was.
    ItemList items;
    for (const JsonData& entry : msg["itemList"]) {
      if (ItemPtr item = PlayerData::CreateItem(entry["tabId"].Int(), entry["num"].Long())) items.push_back(item);
    }
    PlayerData& player = Player();
    player.InitItems();
    for (const ItemPtr& item : items) player.AddItem(item);
    player.SortBagItems();
    player.GetAllEquipMixFromTable();
  }
};

// A stack is gone.
struct DelItem {
  static void Execute(const JsonData& msg) {
    Player().DelItem(msg["tabId"].Int());
    UIManager::RefreshUIForms(UIFormConst::Bag);
  }
};

// The new count of one stack, not an amount to add.
struct AddItem {
  static void Execute(const JsonData& msg) {
    const int tabId = msg["tabId"].Int();
    const int64_t count = msg["num"].Long();
    if (const ItemPtr owned = Player().GetItem(tabId)) {
      owned->m_num = count;
      Player().UpdateItem(owned);
    } else {
      Player().AddItem(tabId, count);
    }
  }
};

// The reply to selling.
struct SellItem {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    UIManager::RefreshUIForms(UIFormConst::Bag, {RefreshBag::kItemSpent, msg["itemId"].Int()});
    ShowGain(kGoldItemId, msg["gold"].Int(), /*isItem=*/true);
  }
};

// The reply to using an item. What it gave arrives in other messages.
struct UseItemCallback {
  static void Execute(const JsonData& msg) {
    if (!Refused(msg)) UIManager::RefreshUIForms(UIFormConst::Bag, {RefreshBag::kItemUsed, msg["itemId"].Int()});
  }
};

// The reply to turning chips into heroes.
struct ChipMixRole {
  static void Execute(const JsonData& msg) {
    constexpr bool kAreHeroes = true;
    if (Refused(msg)) return;
    const std::vector<int> heroes = msg["heroTabId"].List<int>();
    const std::vector<int> counts = msg["heroNum"].List<int>();
    if (heroes.size() == 1) {
      ShowGain(heroes[0], counts.at(0), /*isItem=*/false);
    } else if (heroes.size() > 1) {
      UIManager::ShowUIForms(UIFormConst::CallResWin, {heroes, counts, kAreHeroes});
    }
    UIManager::RefreshUIForms(UIFormConst::Bag, {RefreshBag::kItemSpent, msg["itemId"].Int()});
    UIManager::RefreshUIForms(UIFormConst::MainUIPanel, {RefreshMain::ArtifactNumMore});
  }
};

// The client sends neither of these two requests; the replies are taken so that they are no unknown messages.
struct Item2Role {
  static void Execute(const JsonData& msg) { Refused(msg); }
};

struct BuyBagCell {
  static void Execute(const JsonData&) {}
};

}  // namespace

void AddItemHandlers() {
  AddHandler(GAME_MSG_ID_INIT_ALL_ITEMLIST, AllItems::Execute);
  AddHandler(GAME_MSG_ID_DEL_ITEM, DelItem::Execute);
  AddHandler(GAME_MSG_ID_Add_ONEITEM, AddItem::Execute);
  AddHandler(GAME_MSG_ID_SELL_ITEM, SellItem::Execute);
  AddHandler(GAME_MSG_ID_USEITEM, UseItemCallback::Execute);
  AddHandler(GAME_MSG_ID_FRAGMENTTOHERO, ChipMixRole::Execute);
  AddHandler(GAME_MSG_ID_ITEMTOHERO, Item2Role::Execute);
  AddHandler(GAME_MSG_ID_BUY_BAGCEll, BuyBagCell::Execute);
}
