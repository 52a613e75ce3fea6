/*
 * Keeps the data of the artifact pop-up and tells the window inside it when to redraw. Opening
 * sets the hero and the item, a refresh changes only the item, and a reconnection keeps both. All
 * three gather the artifacts anew.
 */
#include "heroes/artifact_form.h"

#include "core/state/hero_rules.h"
#include "heroes/wearables.h"

COMPONENT(UI_HeroArtifactPanel);

void UI_HeroArtifactPanel::OnCreate() {
  UIType.UIFormType = UIFormType::PopUp;
  m_needAnimation = false;
}

void UI_HeroArtifactPanel::OnInitedData(const Args& args) {
  if (args.Empty() || args.Int(0) != kShowArtifact) return;
  mRoleGuid = args.Long(1);
  mSelectedItemTabId = args.Int(2);
  GatherAndOpen();
}

void UI_HeroArtifactPanel::OnRefreshData(const Args& args) {
  if (args.Empty() || args.Int(0) != kShowArtifact) return;
  mSelectedItemTabId = args.Int(1);
  GatherAndOpen();
}

void UI_HeroArtifactPanel::GatherAndOpen() {
  mItems = GetItemsByEquipPos(enumWearEquipPosType::Artifact);
  Utility::SortItems(mItems);
  // Raised last, since the window reads the sorted list and the selected item as soon as it is
  // called.
  OnOpenWin();
}
