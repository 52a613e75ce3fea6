// The cells that the activity pages are made of.
#pragma once

#include <span>

#include "ui/cells/award_cells.h"
#include "ui/cells/hero_cells.h"

// An award with its count in short form (layout ActivityAward). A tap opens its details.
class UI_WonderfulActivityItemCell final : public Component {
 public:
  // An id that the item table lacks hides the cell, until SetShowState.
  void SetItemUI(int itemTabId, int64_t count, bool mask);
  void SetShowState(bool show) { SetActive(show); }

 private:
  void OnCreate() override;

  WIDGET(Button, m_SelectedBtn);
  WIDGET(Image, m_ItemIcon);
  WIDGET(Image, m_CampIcon);
  WIDGET(Image, m_QualityBk);
  WIDGET(Image, m_Framebk);
  WIDGET(Text, m_ItemNum);
  WIDGET(Node, mChipObj);
  WIDGET(Node, mHeroStarObj);
  WIDGET(Node, mItemStarObj);
  WIDGET(Node, mMaskObj);
  WIDGETS(Image, m_ItemStars);
  WIDGETS(Image, m_HeroStars);
  int m_itemTabId = 0;
};

// Fills the cells from the first on and hides the spare ones.
void ShowAwards(const std::vector<Ref<UI_WonderfulActivityItemCell>>& cells, std::span<const int> ids,
                std::span<const int> counts, bool mask = false);

// One cost of an exchange: an item or a number of heroes (layout ActivityMat).
class UI_ActivityMatItem final : public Component {
 public:
  void ShowItem(int itemId, int needed);
  // A hero id below 1 asks for any hero of the star, camp and career.
  void ShowHeroHead(int heroTabId, int needed, int camp, int career, int star);
  void Hide();
  bool mIsHero() const { return m_isHero; }
  // Whether the cost is met. A hidden cell asks for nothing.
  bool mMatMore() const;

  WIDGET(UI_HeroHeadWithMat, mHero);

 private:
  WIDGET(UI_ItemWithMat, mItem);
  bool m_isHero = false;
};

// A piece of equipment that an exchange takes or gives (layout ActivityEquip). An empty cell can still be tapped.
class UI_WonderfulActivityEquipItem final : public Component {
 public:
  // What is not equipment leaves the cell empty.
  void SetItemUI(int itemTabId, int64_t needNum, bool showCamp);
  void HideItem();

  // The item, or 0, and whether it is a material.
  Callback<int, bool> OnSelectedItem;

 private:
  void OnCreate() override;

  WIDGETS(Button, m_SelectedBtn);
  WIDGET(Image, m_ItemIcon);
  WIDGET(Image, m_ItemBackdrop);
  WIDGET(Image, m_ItemBackdropRim);
  WIDGET(Text, m_NeedNum);
  WIDGET(Image, mCampIcon);
  WIDGET(Node, mItemStarObj);
  WIDGETS(Image, m_ItemStars);
  WIDGET(Node, mChild);
  // A material shows how many the player owns.
  PROPERTY(bool, mIsMat, false);
  int m_itemTabId = 0;
};
