// One notice on the pub's board.
#pragma once

#include "resources/rows/shop_rows.h"
#include "shop/pub/pub_rules.h"
#include "ui/cells/item_cell.h"

// Shows a task and sends the requests that its state allows. A question is about the task that was shown when it was
// asked, whatever the line has been recycled for by the time it is answered.
class UI_DrunkeryItemLine final : public Component {
 public:
  void SetDurunkeryTaskInfo(const PubTaskPtr& task);
  // The remaining time as it is shown now, or the word for a finished task.
  std::string TimeText() const { return m_SecondsValue->GetText() + m_SecondsValue1->GetText(); }

  Callback<PubTaskPtr> m_OnSelectTask;
  // Follows every step of the countdown, with the task's id.
  Callback<int64_t> m_OnTimeShown;

 private:
  void OnCreate() override;
  void ShowRow();
  void ShowState();
  void ShowTime(int64_t seconds, int64_t timerId);
  void Collect();
  void SpeedUp();
  void Delete();
  void SwitchLock();

  WIDGET(UI_ItemCell, m_AwardItem);
  WIDGET(Node, m_SpeedUpObj);
  WIDGET(Node, m_TimeObj);
  WIDGET(Node, m_SliderObj);
  WIDGET(Node, m_SpeedUp);
  WIDGET(Image, m_Banner);
  WIDGET(Text, m_DrunkeryTaskName);
  WIDGET(Text, m_SecondsValue);
  WIDGET(Text, m_SecondsValue1);
  WIDGET(Text, m_CostNum);
  WIDGET(Text, m_Time);
  WIDGET(Text, m_FreeText);
  WIDGETS(Image, m_DrunkeryStars);
  WIDGET(Image, m_lock);
  WIDGET(Image, m_unlock);
  WIDGET(Button, m_FinishBtn);
  WIDGET(Button, m_SpeedUpBtn);
  WIDGET(Button, m_PubTaskDelBtn);
  WIDGET(Button, m_LockBtn);
  WIDGET(Button, m_StartBtn);
  WIDGET(Button, m_ShowTaskInfoBtn);
  WIDGET(Slider, m_Slider);
  // By the task's stars, from one.
  PROPERTY(std::vector<std::shared_ptr<Sprite>>, bannerSprite);

  PubTaskPtr m_CurrentData;
  // Blank for a task that the table lacks.
  PubData m_pubdata;
};
