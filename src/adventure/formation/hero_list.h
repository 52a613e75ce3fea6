// The strip of heroes that the formation form's slots are filled from.
#pragma once

#include "adventure/formation/formation_panel.h"
#include "ui/cells/hero_cells.h"

enum class HeadMaskState { None, Mask };

// One hero of the strip: masked while it is in the line-up, and grey once it has fallen in the expedition.
class UI_FormationHeroListItem final : public FormationPart {
 public:
  void SetItemUI(const RolePtr& role, FormationWindow window, bool inLineUp);
  bool CanJoin() const { return m_curState == HeadMaskState::None && !mGrayState; }

  // The hero, the row, the window, and whom to tell whether the hero was placed.
  Callback<const SHeadItem&, Ref<Node>, FormationWindow, Callback<bool>> OnSelectedItem;
  WIDGET(UI_HeroHeadGridItem, mHeroHead);

 private:
  void OnCreate() override;
  void SelectedHeadItem();
  void UpdateMask(bool masked);
  void UpdateMaskWithGuid(int64_t guid, FormationWindow window, bool masked);
  void SetImageMat(bool grey);

  WIDGET(Node, mMaskIcon);
  WIDGET(Slider, mHpSlider);
  HeadMaskState m_curState = HeadMaskState::None;
  FormationWindow mWinType = FormationWindow::Battle;
  int64_t mGuid = 0;
  bool mGrayState = false;
};

// The strip: the owned heroes of the chosen camp, highest level first.
class UI_FormationHerolistFliterWin final : public FormationPart {
 public:
  void OpenWin() { mWinObj->SetActive(true); }
  // The hero's head, if its row is in sight.
  Ref<Node> FindGuidTransform(int64_t guid) const;

 private:
  void OnCreate() override;
  void SetScrollViewData(FormationWindow window);

  WIDGET(Node, mWinObj);
  WIDGET(ListView, mHeroList);
  WIDGET(Node, mNoHeroes);
  std::shared_ptr<RoleList> mRoles;
};
