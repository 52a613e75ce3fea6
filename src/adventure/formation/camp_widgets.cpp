#include "adventure/formation/camp_widgets.h"

#include "resources/load_manager.h"
#include "resources/rows/hero_rows.h"
#include "ui/cells/cell_parts.h"
#include "ui/dialogs/info_tips.h"

COMPONENT(UI_BattleFormationFilterBtn);
COMPONENT(UI_FormationAttrAdditiveItem);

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
    if (!name.empty()) text += FormatText("<color=#FFE700FF>{0}: </color>{1}%\r\n\n", name, ToText(gain.AttrVal * 100));
  }
  return text;
}

void UI_BattleFormationFilterBtn::Init(CampTypeEnum camp, float height) {
  mCurCamp = camp;
  mHeightVal = height;
  CampBtn->onClick.Set(this, [this] { RefreshBtnState(mCurCamp); });
}

void UI_BattleFormationFilterBtn::InitState() {
  CampBtn->SetActive(false);
  mLight->SetEnabled(false);
}

void UI_BattleFormationFilterBtn::RefreshBtn(float panelHeight) {
  const bool shown = mHeightVal < panelHeight;
  CampBtn->SetActive(shown);
  mLight->SetEnabled(shown && mPanel()->mCurCamp == mCurCamp);
}

void UI_FormationAttrAdditiveItem::SetIcon(const GroupAddData& bonus, bool lit) {
  constexpr float kUnlitAlpha = 0.51f;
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
