// The bag: four tabs of items, and beside them the selected one with what can be done with it.
#include "core/state/hero_records.h"
#include "core/state/player_data.h"
#include "core/state/refresh_codes.h"
#include "heroes/bag/attribute_columns.h"
#include "net/net_game_manager.h"
#include "ui/cells/bag_cell.h"
#include "ui/dialogs/deal_boxes.h"
#include "ui/form.h"

namespace {

constexpr int kComposeText = 5114;
constexpr int kSellText = 5130;
constexpr int kUseQuestion = 5482;
constexpr int kUseText = 5483;

// The item classes that can be used.
constexpr int kPackClass = 33;
constexpr int kChestClass = 34;

// One tab: the bag it lists, whether the quality toggles are offered, and the text shown when
// nothing is found.
struct BagTab {
  BagItemType bag;
  bool hasFilter;
  int emptyText;
};
// The order must match the tab buttons and the selection icons, as one index serves all three. The
// first entry is the tab that opens.
constexpr BagTab kTabs[] = {{BagItemType::Equip, true, 5055},
                            {BagItemType::Props, false, 5056},
                            {BagItemType::Chip, false, 5057},
                            {BagItemType::Artifact, true, 5058}};

std::string ColouredName(const ItemData& item) { return QualityName(item.Name, item.Quality); }

// The panel beside the grid, without its button.
class BagItemDetails final : public Component {
 public:
  // Equipment and artifacts fill the two attribute columns; other items show one description
  // instead. The panel is reused from item to item, so the visibility of both layouts is set each
  // time.
  void Show(const S_Item& item) {
    const ItemData& row = *item.m_data;
    const EquipData* equipment = item.m_equipData;
    m_ItemIcon->SetItemUI(&row, 0, false);
    mItemName->SetText(ColouredName(row));
    mItemName->SetOutlineColor(Global::GetItemOutlineColorWithQuality(row.Quality));
    mItemType->SetText(equipment ? Global::GetEquipTypeDesc(equipment->Pos) : "");
    mItemAttrDesc->SetActive(equipment != nullptr);
    mItemAttr->SetActive(equipment != nullptr);
    mItemDesc->SetActive(equipment == nullptr);
    if (!equipment) return mItemDesc->SetText(Global::FindString(row.Explain1) + "\r\n");
    // Artifacts have an equipment row too, so only the item's type tells the two apart.
    const bool isArtifact = row.Type == BagItemType::Artifact;
    const AttributeColumns columns = isArtifact ? ArtifactColumns(*equipment) : EquipmentColumns(*equipment);
    mItemAttrDesc->SetText(columns.names);
    mItemAttr->SetText(columns.values);
  }

 private:
  WIDGET(UI_ItemCellWithCamp, m_ItemIcon);
  WIDGET(Text, mItemName);
  WIDGET(Text, mItemType);
  WIDGET(Text, mItemAttrDesc);
  WIDGET(Text, mItemAttr);
  WIDGET(Text, mItemDesc);
};
COMPONENT(BagItemDetails);

// One item is selected whenever the shown bag has any. The replies to its requests refresh it.
class UI_BagPanel final : public UIBaseForm {
  WIDGETS(Button, mTagBtns);
  WIDGETS(Node, mSelectedIcons);
  WIDGET(Node, m_ChipRedPoint);
  WIDGET(Node, m_ItemFilterObj);
  // In the order of the qualities.
  WIDGETS(Toggle, mToggleBtns);
  WIDGET(ListView, m_ItemList);
  WIDGET(Node, m_NoItemTipObj);
  WIDGET(Text, m_NoItemTipDesc);
  WIDGET(BagItemDetails, mItemSelectedObj);
  WIDGET(Button, mItemBtn);

  // Points into kTabs, so comparing addresses is enough to tell whether a tab is already open.
  const BagTab* m_tab = kTabs;
  ItemQualityEnum m_SelectedBagQuality = ItemQualityEnum::None;
  // The table id of the selected item. 0 means that none is chosen yet, and ShowItems then takes
  // the first.
  int mCurItemTabId = 0;
  Ref<UI_BagCellItem> mSelectedCell;
  // What the item button does at present. Offer sets it for each item selected.
  Callback<const S_Item&> m_BtnClickEvent;

