/*
 * Switches between the pet list and the details of one pet, and turns taps into requests.
 * FillDetails chooses the pet: it sets m_CurrentPetTabId, m_PetInfo and petbasedata, which the
 * drawing methods and the requests then use. Sending a request redraws nothing; the page changes
 * when a RefreshPet code reaches OnRefreshData. SelectSkill sets the slot for the skill cost and
 * the skill request.
 */
#include "heroes/pets/pet_form.h"

#include "core/game_config_data.h"
#include "core/ui_sound.h"
#include "heroes/pets/pet_item.h"
#include "net/net_game_manager.h"
#include "ui/cells/item_cell.h"
#include "ui/form.h"

COMPONENT(UI_PetPanel);

namespace {

constexpr int kRebornQuestion = 1186;
constexpr int kHelpText = 9521;
// Clips of the three raise sounds: the first plays with the tap, the second when Celebrate reports
// success.
constexpr int kPressClip = 0;
constexpr int kSuccessClip = 1;

}  // namespace

void UI_PetPanel::OnCreate() {
  m_HelpBtn->onClick.Add(this, [] { UIManager::ShowUIForms(UIFormConst::HelpPanel, {kHelpText}); });
  m_CloseBtn1->onClick.Add(this, [this] { ShowPage(/*details=*/false); });
  m_AdvanceCloseBtn->onClick.Add(this, [this] { m_PetAdvance->SetActive(false); });
  m_ClosePetPreview->onClick.Add(this, [this] { m_PetPreviewObj->SetActive(false); });
  m_GetItemBtn->onClick.Add(this, [this] { m_PetRebornObj->SetActive(false); });
  mPetAttrTog->onChange.Add(this, [this](bool on) { m_PetAttrObj->SetActive(on); });
  mPetSkillTog->onChange.Add(this, [this](bool on) { m_PetSkillObj->SetActive(on); });
  BindRequests();
}

void UI_PetPanel::BindRequests() {
  m_PetGradeUpBtn->onClick.Add(this, [this] { QuestRaise(*mSoundGradeUp, PetRaise::Level); });
  // Raising the grade takes two steps: this button only opens the window, whose confirm button
  // sends the request.
  m_AdvanceBtn->onClick.Add(this, &UI_PetPanel::OpenAdvance);
  m_PetAdvance->m_ConfirmBtn->onClick.Add(this, [this] { QuestRaise(*mSoundAdvance, PetRaise::Grade); });
  m_SkillGradeUpBtn->onClick.Add(this, &UI_PetPanel::QuestSkillLevelUp);
  m_PetRebornBtn->onClick.Add(this, &UI_PetPanel::AskReborn);
}

// It opens on the list: the model of the detail page went when the form closed.
void UI_PetPanel::OnInitedData(const Args&) {
  m_PetAdvance->SetActive(false);
  ShowPage(/*details=*/false);
  UI_PetItem::ShowAll(*m_PetList);
}

void UI_PetPanel::OnRefreshData(const Args& args) {
  if (args.Empty()) return;
  switch (args.Enum<RefreshPet>(0)) {
    case RefreshPet::RefreshPetUI:
      UI_PetItem::ShowAll(*m_PetList);
      // Looked up anew, so that the skill cost follows the pet's present record.
      m_PetInfo = FindPet(m_CurrentPetTabId);
      return ShowSkillCost();
    // The codes that need a pet id are ignored when none came with them.
    case RefreshPet::RefreshPetAttr: return args.Has(1) ? FillDetails(args.Int(1)) : void();
    case RefreshPet::RefreshGetRebornItem: return ShowReturnedItems();
    case RefreshPet::ShowPetAttr: return args.Has(1) ? OpenDetails(args.Int(1)) : void();
    case RefreshPet::GradeUpSound: return Celebrate(*mSoundGradeUp);
    case RefreshPet::AdvanceSound: m_PetAdvance->SetActive(false); return Celebrate(*mSoundAdvance);
    case RefreshPet::SkillSound: return Celebrate(*mSoundSkillGradeup);
  }
}

void UI_PetPanel::ShowPage(bool details) {
  m_Sparkle->SetActive(false);
  m_PetdetailsObj->SetActive(details);
  m_PetCanvasObj->SetActive(!details);
}

void UI_PetPanel::ShowPetPreview(int petId, int grade) {
  m_PetPreviewObj->SetActive(true);
  m_PetPreviewObj->ShowPetPreview(petId, grade);
}

// FillDetails comes before SelectSkill, which checks the slot against the grade in m_PetInfo. A
// pet of grade 0 therefore gets no new selection.
void UI_PetPanel::OpenDetails(int petId) {
  ShowPage(/*details=*/true);
  FillDetails(petId);
  mPetAttrTog->SetOn(true);
  SelectSkill(0);
}

// Draws as much as the records allow. Without a pet record the page keeps what it showed. Without
// a level row just the grade icons are redrawn. Without a base row the level is drawn too, but not
// the name, skills, attributes or model.
void UI_PetPanel::FillDetails(int petId) {
  m_CurrentPetTabId = petId;
  m_PetInfo = FindPet(petId);
  if (!m_PetInfo) return;
  const PetData* level = PetLevelRow(*m_PetInfo);
  if (level) ShowLevel(*level);
  for (int i = 0; i < std::ssize(m_Advance); ++i) m_Advance[i]->SetEnabled(i < m_PetInfo->mgradeLevel);
  petbasedata = TableWrapper<PetBaseData>::GetData(petId);
  if (!petbasedata || !level) return;
  m_PetName->SetTextId(petbasedata->Name);
  m_BaseSkill->Show(*petbasedata, level->Lv, /*lowestShown=*/1);
  ShowSkills();
  ShowAttributes();
  m_ui3D->load("Assets/" + petbasedata->Prefab + ".prefab", /*click=*/false);
}

