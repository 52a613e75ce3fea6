// The portraits that stand for a hero in formations, rewards, requirements and the profile. The cell of lists that
// heroes are picked from is in role_head_item.h.
#pragma once

#include "core/state/hero_records.h"
#include "ui/cells/cell_parts.h"

class UI_MatBlinking;

// Whether it is a hero of the catalogue that the player has never owned.
bool IsNeverOwned(const S_Role& role);

// A hero with level, camp and stars; dark when never owned (layout HeroHead).
class UI_HeroHeadGridItem : public Component {
 public:
  virtual void SetItemUI(const RolePtr& role);
  // Does nothing without a row, and leaves mItemInfo as it is.
  void SetItemUI(const HeroData* hero, int level);
  // Takes the pictures of another head. Without a role the level and the stars stay.
  void SetRoleUI(const RolePtr& role, std::shared_ptr<Sprite> frame, std::shared_ptr<Sprite> camp,
                 std::shared_ptr<Sprite> head);
  void SetStars(int starGrade) { ShowHeroStars(m_YellowStars, starGrade); }
  void HideYellowStars() { SetStars(0); }
  void SetHide(bool show) { m_SelectedBtn->SetActive(show); }
  void SelectedItem() { OnSelectedItem(m_itemInfo); }
  const RolePtr& mItemInfo() const { return m_itemInfo; }
  // Binds the main widgets by their names, for a cell that was not made from a layout.
  void FindData();

  Callback<RolePtr> OnSelectedItem;
  bool mIsMirror = false;
  WIDGET(Button, m_SelectedBtn);
  WIDGET(Image, m_HeroIcon);
  WIDGET(Image, m_HeroCampIcon);
  WIDGET(Image, m_Mask);
  WIDGET(Image, m_FrameBK);
  WIDGET(Text, m_HeroLevel);
  WIDGETS(Image, m_YellowStars);

 protected:
  // An override must call it.
  void OnCreate() override;

  RolePtr m_itemInfo;
};

// One row of a list of such heads.
class UI_ItemLine final : public Component {
 public:
  WIDGETS(UI_HeroHeadGridItem, heroGrid);
};

// The heroes that an exchange takes: grey and blinking until enough are chosen (layout HeroHeadWithMat).
class UI_HeroHeadWithMat final : public Component {
 public:
  // An id below 1 asks for any hero of the star, camp and career; else those three are the hero's own.
  void SetItemData(int heroTabId, int needed, int camp, int career, int star);
  // Redraws after a change of mSelectedHeroes.
  void SetSelctedNum();
  void InitHeroMat() { mSelectedHeroes.clear(); }
  void ShowWin() { mChildWin->SetActive(true); }
  void HideWin() { mChildWin->SetActive(false); }
  void ShowBling();
  void HideBling();
  void SetImageState(bool less);
  void SelectedItem() { OnSelectedHero(this); }

  Callback<Ref<UI_HeroHeadWithMat>> OnSelectedHero;
  int mHeroTabId = 0;
  int mStarNum = 0;
  int mCampType = 0;
  int mCarrerType = 0;
  int mNeedNum = 0;
  bool _isLess = false;
  GuidList mSelectedHeroes;

 private:
  void OnCreate() override;
  // The nearest one above the cell; the form's layout must have it.
  Ref<UI_MatBlinking> mBlinkControl() const;

  WIDGET(Node, mChildWin);
  WIDGET(Image, mHeadIcon);
  WIDGET(Image, mFrameBk);
  OPTIONAL_WIDGET(Image, mBK);
  WIDGET(Image, mCamp);
  WIDGET(Image, mCarrer);
  OPTIONAL_WIDGET(Image, mCarrerBK);
  WIDGET(Text, mNum);
  WIDGET(Button, m_SelectedBtn);
  WIDGET(Node, mCarrerObj);
  WIDGET(CanvasGroup, mbling);
  WIDGETS(Image, m_Stars);
};

// A head that the player may take as their picture, with a red point while it is new (layout HeroTeamHead).
class UI_HeroTeamHeadItem final : public Component {
 public:
  void Init(int heroTabId);
  void ClickHero() { OnSelectedHeroObj(m_CurretnHeadid, node()); }

  Callback<int, Ref<Node>> OnSelectedHeroObj;
  int m_CurretnHeadid = 0;
  // Its node is inactive until the form marks the head.
  WIDGET(Image, m_Select);
  WIDGET(Image, m_RedPoint);

 private:
  void OnCreate() override;

  WIDGET(Button, m_SelectedBtn);
  WIDGET(Image, m_HeroHead);
  WIDGET(Image, m_HeadFrame);
  WIDGET(Image, m_CampType);
};

// One row of a list of such heads.
class UI_HeroTeamHeadBase final : public Component {
 public:
  void Init(int heroTabId);

  WIDGETS(UI_HeroTeamHeadItem, m_ArrayGrid);
};
