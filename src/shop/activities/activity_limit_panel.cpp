/*
 * Switches between the four areas on the right, keeps the selected activity and sets up two lists
 * that start with no rows.
 */
#include "shop/activities/activity_limit_panel.h"

COMPONENT(UI_ActivityLimitPanel);

void UI_ActivityLimitPanel::OnCreate() {
  if (!mInstance) mInstance = this;
  RefreshRightUIShow(0);
  m_ActivityList->Init(this, 0, [this](int) { return m_ActivityList->NewRow("ActivityItemLine"); });
}

void UI_ActivityLimitPanel::RefreshRightUIShow(int kind) {
  int areaKind = 0;
  // An area's kind is its place in this list, so kind 1 shows m_SubstitutionObj alone. Reordering
  // the list changes what callers get.
  for (const Ref<Node>& area : {m_BuyActivityObj, m_SubstitutionObj, m_TaskActivityObj, m_ItemBuyObj}) {
    area->SetActive(areaKind++ == kind);
  }
}

void UI_ActivityLimitPanel::SetSelectActivityGuild(int activity) {
  // Stored before the event, so that listeners can read the new value from SelectActivityGuild.
  m_selected = activity;
  OnGetSelectedActivity();
}

void UI_ActivityLimitPanel::RefreshBuyActivityData() {
  constexpr int kMostTaskRows = 112;
  if (m_TaskList->IsInitialised()) return m_TaskList->RefreshShown();
  m_TaskList->Init(this, 0, [this](int index) {
    return index >= 0 && index < kMostTaskRows ? m_TaskList->NewRow("ActivityTaskLine") : nullptr;
  });
}
