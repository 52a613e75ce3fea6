/*
 * Draws a pet's skill icons, its fighting skill, the advance window and the preview from table
 * rows. SetSkill stores what an icon stands for, and a press or hold later passes that up to the
 * enclosing UI_PetPanel, so each icon has to sit below such a panel. The advance window and the
 * preview reuse the same icon with a level and grade of their own.
 */
#include "heroes/pets/pet_windows.h"

#include "core/game_config_data.h"
#include "core/state/player_data.h"
#include "heroes/pets/pet_form.h"
#include "resources/load_manager.h"
#include "resources/rows/battle_rows.h"
#include "ui/form.h"

COMPONENT(UI_PetSkillPress);
COMPONENT(PetBaseSkill);
COMPONENT(UI_PetAdvance);
COMPONENT(UI_PetPreview);

namespace {

// The levels of a skill have consecutive ids.
int IdAtLevel(int firstId, int level) { return TruncateToInt(double(firstId) + level - 1); }

Ref<UI_PetPanel> PanelOf(const Component& part) { return part.node()->GetInParents<UI_PetPanel>(); }

}  // namespace

void ShowExactPrice(CostLabel& label, int itemId, int amount) {
  label.ShowText(itemId, Player().GetOwnedCount(itemId) < amount ? ShortageText(ToText(amount)) : ToText(amount));
}

void UI_PetSkillPress::OnCreate() {
  // The base class has its own set-up, which this override would otherwise replace.
  LongPress::OnCreate();
  node()->Get<PointerTarget>()->onDown.Add(this, [this] { PanelOf(*this)->SelectSkill(m_slot); });
}

void UI_PetSkillPress::SetSkill(const PetBaseData& base, int slot, int level, int grade) {
  m_slot = slot;
  m_grade = grade;
  // Level 0 still describes the skill as at level 1; only the level label is hidden.
  mSkillTabId = IdAtLevel(AtOrBlank(base.SkillId, slot), std::max(level, 1));
  mIcon = AtOrBlank(base.SkillIcon, slot);
  SetActive(!mIcon.empty());
  if (!mIcon.empty()) LoadManager::SetImageSprite(mSkillIcon, mIcon);
  mSkillLevel->SetActive(level > 0);
  mSkillLevel->SetText(FormatText("Lv:{0}", level));
}

void UI_PetSkillPress::Describe() {
  constexpr int kUnlocksAtGrade = 5307;
  const PetSkillData* skill = TableWrapper<PetSkillData>::GetData(mSkillTabId);
  if (mSkillTabId < 1 || !skill) return;
  std::string content = Global::FindString(skill->Des);
  // Grade g opens slots 0 to g - 1. At grade 2, slot 2 is still locked and the text names grade 3.
  if (m_grade <= m_slot) content += "\n\n" + FormatText(Global::FindString(kUnlocksAtGrade), m_slot + 1);
  PanelOf(*this)->ShowSkillDetail(Global::FindString(skill->Name), content, mIcon);
}

void UI_PetSkillPress::HideDetail() { PanelOf(*this)->HideSkillDetail(); }

void PetBaseSkill::Show(const PetBaseData& base, int level, int lowestShown) {
  // Expects a level of at least 1, as 0 would look up the id before the skill's first.
  const SkillData* skill = TableWrapper<SkillData>::GetData(IdAtLevel(base.SkillBase, level));
  SetActive(skill != nullptr);
  if (!skill) return;
  LoadManager::SetImageSprite(m_SkillBaseIcon, base.SkillBaseIcon);
  m_SkillBaseLvl->SetActive(level >= lowestShown);
  m_SkillBaseLvl->SetText(FormatText("Lv.{0}", level));
  m_SkillBaseName->SetTextId(skill->Name);
  m_SkillBaseDesc->SetTextId(skill->Note);
}

void UI_PetAdvance::ShowInfo(int grade, const PetBaseData* base) {
  m_Lv1->SetNumber(PetLevelCap(grade));
  // Entry `grade` belongs to the next grade: at grade 2 the current cap is entry 1 and the coming
  // one entry 2. Past the end it reads as 0.
  m_Lv2->SetNumber(AtOrBlank(GameConfigData::petlevel, grade));
  ShowExactPrice(*m_Cost1, kGoldItemId, AtOrBlank(GameConfigData::petcost1, grade));
  ShowExactPrice(*m_Cost2, kPetGemItemId, AtOrBlank(GameConfigData::petcost2, grade));
  // The slot numbered like the current grade is the first locked one, so its description gets the
  // unlock line.
  if (base) mNewSkill->SetSkill(*base, /*slot=*/grade, /*level=*/0, grade);
}

void UI_PetPreview::ShowPetPreview(int petId, int grade) {
  const PetBaseData* base = TableWrapper<PetBaseData>::GetData(petId);
  if (!base) return;
  LoadManager::SetImageSprite(m_Portrait, base->PetCard1);
  m_Name->SetTextId(base->Name);
  m_BaseSkill->Show(*base, PetLevelCap(kTopPetGrade), /*lowestShown=*/2);
  for (int slot = 0; slot < std::ssize(mSkillInfos); ++slot) {
    mSkillInfos[slot]->SetSkill(*base, slot, GameConfigData::petskill, grade);
  }
}
