/*
 * Draws an item square and reports taps on it. A fill stores the item's id, hides the square when
 * there is no row, and otherwise passes an ItemLook to ItemFace and sets the count. Subclasses
 * extend that fill or replace it with loose values. A tap goes through the virtual SelectedItem,
 * so an override is reached from the same button.
 */
#include "ui/cells/item_cell.h"

#include "core/global.h"

COMPONENT(UI_ItemCell);
COMPONENT(UI_ItemCellUnserval);
COMPONENT(UI_ItemCellWithCamp);
COMPONENT(UI_CrystalItemCell);
COMPONENT(UI_HeroEquipmentsFliterBase);

void UI_ItemCell::OnCreate() { m_SelectedBtn->onClick.Add(this, &UI_ItemCell::SelectedItem); }

ItemFace UI_ItemCell::Face() const {
  // The order must match the fields of ItemFace. The star lists are held by reference, so the
  // result must not outlive the cell.
  return {m_ItemIcon,    m_ItemBackdrop, m_ItemBackdropRim, m_CampIcon, mChipObj,
          mHeroStarRoot, mItemStarRoot,  m_HeroStars,       m_ItemStars};
}

void UI_ItemCell::ShowItem(int itemId, int64_t count) {
  const ItemData* item = TableWrapper<ItemData>::GetData(itemId);
  SetActive(item != nullptr);
  SetItemUI(item, count, true);
  // A handler set beforehand wins. The id is read at the tap, so a cell filled again opens its
  // current item.
  if (!OnSelectedItem) OnSelectedItem = {this, [this] { ShowItemDetails(m_itemTabId); }};
}

void UI_ItemCell::SetItemUI(const ItemData* item, int64_t owned, bool showNum) {
  Draw(item, owned, showNum);
  SetCarrer(m_itemTabId);
}

void UI_ItemCell::SetTurnItemUI(const ItemData* item, int64_t owned, bool showNum, bool grey) {
  // Goes past SetItemUI, so what an override adds there does not happen.
  Draw(item, owned, showNum);
  SetGrey(grey);
}

void UI_ItemCell::Draw(const ItemData* item, int64_t owned, bool showNum) {
  m_itemTabId = item ? item->ID : 0;
  m_SelectedBtn->SetActive(item != nullptr);
  if (!item) return;
  const ItemLook look = ItemLook::Of(*item);
  Face().Show(look);
  m_OwnItemNum->SetText(Global::SetCurrencyShow(owned));
  // Two switches work together: a count of 5 with showNum false shows for a chip and stays hidden
  // for other items, and a count of 0 is hidden in any case.
  m_OwnItemNum->SetEnabled(showNum || look.isChip);
  m_OwnItemNum->SetActive(owned > 0);
}

void UI_ItemCell::SelectedItem() { OnSelectedItem(m_itemTabId, m_GridBackdrop); }

void UI_ItemCell::SetGrey(bool grey) { Face().SetGrey(grey); }

void UI_ItemCell::SetCarrer(int itemId) {
  const EquipData* equipment = TableWrapper<EquipData>::GetData(itemId);
  const int career = equipment ? equipment->Job : 0;
  if (mEquipCarrerBk) mEquipCarrerBk->SetEnabled(career > 0);
  ShowCareer(mEquipCarrerType, career);
}

void UI_ItemCell::FindData() {
  const Ref<Node> face = node()->FindDescendant("ItemBackground");
  m_SelectedBtn = face->Get<Button>();
  m_ItemBackdrop = face->GetInChildren<Image>();
  m_GridBackdrop = face->Find("ItemFramework");
  m_ItemBackdropRim = m_GridBackdrop->Get<Image>();
  m_ItemIcon = face->Find("HeadIcon")->Get<Image>();
  m_OwnItemNum = face->FindDescendant("ItemNum")->Get<Text>();
  mItemStarRoot = face->FindDescendant("ItemStars");
  mHeroStarRoot = face->FindDescendant("QualityStars");
  // The lists are gathered below the two roots, so these must be bound first.
  m_ItemStars = mItemStarRoot->GetAllInChildren<Image>();
  m_HeroStars = mHeroStarRoot->GetAllInChildren<Image>();
}

void UI_ItemCellUnserval::SetItemUI(bool isChip, bool showOwnerNum, bool showRoleLevel, int itemTabId, int starNum,
                                    int64_t count, int quality, const std::string& iconPath, int roleLv,
                                    bool isHeroFragment, int itemGroup) {
  mSelectedItemTabId = itemTabId;
  mItemRemainNum = count;
  // IsEmpty may have switched the icon off.
  m_ItemIcon->SetEnabled(true);
  Face().Show({iconPath, quality, starNum, itemGroup, isChip, isHeroFragment});
  if (mRoleLevelDesc) {
    mRoleLevelDesc->SetEnabled(isChip && showRoleLevel);
    mRoleLevelDesc->SetNumber(roleLv);
  }
  m_OwnItemNum->SetEnabled(showOwnerNum);
  m_OwnItemNum->SetNumber(count);
}

void UI_ItemCellUnserval::IsEmpty() {
  m_ItemIcon->SetEnabled(false);
  mChipObj->SetActive(false);
  mHeroStarRoot->SetActive(false);
  mItemStarRoot->SetActive(false);
  if (mRoleLevelDesc) mRoleLevelDesc->SetEnabled(false);
  m_OwnItemNum->SetEnabled(false);
}

void UI_ItemCellUnserval::SelectedItem() { OnSelectedItemFunc(mSelectedItemTabId, mItemRemainNum, m_GridBackdrop); }

void UI_ItemCellWithCamp::SetItemUI(const ItemData* item, int64_t owned, bool showNum) {
  UI_ItemCell::SetItemUI(item, owned, showNum);
  if (!item) return;
  const ItemLook look = ItemLook::Of(*item);
  const bool heroChip = look.isChip && look.isHeroChip;
  m_ChipSignObj->SetActive(heroChip);
  if (heroChip) ShowCamp(m_ChipCampType, look.camp);
  // Replaces the base's rule, so showNum has no effect here.
  m_OwnItemNum->SetEnabled(owned > 0);
}

void UI_CrystalItemCell::SetCrystal(const GemStoneData* crystal, int count, bool showNum) {
  // There is no item row to pass to SetItemUI, so the cell's parts are set directly; the stored id
  // makes a tap report the crystal.
  mItemCell->m_itemTabId = crystal ? crystal->ID : 0;
  mItemCell->m_SelectedBtn->SetActive(crystal != nullptr);
  if (!crystal) return;
  mItemCell->Face().Show(ItemLook::Of(*crystal));
  mItemCell->m_OwnItemNum->SetNumber(count);
  mItemCell->m_OwnItemNum->SetActive(showNum && count > 0);
}
