// The hero detail form and the base of its child windows. The form holds what the windows share and tells all of them
// at once which one is to open or to redraw.
#pragma once

#include <array>

#include "core/state/player_data.h"
#include "core/ui_sound.h"
#include "ui/cells/hero_picks.h"
#include "ui/form.h"

class HeroStars;
class UI3D;
class UI_SkillInfoPop;

// The child windows. Attributes, Equipment and StarUp are the tabs' pages; the others lie over them.
enum class RoleWin {
  Attributes = 0,
  Equipment = 1,
  EquipPicker = 2,
  GradeUp = 5,
  GradeSuccess = 6,
  StarUp = 7,
  MaterialPicker = 8,
  StarUpSuccess = 9,
};

// Opened with {hero, the SharedRoleList to step through}, or without arguments on the hero that it showed last.
class UI_RolePanel final : public UIBaseForm, public HeroOnShow {
 public:
  static constexpr int kMaterialSlots = 3;

  RolePtr ShownHero() const override { return IsShown() ? mSelectedRole : nullptr; }
  // 0 for a hero of the catalogue.
  int64_t RoleGuid() const { return mSelectedRole ? mSelectedRole->m_guid : 0; }

  // Both do nothing while no hero is on display, so the windows may count on one.
  void SetChildWin(RoleWin window);
  void RefreshWin(RoleWin window);
  void OpenAllAbleEquips(enumWearEquipPosType slot);
  void OpenArtifactLevelupWin();
  void ClearMaterials() { mSelectedGuidLists = {}; }
  void ShowSkillDetail(const std::string& title, const std::string& content, const std::string& iconPath);
  void HideSkillDetail();
  void PlayLevelUpSound() { mSoundLevelUp->PlaySound(kRequestClip); }
  void PlayGradeUpSound() { mSoundGradeUp->PlaySound(kRequestClip); }
  void PlayAwakeSound() { mSoundAwake->PlaySound(kRequestClip); }

  Event<RoleWin> OnClickTag, OnRefreshWin;
  Event<> OnInitChildWin, OnCloseChildWin;
  // A material slot and the number of heroes now chosen for it.
  Event<int, int> OnUpdateSelectedCount;

  RolePtr mSelectedRole;

  // Of the wear slot that was tapped last: what the bag has for it, and what is worn there.
  ItemList mFliterItems;
  int mSelectedItemTabId = 0;
  bool mIsEmpty = false;

  // Of the star-up: the heroes chosen for each slot, the slot being filled, and the hero's row at the last request.
  std::array<GuidList, kMaterialSlots> mSelectedGuidLists;
  int mItemFliterIndex = 0;
  int SelectedStarFliter = 0;
  int64_t mItemNeedMax = 0;
  int mLastRoleTabId = 0;

 private:
  enum Tab { kNoTab = -1, kAttrTab, kEquipTab, kStarTab };
  static constexpr int kRequestClip = 0;
  static constexpr int kSuccessClip = 1;

  void OnCreate() override;
  void OnInitedData(const Args& args) override;
  void OnRefreshData(const Args& args) override;
  void OnReconnect() override;
  void OnClose() override;

  void ShowRole(RolePtr role);
  void ShowLock(int lock);
  void CheckUpStarShow();
  bool IsAtTopGrade() const;
  void SelectTab(int tab);
  void FadeToTab();
  RolePtr Neighbour(int step) const;
  void Browse(int step);
  void ShowStarUp(int64_t guid, RoleWin window);
  void Celebrate(UISound& sound);
  void ClickLock();

  WIDGET(UI3D, m_ui3D);
  WIDGET(Node, m_BkObj);
  WIDGET(Node, m_Obj4TrueRole);
  WIDGET(Node, m_Glow);
  WIDGET(Text, m_RoleName);
  WIDGET(Image, m_CampIcon);
  WIDGET(Image, m_CareerIcon);
  WIDGET(Text, m_CareerDesc);
  WIDGET(HeroStars, mStars);
  WIDGET(Button, m_PrevBtn);
  WIDGET(Button, m_NextBtn);
  WIDGET(Button, m_ShareBtn);
  WIDGET(Button, m_LockBtn);
  WIDGET(Node, m_LockIcon);
  WIDGET(Node, m_UnlockIcon);
  WIDGET(UI_SkillInfoPop, mSkillInfo);
  WIDGET(UISound, mSoundLevelUp);
  WIDGET(UISound, mSoundGradeUp);
  WIDGET(UISound, mSoundAwake);
  // By tab.
  WIDGETS(Button, mTags);
  WIDGETS(Node, mSelectedSigns);
  WIDGETS(CanvasGroup, mTagGroups);
  PROPERTY(float, m_fWinDelayTime, 0.2f);

  SharedRoleList mResRoles;
  int mCurRoleWin = kNoTab;
  int mLastRoleWin = kNoTab;
  Tween m_tabFade;
  Tween m_glowPulse;
};

// A window of that form. It sits on an active node, shows and hides its child mWinObj, and is closed by mCloseBtn.
class RoleChildWin : public Component {
 protected:
  explicit RoleChildWin(RoleWin number) : m_number(number) {}

  // An override must call it.
  void OnCreate() override;
  // A window opens for its own number. A page hides for another page's number, any other window for every other one.
  virtual void ClickOpenWin(RoleWin window);
  virtual void OpenWin() { mWinObj->SetActive(true); }
  virtual void RefreshWin(RoleWin) {}
  virtual void CLoseWin() { mWinObj->SetActive(false); }

  UI_RolePanel& Panel() const { return *m_panel; }
  const S_Role& Hero() const;

  WIDGET(Node, mWinObj);

 private:
  OPTIONAL_WIDGET(Button, mCloseBtn);
  Ref<UI_RolePanel> m_panel;
  RoleWin m_number;
};
