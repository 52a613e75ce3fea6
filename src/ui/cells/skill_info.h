// A skill's icon, and the description that shows while the icon is held down.
#pragma once

#include "core/ui_sound.h"
#include "platform/platform.h"

struct HeroData;

// The id of the skill at a place of the hero's row; 0 when the row has none there.
int SkillAt(const HeroData& hero, int index);
// The grade that unlocks the skill at a place of the hero's row; 0 when the row names none.
int SkillUnlockGrade(const HeroData& hero, int index);

// A skill's icon, with its level from 2 on (layout SkillIcon).
class SkillIcon final : public Component {
 public:
  // An unknown id takes the icon out of its row.
  void Show(int skillId, bool locked = false);

 private:
  WIDGET(Image, skillPicture);
  WIDGET(Text, skillLevel);
};

// The panel with the description (layout SkillInfoPop). It never takes the pointer.
class UI_SkillInfoPop final : public Component {
 public:
  void ShowTip(const std::string& title, const std::string& content, const std::string& iconPath);
  void HideTip() { mChild->SetActive(false); }

 private:
  WIDGET(Text, mTitle);
  WIDGET(Text, mContent);
  WIDGET(Image, mIcon);
  WIDGET(Node, mChild);
};

// Sits on an icon, which is described for as long as it is held down.
class LongPress : public Component {
 protected:
  // An override must call it.
  void OnCreate() override;
  virtual void Describe() = 0;
  virtual void HideDetail() = 0;

 private:
  void Update() override;
  void Release();

  OPTIONAL_WIDGET(UISound, mSound);
  // In real seconds.
  PROPERTY(float, mDelay, 0.1f);
  bool mIsDown = false;
  bool mIsPlaying = false;
  double mLastTime = 0;
};

// The long press on a hero's skill. A subclass says where the description goes.
class SkillPress : public LongPress {
 public:
  // `index` is the skill's place in the hero's row, which says at which grade it unlocks.
  void SetSkillId(int skillId, int heroTabId, int grade, int index);

 protected:
  virtual void ShowDetail(const std::string& title, const std::string& content, const std::string& iconPath) = 0;

 private:
  void Describe() override;

  int mSkillTabId = 0;
  int mRoleTabId = 0;
  int mSkillIndex = 0;
  int mCurRoleGradeLevel = 0;
};
