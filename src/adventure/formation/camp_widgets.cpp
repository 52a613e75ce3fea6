/*
 * Draws the folding camp filter and the camp bonuses of a line-up. A tap on a camp button goes up
 * to the filter, which stores the choice, updates the lights and raises onChange for its owner to
 * read Camp(). The panel's height drives which buttons show, both while it unfolds and while it
 * folds. Bonuses are judged by a free function, so the window can use the same test for lighting
 * and for scrolling.
 */
#include "adventure/formation/camp_widgets.h"

#include "resources/load_manager.h"
#include "resources/rows/hero_rows.h"
#include "ui/cells/cell_parts.h"
#include "ui/dialogs/info_tips.h"

COMPONENT(UI_BattleFormationFilterBtn);
COMPONENT(FormationFilter);
COMPONENT(UI_FormationAttrAdditiveItem);

namespace {

constexpr Vec2 kClosedFilter{145, 100};
constexpr float kOpenFilterHeight = 930;
// Button i shows above 200 + 130 * i: the first above 200, the second above 330. The closed height
// of 100 is below them all.
constexpr float kFirstCampHeight = 200;
constexpr float kCampSpacing = 130;
constexpr float kFilterSeconds = 0.25f;

}  // namespace

// The counts must match exactly, with Group[0] holding the number for camp 1. A Group of {3, 3} is
// earned by camps {1, 1, 1, 2, 2, 2} but not by {1, 1, 1, 1, 2, 2}. One empty slot rules out every
// bonus.
bool EarnsCampBonus(const GroupAddData& bonus, std::span<const int> camps) {
  if (std::ranges::count(camps, 0) > 0) return false;
  for (int i = 0; i < std::ssize(bonus.Group); ++i) {
    if (std::ranges::count(camps, i + 1) != bonus.Group[i]) return false;
  }
  return true;
}

std::string CampBonusText(const GroupAddData& bonus) {
  std::string text = Global::GetString(bonus.Dec2) + "\r\n";
  for (const GroupAddData::AttrInfo& gain : bonus.Add) {
    const std::string name = gain.AttrType > 0 ? Global::FindString(gain.AttrType) : "";
    // AttrVal is a fraction, so 0.1 is shown as 10%. Gains without a known name are left out.
    if (!name.empty()) text += FormatText("<color=#FFE700FF>{0}: </color>{1}%\r\n\n", name, ToText(gain.AttrVal * 100));
  }
  return text;
}

void UI_BattleFormationFilterBtn::Init(CampTypeEnum camp, float height) {
  // Here mCurCamp is the button's own fixed camp; in FormationFilter the same name holds the
  // current choice.
  mCurCamp = camp;
  mHeightVal = height;
  CampBtn->onClick.Set(this, [this] { RefreshBtnState(mCurCamp); });
}

void UI_BattleFormationFilterBtn::InitState() {
  CampBtn->SetActive(false);
  mLight->SetEnabled(false);
}

void UI_BattleFormationFilterBtn::RefreshBtn(float panelHeight) { CampBtn->SetActive(mHeightVal < panelHeight); }

void FormationFilter::OnCreate() {
  m_FilterBtn->onClick.Add(this, &FormationFilter::OnClickFilter);
  for (int i = 0; i < std::ssize(mFilterBtns); ++i) {
    mFilterBtns[i]->Init(static_cast<CampTypeEnum>(i + 1), kFirstCampHeight + kCampSpacing * static_cast<float>(i));
    mFilterBtns[i]->RefreshBtnState = {this, &FormationFilter::SelectedCampFilterBtn};
  }
}

void FormationFilter::InitFilterState() {
  // A tween left running would go on setting the height and bring the buttons back.
  m_filterMotion.Kill();
  mIsExpanding = false;
  mCurCamp = CampTypeEnum::None;
  m_FilterBtn->node()->SetEuler({0, 0, 0});
  node()->SetSize(kClosedFilter);
  for (const auto& button : mFilterBtns) button->InitState();
}

void FormationFilter::OnClickFilter() {
  // Taps during the motion are ignored, so the arrow and the direction of the fold stay in step.
  if (m_filterMotion.IsPlaying()) return;
  mIsExpanding = !mIsExpanding;
  m_FilterBtn->node()->SetEuler({0, 0, mIsExpanding ? 180 : 0});
  m_filterMotion = Tween::Value(this, node()->Size().y, mIsExpanding ? kOpenFilterHeight : kClosedFilter.y,
                                kFilterSeconds, [this](float height) { SetFilterHeight(height); });
}

void FormationFilter::SetFilterHeight(float height) {
  node()->SetHeight(height);
  for (const auto& button : mFilterBtns) button->RefreshBtn(height);
}

void FormationFilter::SelectedCampFilterBtn(CampTypeEnum camp) {
  // A second tap on the chosen camp clears the filter.
  mCurCamp = camp == mCurCamp ? CampTypeEnum::None : camp;
  for (const auto& button : mFilterBtns) button->SetBtnState(mCurCamp);
  // Raised last, because listeners read the new choice through Camp().
  onChange();
}

void UI_FormationAttrAdditiveItem::SetIcon(const GroupAddData& bonus, bool lit) {
  constexpr float kUnlitAlpha = 0.51f;
  // Only a pointer to the row is kept, so the row must outlive the item. ClickBtn reads it, so
  // SetIcon has to come before a tap.
  mData = &bonus;
  LoadManager::SetImageSprite(mIcon, bonus.Icon);
  ShowGrey({mIcon}, !lit);
  mIcon->SetAlpha(lit ? 1 : kUnlitAlpha);
  mHalo->SetActive(lit);
}

void UI_FormationAttrAdditiveItem::ClickBtn() {
  FormationAttrTip::ShowTip(Global::GetString(mData->Name), Global::GetString(mData->Dec1), CampBonusText(*mData),
                            mData->Icon);
}
