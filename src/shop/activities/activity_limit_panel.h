// A frame for limited activities, with a list on the left and one of four areas on the right (layout
// ActivityLimitPanel). No form holds it and nothing gives its lists rows.
#pragma once

#include "platform/platform.h"

// The first one that wakes becomes the instance.
class UI_ActivityLimitPanel final : public Component {
 public:
  static inline Ref<UI_ActivityLimitPanel> mInstance;

  // Shows the area of kind 0 to 3; any other kind hides all four.
  void RefreshRightUIShow(int kind);
  int SelectActivityGuild() const { return m_selected; }
  void SetSelectActivityGuild(int activity);
  // Redraws the right list, which the first call only sets up.
  void RefreshBuyActivityData();

  Event<> OnGetSelectedActivity;

 private:
  void OnCreate() override;

  WIDGET(ListView, m_ActivityList);
  WIDGET(ListView, m_TaskList);
  WIDGET(Node, m_BuyActivityObj);
  WIDGET(Node, m_SubstitutionObj);
  WIDGET(Node, m_TaskActivityObj);
  WIDGET(Node, m_ItemBuyObj);
  int m_selected = 0;
};
