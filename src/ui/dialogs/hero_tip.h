// The summary of one hero: owned, from the table, or shared in a chat line. An unknown hero leaves it empty.
#pragma once

#include "core/state/social_records.h"
#include "ui/cells/hero_cells.h"
#include "ui/cells/skill_info.h"
#include "ui/ui_base_form.h"

// Describes a held skill in the hero tip that it lies in.
class UI_SkillInfoClickPress final : public SkillPress {
  void ShowDetail(const std::string& title, const std::string& content, const std::string& iconPath) override;
  void HideDetail() override;
};

class Role1LevelInfoTip final : public UIBaseForm {
 public:
  // Shows the summary when there is one, else the owned hero of the guid when `isOwner`, else the table's at level 1.
  static void SetTip(int roleTabId, int64_t roleGuid = 0, bool isOwner = false,
                     std::optional<HeroInfo> heroinfo = std::nullopt);

  void ShowSkillDetail(const std::string& title, const std::string& content, const std::string& iconPath);
  void HideSkillDetail() { mSkillInfo->HideTip(); }
  // Another way to describe a skill, in a form of its own. The pressed node's name is the skill's place.
  void ClickBtnEvent(Ref<Node> pressed);
  void ClickBtnEventUp();

 private:
  struct Request {
    int roleTabId;
    int64_t roleGuid;
    bool isOwner;
    std::optional<HeroInfo> heroinfo;
  };

  void OnCreate() override;
  void OnInitedData(const Args&) override;
  void ShowSummary(const HeroInfo& info);
  void ShowRole(const RolePtr& role);
  void ShowHero(const HeroData& hero, int power, int gradeMarks, int grade);
  void ShowMainAttributes(const std::vector<int>& values);
  void ShowAllAttributes(const S_Role& role);
  void ShowSkill(const HeroData& hero, int index, int grade);

  static inline Request s_request{};
  WIDGET(Node, m_MainObj);
  WIDGET(UI_HeroHeadGridItem, mHead);
  WIDGET(Text, mRoleName);
  WIDGET(Image, mRoleCareer);
  WIDGET(Text, mRoleCareerDesc);
  WIDGET(Text, mPowerVal);
  WIDGETS(Image, mGrades);
  WIDGET(Text, mHpDesc);
  WIDGET(Text, mAtkDesc);
  WIDGET(Text, mDefDesc);
  WIDGET(Text, mSpeedDesc);
  WIDGET(Button, mWarnBtn);
  WIDGET(PointerTarget, mAttrObj);
  WIDGET(Text, mRoleAttrDesc);
  WIDGET(Text, mRoleAttrVal);
  WIDGETS(UI_SkillInfoClickPress, mSkillInfos);
  WIDGETS(SkillIcon, mSkillIcons);
  WIDGET(UI_SkillInfoPop, mSkillInfo);
  const HeroData* m_hero = nullptr;
};

// Fills two labels with the names and the values of all thirteen attributes, a line for each.
void ShowAttributeColumns(const S_Role& role, Ref<Text> nameColumn, Ref<Text> valueColumn);
