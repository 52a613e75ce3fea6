// What the line of a daily task and that of an achievement have in common.
#pragma once

#include "core/numbers.h"
#include "net/net_game_manager.h"
#include "ui/form.h"

// A goal, the progress towards it, and a button that claims its reward.
class TaskLine : public Component {
 protected:
  void ClaimWith(GAME_MSG_ID request) {
    m_ReceiveBtn->onClick.Add(this, [this, request] { NetGameManager::sendmsg(request, {{"tabId", m_CurrentTabID}}); });
  }

  void ShowGoal(int textId, int progress, int target) {
    m_TitleName->SetTextId(textId);
    m_Number->SetText(fmt::format("{}/{}", progress, target));
    m_Slider->SetValue(Ratio(progress, target));
  }

  WIDGET(Button, m_ReceiveBtn);
  int m_CurrentTabID = 0;

 private:
  WIDGET(Text, m_TitleName);
  WIDGET(Text, m_Number);
  WIDGET(Slider, m_Slider);
};
