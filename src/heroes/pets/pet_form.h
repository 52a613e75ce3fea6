// The pet form: a page with every pet that there is, and a page on which an owned one is raised.
#pragma once

#include "heroes/pets/pet_handlers.h"
#include "heroes/pets/pet_windows.h"
#include "presentation/ui3d.h"
#include "ui/ui_base_form.h"

// It sends the requests and redraws on RefreshPet; it never changes a record.
class UI_PetPanel final : public UIBaseForm {
 public:
  void ShowPetPreview(int petId, int grade);
  void ShowSkillDetail(const std::string& title, const std::string& content, const std::string& iconPath) {
    mSkillInfo->ShowTip(title, content, iconPath);
  }
  void HideSkillDetail() { mSkillInfo->HideTip(); }
  // A slot that the shown pet's grade has not unlocked is not selected.
  void SelectSkill(int slot);

 private:
  void OnCreate() override;
  void OnInitedData(const Args&) override;
  void OnRefreshData(const Args& args) override;
  void BindRequests();

  void ShowPage(bool details);
  void OpenDetails(int petId);
  // Makes petId the shown pet and redraws its details, leaving the open tab and the selected skill
  // alone.
  void FillDetails(int petId);
  // Like ShowSkills and ShowAttributes, it relies on FillDetails having found the records; none of
  // the three checks for null.
  void ShowLevel(const PetData& level);
  void ShowSkills();
  void ShowAttributes();
  // Draws the price of raising the skill in slot m_SkillIndex, and does nothing while no pet is
  // known.
  void ShowSkillCost();
  void ShowReturnedItems();
  void Celebrate(UISound& sound);

  void QuestRaise(UISound& sound, PetRaise type);
  void QuestSkillLevelUp();
  void OpenAdvance();
  void AskReborn();

  WIDGET(Node, m_PetCanvasObj);
  WIDGET(ListView, m_PetList);
  WIDGET(Button, m_HelpBtn);

  WIDGET(Node, m_PetdetailsObj);
  WIDGET(Button, m_CloseBtn1);
  WIDGET(UI3D, m_ui3D);
  WIDGET(Node, m_Sparkle);
  WIDGET(Text, m_PetName);
  // The first mgradeLevel of them are enabled.
  WIDGETS(Image, m_Advance);
  WIDGET(Button, m_PetRebornBtn);
  WIDGET(Toggle, mPetAttrTog);
  WIDGET(Toggle, mPetSkillTog);

  WIDGET(Node, m_PetAttrObj);
  WIDGET(Text, m_Level);
  WIDGET(Slider, mLevelSlider);
  WIDGET(PetBaseSkill, m_BaseSkill);
  WIDGET(Node, m_PetGradeUpCostObj);
  WIDGET(CostLabel, m_Cost1);
  WIDGET(CostLabel, m_Cost2);
  WIDGET(Button, m_PetGradeUpBtn);
  WIDGET(Button, m_AdvanceBtn);

  WIDGET(Node, m_PetSkillObj);
  WIDGETS(UI_PetSkillPress, mSkillInfos);
  // These three lists run in parallel: entry i of each belongs to attribute i.
  WIDGETS(Node, mArtLines);
  WIDGETS(Text, mArtName);
  WIDGETS(Text, mArtAttr);
  WIDGET(Node, m_PetSkillGradeUpCostObj);
  WIDGET(CostLabel, m_SkillUpCost1);
  WIDGET(CostLabel, m_SkillUpCost2);
  WIDGET(Button, m_SkillGradeUpBtn);

  WIDGET(UI_PetAdvance, m_PetAdvance);
  WIDGET(Button, m_AdvanceCloseBtn);
  WIDGET(UI_PetPreview, m_PetPreviewObj);
  WIDGET(Button, m_ClosePetPreview);
  WIDGET(Node, m_PetRebornObj);
  WIDGET(ListView, m_GetItemListView);
  WIDGET(Button, m_GetItemBtn);
  WIDGET(UI_SkillInfoPop, mSkillInfo);
  WIDGET(UISound, mSoundGradeUp);
  WIDGET(UISound, mSoundAdvance);
  WIDGET(UISound, mSoundSkillGradeup);

  // The pet that every request names. It is set even when FindPet returns nothing.
  int m_CurrentPetTabId = 0;
  // Counted from 0; mSkillInfos and the pet's mSkillLevel share this index.
  int m_SkillIndex = 0;
  // Null when FindPet has no record for the shown pet.
  PetPtr m_PetInfo;
  // Read together with m_PetInfo, since FillDetails leaves it unchanged when there is no pet
  // record.
  const PetBaseData* petbasedata = nullptr;
};