// Below the grade's cap the pet can gain levels; at the cap it has to advance first. Say the cap
// is 40 and the top grade's is 100: level 30 shows 30/40 with the raise button, and level 40 a
// full slider with the advance button. At 100 the costs and the raise button go, and the advance
// button stays only while the grade is not kTopPetGrade.
void UI_PetPanel::ShowLevel(const PetData& level) {
  const int cap = PetLevelCap(m_PetInfo->mgradeLevel);
  const bool highest = level.Lv == PetLevelCap(kTopPetGrade);
  m_Cost1->ShowPrice(kGoldItemId, level.Num1);
  ShowExactPrice(*m_Cost2, kPetFoodItemId, level.Num2);
  m_Level->SetText(FormatText("{0}/{1}", level.Lv, cap));
  mLevelSlider->SetValue(level.Lv < cap ? Ratio(level.Lv, cap) : 1);
  m_PetGradeUpCostObj->SetActive(!highest);
  m_PetGradeUpBtn->SetActive(!highest && level.Lv < cap);
  m_AdvanceBtn->SetActive(highest ? m_PetInfo->mgradeLevel != kTopPetGrade : level.Lv >= cap);
}

void UI_PetPanel::ShowSkills() {
  for (int slot = 0; slot < std::ssize(mSkillInfos); ++slot) {
    UI_PetSkillPress& skill = *mSkillInfos[slot];
    const int level = AtOrBlank(m_PetInfo->mSkillLevel, slot);
    skill.SetSkill(*petbasedata, slot, level, m_PetInfo->mgradeLevel);
    // Slots from the grade upwards are grey: at grade 2, slots 0 and 1 keep their colours.
    ShowGrey({skill.mSkillIcon}, slot >= m_PetInfo->mgradeLevel);
    if (level >= GameConfigData::petskill) skill.mSkillLevel->SetText("Lv:Max");
  }
}

void UI_PetPanel::ShowAttributes() {
  const std::vector<ArtAttrData> sums = SumPetAttributes(*m_PetInfo, *petbasedata);
  for (size_t i = 0; i < mArtLines.size(); ++i) {
    mArtLines[i]->SetActive(i < sums.size());
    if (i >= sums.size()) continue;
    mArtName.at(i)->SetTextId(sums[i].ArtAttrDes);
    mArtAttr.at(i)->SetText("+" + Global::AttrValueText(sums[i].ArtAttr, sums[i].ArtAttrNum));
  }
}

void UI_PetPanel::SelectSkill(int slot) {
  if (!m_PetInfo || slot >= m_PetInfo->mgradeLevel) return;
  m_SkillIndex = slot;
  for (int i = 0; i < std::ssize(mSkillInfos); ++i) mSkillInfos[i]->mSelected->SetActive(i == slot);
  ShowSkillCost();
}

void UI_PetPanel::ShowSkillCost() {
  if (!m_PetInfo || !petbasedata) return;
  // The cost disappears once the skill has reached its maximum level.
  m_PetSkillGradeUpCostObj->SetActive(AtOrBlank(m_PetInfo->mSkillLevel, m_SkillIndex) < GameConfigData::petskill);
  const PetSkillData* skill = PetSkillRow(*m_PetInfo, *petbasedata, m_SkillIndex);
  if (!skill) return;
  m_SkillUpCost1->ShowPrice(kGoldItemId, skill->Num1);
  ShowExactPrice(*m_SkillUpCost2, kPetGemItemId, skill->Num2);
}

void UI_PetPanel::ShowReturnedItems() {
  // Copied, and copied again into the callback, so that cells filled later do not depend on
  // PetReborn::m_itemlist.
  const std::vector<PetReborn::ItemInfo> items = PetReborn::m_itemlist;
  m_PetRebornObj->SetActive(true);
  m_PetRebornObj->Get<UISound>()->PlaySound();
  m_GetItemListView->ShowGrid<UI_ItemCell>(this, items.size(), [items](UI_ItemCell& cell, int index) {
    cell.ShowItem(items[index].m_TabId, items[index].m_Num);
  });
  SelectSkill(0);
}

// The sparks start over whenever they are switched on.
void UI_PetPanel::Celebrate(UISound& sound) {
  sound.PlaySound(kSuccessClip);
  m_Sparkle->SetActive(false);
  m_Sparkle->SetActive(true);
}

void UI_PetPanel::QuestRaise(UISound& sound, PetRaise type) {
  sound.PlaySound(kPressClip);
  NetGameManager::sendmsg(GAME_MSG_ID_PETLEVELUP, {{"tabId", m_CurrentPetTabId}, {"type", ToInt(type)}});
}

void UI_PetPanel::QuestSkillLevelUp() {
  mSoundSkillGradeup->PlaySound(kPressClip);
  // Slots count from 0 here and from 1 in the request: slot 2 is sent as 3.
  NetGameManager::sendmsg(GAME_MSG_ID_PETSKILLLEVELUP, {{"tabId", m_CurrentPetTabId}, {"skill", m_SkillIndex + 1}});
}

void UI_PetPanel::OpenAdvance() {
  if (!m_PetInfo) return;
  mSoundAdvance->PlaySound(kPressClip);
  m_PetAdvance->SetActive(true);
  m_PetAdvance->ShowInfo(m_PetInfo->mgradeLevel, petbasedata);
}

void UI_PetPanel::AskReborn() {
  MsgBox::Ask(kRebornQuestion, {this, [this] {
                                  NetGameManager::sendmsg(GAME_MSG_ID_PETREBORN, {{"tabId", m_CurrentPetTabId}});
                                }});
}
