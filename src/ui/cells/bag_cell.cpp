/*
 * Draws a bag cell on top of the plain item cell, with a progress bar for chips and a pulsing
 * light for the selection. A fill draws the item first and then settles the selection, since that
 * compares the id just drawn.
 */
#include "ui/cells/bag_cell.h"

#include "core/global.h"

COMPONENT(UI_BagSelectedEffect);
COMPONENT(UI_BagCellItem);

void UI_BagSelectedEffect::OnCreate() {
  constexpr float kFirstRingScale = 1.2f;
  constexpr float kSecondRingScale = 1.25f;
  mySequence2 = Ring(mLight2, kSecondRingScale);
  // With the default times a round lasts 2 + 1 = 3 seconds, and the callback restarts the second
  // ring 1 second into it.
  mySequence =
      Ring(mLight, kFirstRingScale).AppendInterval(mDelayTime4).InsertCallback(mDelayTime3, {this, [this] {
                                                                                               mySequence2.Restart();
                                                                                             }});
}

Tween UI_BagSelectedEffect::Ring(Ref<Image> light, float scale) {
  return Tween::Sequence(this)
      .Append(Tween::Fade(Ref<Graphic>(light), 0, mDelayTime1))
      .Join(Tween::Scale(light->node(), Vec3(scale), mDelayTime1))
      .SetLoops(Tween::kForever)
      .Pause();
}

void UI_BagSelectedEffect::SetLit(bool lit) {
  SetActive(lit);
  // The second ring runs on its own sequence, so it is stopped in both cases and waits for the
  // first one's callback.
  mySequence2.Pause();
  if (lit) {
    mySequence.Restart();
  } else {
    mySequence.Pause();
  }
}

void UI_BagCellItem::SetItemUI(const ItemData* item, int64_t owned, bool showNum) {
  UI_ItemCell::SetItemUI(item, owned, showNum);
  const bool isChip = item && item->Type == BagItemType::Chip;
  m_SliderUI->SetActive(isChip);
  if (!isChip) return;
  // Must follow the base call, which shows the count again whenever owned is above 0.
  m_OwnItemNum->SetActive(false);
  m_SliderNum->SetText(FormatText("{0}/{1}", Global::SetCurrencyShow(owned), item->Number));
  m_SliderUI->SetValue(Ratio(owned, item->Number));
}

void UI_BagCellItem::SetItemUI(const ItemData* item, int64_t owned, bool showNum, int selectedId, int index) {
  SetItemUI(item, owned, showNum);
  // With selectedId 7 a cell that shows item 7 matches at any index, and the cell at index 0 has
  // no privilege.
  const bool selected = item && (selectedId == 0 ? index == 0 : selectedId == m_itemTabId);
  if (selected) SelectedItem();
  if (mLight) mLight->SetLit(selected);
}

void UI_BagCellItem::SelectedItem() {
  UI_ItemCell::SelectedItem();
  mSetSelectedItem(this);
}
