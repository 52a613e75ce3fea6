// The square that shows one item, and its kinds. Each class has a layout of its own name without the "UI_"; a subclass
// elsewhere uses <Use template="ItemCell" component="Subclass"/>. A cell that is given no row shows nothing.
#pragma once

#include "resources/rows/item_rows.h"
#include "ui/cells/cell_parts.h"

// An item with the count that the player owns or gets.
class UI_ItemCell : public Component {
 public:
  // The usual way to fill a cell: the count shows when it is above 0, an unknown id takes the cell out of its row, and
  // a tap opens the item's details unless OnSelectedItem is set.
  void ShowItem(int itemId, int64_t count = 0);

  virtual void SetItemUI(const ItemData* item, int64_t owned, bool showNum);
  virtual void SelectedItem();
  // Without the career mark, and grey for what is used up.
  virtual void SetTurnItemUI(const ItemData* item, int64_t owned, bool showNum, bool grey);
  void SetGrey(bool grey);
  void SetCarrer(int itemId);
  void SetItemStarState(int stars) { ShowFirst(m_ItemStars, stars); }
  // Binds the main widgets by their names, for a cell that was not made from a layout.
  void FindData();

  // The item's id and the frame, as an anchor.
  Callback<int, Ref<Node>> OnSelectedItem;
  int m_itemTabId = 0;

  WIDGET(Button, m_SelectedBtn);
  WIDGET(Node, m_GridBackdrop);
  WIDGET(Image, m_ItemIcon);
  WIDGET(Image, m_ItemBackdrop);
  WIDGET(Image, m_ItemBackdropRim);
  WIDGET(Text, m_OwnItemNum);
  WIDGET(Image, m_CampIcon);
  WIDGETS(Image, m_ItemStars);
  WIDGETS(Image, m_HeroStars);
  WIDGET(Node, mChipObj);
  WIDGET(Node, mHeroStarRoot);
  WIDGET(Node, mItemStarRoot);
  OPTIONAL_WIDGET(Image, mEquipCarrerType);
  OPTIONAL_WIDGET(Image, mEquipCarrerBk);

 protected:
  // An override must call it.
  void OnCreate() override;
  ItemFace Face() const;

 private:
  friend class UI_CrystalItemCell;

  void Draw(const ItemData* item, int64_t owned, bool showNum);
};

// Filled from loose values, so that it can also stand for a hero.
class UI_ItemCellUnserval : public UI_ItemCell {
 public:
  using UI_ItemCell::SetItemUI;
  void SetItemUI(bool isChip, bool showOwnerNum, bool showRoleLevel, int itemTabId, int starNum, int64_t count,
                 int quality, const std::string& iconPath, int roleLv, bool isHeroFragment, int itemGroup);
  // Leaves only the frame.
  void IsEmpty();
  void SelectedItem() override;

  // The item's id, its count and the frame. It takes the place of OnSelectedItem.
  Callback<int, int64_t, Ref<Node>> OnSelectedItemFunc;
  int mSelectedItemTabId = 0;
  int64_t mItemRemainNum = 0;
  OPTIONAL_WIDGET(Text, mRoleLevelDesc);
};

// Shows any count above 0, asked for or not.
class UI_ItemCellWithCamp : public UI_ItemCell {
 public:
  void SetItemUI(const ItemData* item, int64_t owned, bool showNum) override;

  WIDGET(Node, m_ChipSignObj);
  WIDGET(Image, m_ChipCampType);
};

// A crystal, drawn on an item cell.
class UI_CrystalItemCell final : public Component {
 public:
  void SetCrystal(const GemStoneData* crystal, int count, bool showNum);
  void SetItemStarState(int stars) { mItemCell->SetItemStarState(stars); }

  WIDGET(UI_ItemCellWithCamp, mItemCell);
};

// One row of a list of item cells.
class UI_HeroEquipmentsFliterBase final : public Component {
 public:
  WIDGETS(UI_ItemCell, mGridArray);
};
