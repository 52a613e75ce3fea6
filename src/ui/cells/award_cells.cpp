/*
 * Fills item cells from the item table and blinks the highlights of material cells. Each cell
 * keeps its item's id for the tap: UI_ItemAwardISItem opens the details itself, while the other
 * two hand the id to OnSelectedItem. UI_MatBlinking stands apart and only moves the alpha of the
 * groups added to it.
 */
#include "ui/cells/award_cells.h"

#include "core/global.h"
#include "core/state/player_data.h"
#include "resources/rows/item_rows.h"
#include "ui/dialogs/details_tips.h"
#include "ui/ui_manager.h"

COMPONENT(UI_ItemAwardISItem);
COMPONENT(UI_AwardItemCell);
COMPONENT(UI_ItemWithMat);
COMPONENT(UI_MatBlinking);

void UI_ItemAwardISItem::OnCreate() { m_SelectedBtn->onClick.Add(this, &UI_ItemAwardISItem::ShowItem); }

void UI_ItemAwardISItem::SetItemUI(bool show, int itemTabId) {
  const ItemData* item = TableWrapper<ItemData>::GetData(itemTabId);
  mChildRoot->SetActive(show && item);
  // Hiding the cell keeps the id of the item it had before.
  if (show) m_itemTabId = itemTabId;
  if (!show || !item) return;
  ItemFace{m_ItemIcon, mIconbK, mFrameBk, m_CampIcon, mChipObj, mHeroStarObj, mItemStarObj, m_HeroStars, m_ItemStars}
      .Show(ItemLook::Of(*item));
}

void UI_ItemAwardISItem::ShowItem() {
  constexpr int kPutOnText = 5001;
  constexpr int64_t kNoHero = 0;
  UIManager::ShowUIForms(UIFormConst::DetailsTips, {DetailsKind::kForHero, m_itemTabId, kNoHero, kPutOnText, Action()});
}

void UI_AwardItemCell::OnCreate() { m_SelectedBtn->onClick.Add(this, &UI_AwardItemCell::SelectedItem); }

void UI_AwardItemCell::SetItemUI(int itemTabId, int64_t count) {
  m_itemTabId = itemTabId;
  const ItemData* item = TableWrapper<ItemData>::GetData(itemTabId);
  m_SelectedBtn->SetActive(item != nullptr);
  if (!item) return;
  ItemFace{m_ItemIcon, mBK, mFrame, m_CampIcon, mChipObj, mHeroStarObj, mItemStarObj, m_HeroStars, m_ItemStars}.Show(
      ItemLook::Of(*item));
  m_ItemNum->SetNumber(count);
}

void UI_ItemWithMat::OnCreate() { m_SelectedBtn->onClick.Add(this, &UI_ItemWithMat::SelectedItem); }

ItemFace UI_ItemWithMat::Face() const {
  return {m_ItemIcon,    m_ItemBackdrop, m_ItemBackdropRim, m_CampIcon, mChipObj,
          mHeroStarRoot, mItemStarRoot,  m_HeroStars,       m_ItemStars};
}

// Without a row the cell is hidden and its id is 0, so no id of an earlier item is left behind.
void UI_ItemWithMat::Draw(const ItemData* item) {
  mChild->SetActive(item != nullptr);
  m_itemTabId = item ? item->ID : 0;
  if (item) Face().Show(ItemLook::Of(*item));
}

void UI_ItemWithMat::SetItemUI(int itemTabId, int64_t needNum, bool isMat) {
  Draw(TableWrapper<ItemData>::GetData(itemTabId));
  // Stays false for an item that is not a material, however many the player has. With 3 of 5 it is
  // false too, and the count is marked as short.
  mIsMore = isMat && Player().GetOwnedCount(itemTabId) >= needNum;
  const std::string need = Global::SetCurrencyShow(needNum);
  m_NeedNum->SetText(isMat && !mIsMore ? ShortageText(need) : need);
}

// Sets neither the count nor mIsMore; both keep what SetItemUI last gave them.
void UI_ItemWithMat::SetTurnItemUI(const ItemData* item, int /*owned*/, bool /*showNum*/, bool grey) {
  Draw(item);
  Face().SetGrey(grey);
}

void UI_MatBlinking::AddList(Ref<CanvasGroup> group) {
  if (std::find(canvasGroup.begin(), canvasGroup.end(), group) == canvasGroup.end()) canvasGroup.push_back(group);
}

void UI_MatBlinking::PopList(Ref<CanvasGroup> group) {
  group->alpha = 0;
  std::erase(canvasGroup, group);
}

void UI_MatBlinking::Update() {
  constexpr float kCloseEnough = 0.01f;
  // Refs that have become empty go first, because the loop below writes through each one.
  std::erase_if(canvasGroup, [](const Ref<CanvasGroup>& group) { return !group; });
  if (canvasGroup.empty()) return;
  // Moves a share of the remaining way: at speed 5 and a frame of 0.02 s that is a tenth, so 0
  // becomes 0.1 and then 0.19. The cap of 1 keeps a long frame from overshooting.
  mCurVal = glm::mix(mCurVal, mInitVal, std::min(mAlphaSpeed * Clock::Delta(), 1.0f));
  // The steps shrink and may never quite arrive, so being within 0.01 counts. The target then
  // flips from 1 to 0 or back.
  if (std::abs(mCurVal - mInitVal) < kCloseEnough) mInitVal = 1 - mInitVal;
  for (const Ref<CanvasGroup>& group : canvasGroup) group->alpha = mCurVal;
}
