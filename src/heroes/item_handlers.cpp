#include "heroes/item_handlers.h"

#include "core/state/player_data.h"
#include "core/state/refresh_codes.h"
#include "heroes/artifact_form.h"
#include "heroes/fusion/fusion_form.h"
#include "heroes/refresh_role.h"
#include "heroes/summon/call_receive_win.h"
#include "net/handlers.h"
#include "resources/rows/item_rows.h"
#include "ui/floating_tips.h"
#include "ui/msg_box.h"
#include "ui/ui_manager.h"

namespace {

// A box with one item or hero and its count, and no words.
void ShowGain(int id, int count, bool isItem) {
  constexpr int kNoText = 0;
  UIManager::ShowUIForms(UIFormConst::MsgBox,
                         {MsgBox::Kind::Notice, kNoText, MsgBox::Dismiss(), kNoText, id, count, isItem});
}

// What chips have made: one kind in a box, several in the received-list window.
void ShowMade(const std::vector<int>& ids, const std::vector<int>& counts, bool isRole) {
  if (ids.size() == 1) {
    ShowGain(ids[0], counts.at(0), !isRole);
  } else if (ids.size() > 1) {
    CallReceiveWin::SetUI(ids, counts, isRole);
  }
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
    if (Refused(msg)) return;
    ShowMade(msg["heroTabId"].List<int>(), msg["heroNum"].List<int>(), /*isRole=*/true);
    UIManager::RefreshUIForms(UIFormConst::Bag, {RefreshBag::kItemSpent, msg["itemId"].Int()});
    UIManager::RefreshUIForms(UIFormConst::MainUIPanel, {RefreshMain::ArtifactNumMore});
  }
};

// The reply to turning chips into artifacts.
struct ComposeArtifact {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    ShowMade(msg["itemIdList"].List<int>(), msg["itemNumList"].List<int>(), /*isRole=*/false);
    UIManager::RefreshUIForms(UIFormConst::Bag);
    UIManager::RefreshUIForms(UIFormConst::MainUIPanel, {RefreshMain::ArtifactNumMore});
  }
};

// The reply to feeding an artifact. It may hand back what was not needed; at the last level the form closes.
struct ArtifactLevelUp {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    const int raised = msg["tabId"].Int();
    const EquipData* row = TableWrapper<EquipData>::GetData(raised);
    if (row && TableWrapper<ItemData>::GetData(row->ArtNextId)) {
      UIManager::RefreshUIForms(UIFormConst::Artifact, {UI_HeroArtifactPanel::kShowArtifact, raised});
      if (msg["itemId"].Int() > 0) ShowGain(msg["itemId"].Int(), msg["itemNum"].Int(), /*isItem=*/true);
    } else {
      UIManager::CloseUIForms(UIFormConst::Artifact);
      ShowGain(raised, 1, /*isItem=*/true);
    }
    UIManager::RefreshUIForms(UIFormConst::Role, {RefreshRole::Equipment});
  }
};

// The reply to fusing equipment.
struct ComposeEquip {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return UIManager::RefreshUIForms(UIFormConst::FusionEquip, {RefreshFusion::Refused});
    UIManager::RefreshUIForms(UIFormConst::FusionEquip, {RefreshFusion::Fused, msg["tabId"].Int()});
    GetTips::ShowGetTips(msg["tabId"].Int(), msg["num"].Int());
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
  AddHandler(GAME_MSG_ID_COMPOSE_ARTIFACT, ComposeArtifact::Execute);
  AddHandler(GAME_MSG_ID_ARTIFACT_LEVELUP, ArtifactLevelUp::Execute);
  AddHandler(GAME_MSG_ID_COMPOSE_EQUIP, ComposeEquip::Execute);
  AddHandler(GAME_MSG_ID_ITEMTOHERO, Item2Role::Execute);
  AddHandler(GAME_MSG_ID_BUY_BAGCEll, BuyBagCell::Execute);
}
