// The item cell of the bag and of the quantity boxes (layout BagCellItem), and its selection light.
#pragma once

#include "ui/cells/item_cell.h"

// Two rings that take turns to swell and fade around the selected cell (layout SelectedEffect).
class UI_BagSelectedEffect final : public Component {
 public:
  // Shows the light and starts the pulse anew, or stops and hides it.
  void SetLit(bool lit);

 private:
  void OnCreate() override;
  Tween Ring(Ref<Image> light, float scale);

  WIDGET(Image, mLight);
  WIDGET(Image, mLight2);
  // Seconds that a ring lasts, until the second one starts, and that the first one rests.
  PROPERTY(float, mDelayTime1, 2);
  PROPERTY(float, mDelayTime3, 1);
  PROPERTY(float, mDelayTime4, 1);
  Tween mySequence;
  Tween mySequence2;
};

// A chip shows a bar of owned against needed pieces, below the square, in place of its count.
class UI_BagCellItem : public UI_ItemCell {
 public:
  void SetItemUI(const ItemData* item, int64_t owned, bool showNum) override;
  // Also selects the cell when it shows `selectedId`; while that is 0, the cell at index 0 is selected.
  void SetItemUI(const ItemData* item, int64_t owned, bool showNum, int selectedId, int index);
  void SelectedItem() override;

  // Called after OnSelectedItem.
  Callback<Ref<UI_BagCellItem>> mSetSelectedItem;
  WIDGET(Slider, m_SliderUI);
  WIDGET(Text, m_SliderNum);
  OPTIONAL_WIDGET(UI_BagSelectedEffect, mLight);
};
