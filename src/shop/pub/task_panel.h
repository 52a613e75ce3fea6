// The window of the pub form in which a task is looked at and its party is chosen.
#pragma once

#include "shop/pub/pub_rules.h"
#include "ui/cells/hero_picks.h"
#include "ui/cells/item_cell.h"
#include "ui/cells/list_cells.h"
#include "ui/cells/role_head_item.h"

// One hero's place in the party.
class SelectHero final : public Component {
 public:
  WIDGET(UI_RoleHeadItem, m_herodata);
  WIDGET(Button, m_ShowHeroListBtn);
  // 0 while the place is free.
  int64_t m_guid = 0;
};

// The badge of one condition, ticked while the party meets it.
class PubConditionMark final : public Component {
 public:
  void Clear();
  void Show(const Condition& condition, bool met);
  std::string Explanation() const;

  WIDGET(Button, m_ConditionBtn);

 private:
  WIDGET(Image, m_Icon);
  WIDGET(Node, m_Select);
  WIDGET(Text, m_Stars);
  Condition m_condition;
};

// It only keeps heroes from being sent twice; whether the conditions are met is for the server to say.
class PubTaskPanel final : public Component, public PubPicks {
 public:
  static inline Ref<PubTaskPanel> mInstance;

  void OnItemObjClick(const PubTaskPtr& task, std::string timeText);
  // Takes effect only for the task on show.
  void ShowTime(int64_t pubId, std::string timeText);
  // Forgets the party and the camp filter.
  void CloseTaskInfo();

 private:
  void OnCreate() override;
  void SetTaskInfo();
  void ShowSentHeroes();
  void SetConditonState();
  void Explain(const PubConditionMark& mark);
  void UpdateHeroScrollData();
  void ShowHeroList() { m_HeroListObj->SetActive(!m_HeroListObj->IsActive()); }
  void HeroItemOnClick(const RolePtr& hero);
  void Take(const RolePtr& hero);
  void Release(SelectHero& place);
  void CancelSelectHero(SelectHero& place);
  void FastFormationOnClick();
  void StartTaskOnClick();
  RoleList GetCurrentRoleList() const;
  RoleList Party() const;
  size_t PlaceCount() const { return std::min(m_CurrentSelectPubOneInfo->m_condition.size(), m_NeedHeroList.size()); }
  bool IsFull() const { return m_CurrentSelectHeroId.size() >= PlaceCount(); }
  bool IsWaiting() const { return m_CurrentSelectPubOneInfo->m_state == PubState::kNotStarted; }

  WIDGET(Node, m_TaskInfo);
  WIDGET(Node, m_HeroListObj);
  WIDGET(ListView, m_HeroList);
  WIDGET(CampFilter, m_ChooseObj);
  WIDGET(Button, m_CloseTask);
  WIDGET(Button, m_StartTask);
  WIDGET(Button, m_ChooseBtn);
  WIDGET(Button, m_FastFormationBtn);
  WIDGET(Node, m_TaskStartBtnObj);
  WIDGET(Text, m_Seconds);
  WIDGET(Text, m_Hour);
  WIDGET(Node, m_ConditionObj);
  WIDGET(Text, m_ConditionText);
  WIDGET(UI_ItemCell, m_AwardItem);
  WIDGETS(SelectHero, m_NeedHeroList);
  WIDGETS(PubConditionMark, m_ConditionList);

  PubTaskPtr m_CurrentSelectPubOneInfo;
};