  void OnCreate() override {
    for (int i = 0; i < std::ssize(kTabs); ++i) {
      mTagBtns.at(i)->onClick.Add(this, [this, i] {
        // Tapping the open tab does nothing, so its filter and selection are kept.
        if (m_tab != &kTabs[i]) ShowTab(i);
      });
    }
    for (int i = 0; i < std::ssize(mToggleBtns); ++i) {
      // The first toggle stands for the quality with value 1. Switching a toggle off goes back to
      // None.
      const auto quality = static_cast<ItemQualityEnum>(i + 1);
      mToggleBtns[i]->onChange.Add(this, [=, this](bool on) { Filter(on ? quality : ItemQualityEnum::None); });
    }
    mItemBtn->onClick.Add(this, [this] {
      // Looked up by id at the press, since the item may have been used up since it was selected.
      if (const ItemPtr item = Player().GetItem(mCurItemTabId)) m_BtnClickEvent(*item);
    });
  }

  void OnInitedData(const Args&) override { OpenPanel(); }
  void OnReconnect() override { OpenPanel(); }

  void OnRefreshData(const Args& args) override {
    const int code = args.Int(0, 0);
    mCurItemTabId = 0;
    if (code == RefreshBag::kItemSpent || code == RefreshBag::kItemUsed) {
      // The item stays selected while some of it is left in the shown bag. When the last one is
      // gone the id remains 0, and ShowItems falls back to the first item.
      if (Player().GetItemInBag(m_tab->bag, args.Int(1))) mCurItemTabId = args.Int(1);
      ShowItems();
    } else if (args.Empty()) {
      ShowItems();
    }
    ShowChipRedPoint();
  }

  // Opening and reconnecting both start again at the first tab, with no filter and no earlier
  // selection.
  void OpenPanel() {
    ShowTab(0);
    ShowChipRedPoint();
  }

  void ShowChipRedPoint() { m_ChipRedPoint->SetActive(Player().IsChipShowRedPoint()); }

  void ShowTab(int index) {
    m_tab = &kTabs[index];
    for (int i = 0; i < std::ssize(mSelectedIcons); ++i) mSelectedIcons[i]->SetActive(i == index);
    // Done silently, as otherwise each toggle that goes off would call Filter and draw the list
    // again. The one call at the end is enough, and it has to come after m_tab is set.
    for (const Ref<Toggle>& toggle : mToggleBtns) toggle->SetOnSilently(false);
    m_ItemFilterObj->SetActive(m_tab->hasFilter);
    m_NoItemTipDesc->SetTextId(m_tab->emptyText);
    Filter(ItemQualityEnum::None);
  }

  void Filter(ItemQualityEnum quality) {
    m_SelectedBagQuality = quality;
    // The selected item may not be of the new quality, so the choice is dropped before drawing.
    mCurItemTabId = 0;
    ShowItems();
  }

  // The index counts within the filtered list, so the bag and quality used here must be those that
  // ShowItems counted with.
  ItemPtr ItemAt(int index) const {
    return Player().GetItemByBagTypeWithIndex(m_tab->bag, index, m_SelectedBagQuality);
  }

  // The details are drawn here as well as by the selected cell, whose row may be out of sight.
  void ShowItems() {
    const int count = Player().GetItemsCountByBagType(m_tab->bag, m_SelectedBagQuality);
    m_NoItemTipObj->SetActive(count < 1);
    mItemSelectedObj->SetActive(count > 0);
    // Comes before the grid because it sets mCurItemTabId, which FillCell hands to each cell. The
    // first item is fetched only when the count promises one.
    if (count > 0) ClickItem(mCurItemTabId > 0 ? mCurItemTabId : ItemAt(0)->m_tableId);
    m_ItemList->ShowGrid<UI_BagCellItem>(
        this, count, [this](UI_BagCellItem& cell, int index) { FillCell(cell, index); },
        m_tab->bag == BagItemType::Chip ? "BagChipCellItemPrefab" : "BagCellItemPrefab");
  }

