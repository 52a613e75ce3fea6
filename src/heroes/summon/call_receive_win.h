// The received list: a pop-up for several kinds of heroes or items that were gained at once.
#pragma once

#include "ui/form.h"

// Its arguments are those of SetUI.
class CallReceiveWin final : public UIBaseForm {
 public:
  static void SetUI(std::vector<int> tabIds, std::vector<int> counts, bool isRole);

 private:
  void OnInitedData(const Args& args) override;

  WIDGET(ListView, m_ReceivedList);
};
