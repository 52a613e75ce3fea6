/*
 * Draws the award, cost and equipment cells of the activity pages, looking items up in the tables
 * by id. The award and equipment cells keep the id they show, and their tap handlers read it at
 * the moment of the tap. The cost cell switches between an item view and a hero view and remembers
 * which one is in use, so that mMatMore asks the right one whether the cost is met.
 */
#include "shop/activities/activity_cells.h"

#include "core/global.h"
#include "core/state/player_data.h"
#include "resources/load_manager.h"
#include "resources/rows/item_rows.h"

COMPONENT(UI_WonderfulActivityItemCell);
COMPONENT(UI_ActivityMatItem);
COMPONENT(UI_WonderfulActivityEquipItem);

void UI_WonderfulActivityItemCell::OnCreate() {
  m_SelectedBtn->onClick.Add(this, [this] { ShowItemDetails(m_itemTabId); });
}

void UI_WonderfulActivityItemCell::SetItemUI(int itemTabId, int64_t count, bool mask) {
  m_itemTabId = itemTabId;
  const ItemData* item = TableWrapper<ItemData>::GetData(itemTabId);
  if (!item) return SetShowState(false);
  ItemFace{m_ItemIcon,   m_QualityBk,  m_Framebk,   m_CampIcon, mChipObj,
           mHeroStarObj, mItemStarObj, m_HeroStars, m_ItemStars}
      .Show(ItemLook::Of(*item));
  m_ItemNum->SetText(Global::SetCurrencyShow(count));
  mMaskObj->SetActive(mask);
}

void ShowAwards(const std::vector<Ref<UI_WonderfulActivityItemCell>>& cells, std::span<const int> ids,
                std::span<const int> counts, bool mask) {
  // The shorter list decides. Three ids with two counts fill two cells and hide the rest; awards
  // beyond the last cell are not shown.
  const size_t awards = std::min(ids.size(), counts.size());
  for (size_t i = 0; i < cells.size(); ++i) {
    // Shown before it is filled, because SetItemUI hides the cell again for an unknown id. The
    // other way round, that cell would reappear with its old picture.
    cells[i]->SetShowState(i < awards);
    if (i < awards) cells[i]->SetItemUI(ids[i], counts[i], mask);
  }
}

void UI_ActivityMatItem::ShowItem(int itemId, int needed) {
  m_isHero = false;
  SetActive(true);
  mHero->HideWin();
  mItem->SetItemUI(itemId, needed, true);
}

void UI_ActivityMatItem::ShowHeroHead(int heroTabId, int needed, int camp, int career, int star) {
  m_isHero = true;
  SetActive(true);
  mItem->HideItem();
  mHero->SetItemData(heroTabId, needed, camp, career, star);
}

void UI_ActivityMatItem::Hide() {
  // Reset so that a hidden cell does not still report a hero cost through mIsHero.
  m_isHero = false;
  SetActive(false);
}

bool UI_ActivityMatItem::mMatMore() const {
  if (!node()->IsActive()) return true;
  return m_isHero ? !mHero->_isLess : mItem->mIsMore;
}

void UI_WonderfulActivityEquipItem::OnCreate() {
  for (const Ref<Button>& button : m_SelectedBtn) {
    // Connected once, since the handler reads the present id and mIsMat when tapped. After
    // HideItem it passes 0.
    button->onClick.Add(this, [this] { OnSelectedItem(m_itemTabId, mIsMat); });
  }
}

void UI_WonderfulActivityEquipItem::SetItemUI(int itemTabId, int64_t needNum, bool showCamp) {
  const ItemData* item = TableWrapper<ItemData>::GetData(itemTabId);
  const EquipData* equipment = TableWrapper<EquipData>::GetData(itemTabId);
  if (!item || !equipment) return HideItem();
  m_itemTabId = itemTabId;
  mChild->SetActive(true);
  mItemStarObj->SetActive(item->StarNum > 0);
  ShowFirst(m_ItemStars, item->StarNum);
  ShowCareer(mCampIcon, showCamp && !mIsMat ? equipment->Job : 0);
  LoadManager::SetImageSprite(m_ItemIcon, item->Icon);
  LoadManager::SetItemQuality(m_ItemBackdrop, m_ItemBackdropRim, item->Quality);
  // Only a material goes on to the owned share. Needing 3, an owner of 1 gets "1/3" passed through
  // ShortageText, and an owner of 3 gets a plain "3/3".
  if (!mIsMat) return m_NeedNum->SetNumber(needNum);
  const int64_t owned = Player().GetOwnedCount(itemTabId);
  const std::string share = fmt::format("{}/{}", owned, needNum);
  m_NeedNum->SetText(owned < needNum ? ShortageText(share) : share);
}

void UI_WonderfulActivityEquipItem::HideItem() {
  m_itemTabId = 0;
  mChild->SetActive(false);
}
