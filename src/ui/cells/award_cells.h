// Item cells that are filled by item id: rewards and required materials. Each has a layout of its own name without the
// "UI_". An id that the item table lacks shows nothing.
#pragma once

#include "ui/cells/cell_parts.h"

// A possible reward, without a count. A tap opens its details.
class UI_ItemAwardISItem : public Component {
 public:
  void SetItemUI(bool show, int itemTabId);
  void ShowItem();

  int m_itemTabId = 0;

 protected:
  void OnCreate() override;

 private:
  WIDGET(Button, m_SelectedBtn);
  WIDGET(Image, m_ItemIcon);
  WIDGET(Image, m_CampIcon);
  WIDGET(Image, mFrameBk);
  WIDGET(Image, mIconbK);
  WIDGET(Node, mChipObj);
  WIDGET(Node, mHeroStarObj);
  WIDGET(Node, mItemStarObj);
  WIDGETS(Image, m_ItemStars);
  WIDGETS(Image, m_HeroStars);
  WIDGET(Node, mChildRoot);
};

// A reward with its count written out in full.
class UI_AwardItemCell : public Component {
 public:
  void SetItemUI(int itemTabId, int64_t count);
  void SetShowState(bool show) { SetActive(show); }
  void SelectedItem() { OnSelectedItem(m_itemTabId); }

  Callback<int> OnSelectedItem;
  int m_itemTabId = 0;

 protected:
  void OnCreate() override;

 private:
  WIDGET(Button, m_SelectedBtn);
  WIDGET(Image, m_ItemIcon);
  WIDGET(Image, m_CampIcon);
  WIDGET(Image, mBK);
  WIDGET(Image, mFrame);
  WIDGET(Text, m_ItemNum);
  WIDGET(Node, mChipObj);
  WIDGET(Node, mHeroStarObj);
  WIDGET(Node, mItemStarObj);
  WIDGETS(Image, m_ItemStars);
  WIDGETS(Image, m_HeroStars);
};

// An item with the count that an exchange takes or gives. As a material, the count is red while the player has less.
class UI_ItemWithMat : public Component {
 public:
  void SetItemUI(int itemTabId, int64_t needNum, bool isMat);
  void SetTurnItemUI(const ItemData* item, int owned, bool showNum, bool grey);
  void HideItem() { mChild->SetActive(false); }
  void SelectedItem() { OnSelectedItem(m_itemTabId); }

  Callback<int> OnSelectedItem;
  int m_itemTabId = 0;
  // It is a material, and the player has enough of it.
  bool mIsMore = false;

 protected:
  void OnCreate() override;

 private:
  ItemFace Face() const;
  void Draw(const ItemData* item);

  WIDGET(Button, m_SelectedBtn);
  WIDGET(Image, m_ItemIcon);
  WIDGET(Image, m_ItemBackdrop);
  WIDGET(Image, m_ItemBackdropRim);
  WIDGET(Text, m_NeedNum);
  WIDGET(Image, m_CampIcon);
  WIDGETS(Image, m_ItemStars);
  WIDGETS(Image, m_HeroStars);
  WIDGET(Node, mChipObj);
  WIDGET(Node, mChild);
  WIDGET(Node, mHeroStarRoot);
  WIDGET(Node, mItemStarRoot);
};

// Blinks the highlights of a form's material cells, all in step.
class UI_MatBlinking final : public Component {
 public:
  void AddList(Ref<CanvasGroup> group);
  // Leaves the group transparent, whether it was blinking or not.
  void PopList(Ref<CanvasGroup> group);

 private:
  void Update() override;

  // The alpha being approached, and how fast.
  PROPERTY(float, mInitVal, 1);
  PROPERTY(float, mAlphaSpeed, 5);
  float mCurVal = 0;
  std::vector<Ref<CanvasGroup>> canvasGroup;
};