  void FillCell(UI_BagCellItem& cell, int index) {
    const ItemPtr item = ItemAt(index);
    // A cell without an item is hidden and keeps no new callbacks.
    cell.SetActive(item != nullptr);
    if (!item) return;
    // Both callbacks are in place before SetItemUI, which receives the selected id and may have to
    // report the selection.
    cell.OnSelectedItem = {this, [this](int id, Ref<Node>) { ClickItem(id); }};
    cell.mSetSelectedItem = {this, &UI_BagPanel::LightCell};
    cell.SetItemUI(item->m_data, item->m_num, true, mCurItemTabId, index);
  }

  void LightCell(Ref<UI_BagCellItem> cell) {
    // The old light goes out before the new one is lit. In the other order, choosing the same cell
    // twice would leave it dark.
    if (mSelectedCell) mSelectedCell->mLight->SetLit(false);
    mSelectedCell = cell;
    cell->mLight->SetLit(true);
  }

  // Makes the item the selected one, draws its details and picks what the button offers. The type
  // is tested before the class, so chips are always composed; packs and chests are used, and the
  // rest is sold. An unknown id changes nothing.
  void ClickItem(int itemId) {
    const ItemPtr item = Player().GetItem(itemId);
    if (!item) return;
    const ItemData& row = *item->m_data;
    mCurItemTabId = itemId;
    mItemSelectedObj->Show(*item);
    if (row.Type == BagItemType::Chip) {
      // With too few chips for even one result the button is hidden.
      Offer(kComposeText, item->ChipMixNum() > 0, &UI_BagPanel::Compose);
    } else if (row.ClassID == kPackClass || row.ClassID == kChestClass) {
      Offer(kUseText, true, &UI_BagPanel::Use);
    } else {
      Offer(kSellText, row.Price > 0, &UI_BagPanel::Sell);
    }
  }

  // Label, visibility and action are set together, so the button cannot keep the action of the
  // item selected before.
  void Offer(int labelId, bool possible, void (UI_BagPanel::*action)(const S_Item&)) {
    mItemBtn->label->SetTextId(labelId);
    mItemBtn->SetActive(possible);
    m_BtnClickEvent = {this, action};
  }

  void Sell(const S_Item& item) { AskHowMany(item, kSellText, GAME_MSG_ID_SELL_ITEM); }

  void Use(const S_Item& item) {
    MsgBox::Ask(kUseQuestion,
                {this, [id = item.m_tableId] {
                   NetGameManager::sendmsg(GAME_MSG_ID_USEITEM, {{"itemId", id}, {"itemNum", int64_t{1}}});
                 }});
  }

  void Compose(const S_Item& chips) {
    // The class of the chips decides whether heroes or artifacts come out, and the two have
    // separate requests.
    const bool makesHeroes = chips.m_data->ClassID == ToInt(ItemClassType::HeroFragment);
    const GAME_MSG_ID request = makesHeroes ? GAME_MSG_ID_FRAGMENTTOHERO : GAME_MSG_ID_COMPOSE_ARTIFACT;
    // Asking how many makes sense only when there is a choice; a single result is requested at
    // once.
    if (chips.ChipMixNum() > 1) return AskHowMany(chips, kComposeText, request);
    Send(request, chips.m_tableId, 1);
  }

  void AskHowMany(const S_Item& item, int labelId, GAME_MSG_ID request) {
    const bool isSell = request == GAME_MSG_ID_SELL_ITEM;
    // Selling and composing share this box, and the two opposite flags tell it which of them it
    // serves.
    ItemDealTips::ShowTip(ColouredName(*item.m_data), Global::GetString(labelId), item.m_tableId, item.m_num,
                          kGoldItemId, isSell, !isSell,
                          {this, [request](int itemId, int64_t count) { Send(request, itemId, count); }});
  }

  // Static, so that the box's callback needs only the request. Selling and both kinds of composing
  // take the same two fields, while using an item has its own.
  static void Send(GAME_MSG_ID request, int itemId, int64_t count) {
    NetGameManager::sendmsg(request, {{"tabId", itemId}, {"num", count}});
  }
};
COMPONENT(UI_BagPanel);

}  // namespace
