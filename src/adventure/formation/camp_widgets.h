// What the formation form shows of camps: the buttons of the filter, and the bonuses of a line-up.
#pragma once

#include <span>

#include "adventure/formation/formation_panel.h"

struct GroupAddData;

// Whether a line-up earns the bonus. `camps` has the camp of each slot, 0 for an empty one.
bool EarnsCampBonus(const GroupAddData& bonus, std::span<const int> camps);
// The tagged list of what the bonus adds.
std::string CampBonusText(const GroupAddData& bonus);

// One camp of the filter panel.
class UI_BattleFormationFilterBtn final : public Component {
 public:
  // The button shows once the panel is higher than `height`.
  void Init(CampTypeEnum camp, float height);
  void InitState();
  void SetBtnState(CampTypeEnum selected) { mLight->SetEnabled(selected == mCurCamp); }
  void RefreshBtn(float panelHeight);

  Callback<CampTypeEnum> RefreshBtnState;

 private:
  WIDGET(Button, CampBtn);
  WIDGET(Image, mLight);
  CampTypeEnum mCurCamp = CampTypeEnum::None;
  float mHeightVal = 0;
};

// The panel of camps that unfolds beside a hero strip (piece FormationFilter).
class FormationFilter final : public Component {
 public:
  // Folds it, with no camp chosen.
  void InitFilterState();
  CampTypeEnum Camp() const { return mCurCamp; }

  Event<> onChange;

 private:
  void OnCreate() override;
  void OnClickFilter();
  void SetFilterHeight(float height);
  void SelectedCampFilterBtn(CampTypeEnum camp);

  WIDGET(Button, m_FilterBtn);
  WIDGETS(UI_BattleFormationFilterBtn, mFilterBtns);
  CampTypeEnum mCurCamp = CampTypeEnum::None;
  Tween m_filterMotion;
  bool mIsExpanding = false;
};

// One bonus: lit while the line-up earns it. A tap explains it.
class UI_FormationAttrAdditiveItem final : public Component {
 public:
  void SetIcon(const GroupAddData& bonus, bool lit);

 private:
  void OnCreate() override { mBtn->onClick.Add(this, &UI_FormationAttrAdditiveItem::ClickBtn); }
  void ClickBtn();

  WIDGET(Button, mBtn);
  WIDGET(Image, mIcon);
  WIDGET(Node, mHalo);
  const GroupAddData* mData = nullptr;
};
