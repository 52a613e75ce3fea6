/*
 * Draws a card for each row of the pet table and turns its buttons into actions. ShowAll hands
 * every card its row through SetPetItem, which keeps a pointer to it; the click handlers read the
 * pet's id from that pointer, so a card has to be set before it can be pressed. Activation goes to
 * the server, while the choice for battle is written straight into the player's data and the shown
 * cards are drawn again from there.
 */
#include "heroes/pets/pet_item.h"

#include "core/state/player_data.h"
#include "heroes/pets/pet_form.h"
#include "net/net_game_manager.h"
#include "resources/load_manager.h"
#include "ui/form.h"

COMPONENT(UI_PetItem);

void UI_PetItem::ShowAll(ListView& list) {
  list.Show<UI_PetItem>(&list, TableWrapper<PetBaseData>::GetDictionary().size(), [](UI_PetItem& card, int index) {
    card.SetPetItem(TableWrapper<PetBaseData>::GetDictionary().at(index));
  });
}

void UI_PetItem::OnCreate() {
  if (m_IconBtn) m_IconBtn->onClick.Add(this, &UI_PetItem::ClickIcon);
  if (m_BattleBtn) m_BattleBtn->onClick.Add(this, &UI_PetItem::ClickBattle);
  // 0 clears the choice, provided that no row has that ID: SetPetItem then finds no chosen card.
  if (m_CancelBtn) m_CancelBtn->onClick.Add(this, [this] { Choose(0); });
  if (m_PetPreviewBtn) {
    m_PetPreviewBtn->onClick.Add(
        this, [this] { node()->GetInParents<UI_PetPanel>()->ShowPetPreview(m_petbasedata->ID, kTopPetGrade); });
  }
}

void UI_PetItem::SetPetItem(const PetBaseData& pet) {
  const PetPtr owned = FindPet(pet.ID);
  // Null for a pet that is not owned and for a level without a row; both leave the level label
  // hidden.
  const PetData* level = owned ? PetLevelRow(*owned) : nullptr;
  m_petbasedata = &pet;
  LoadManager::SetImageSprite(m_Icon, pet.PetCard1);
  ShowGrey({m_Icon}, !owned);
  m_Name->SetTextId(pet.Name);
  m_Lock->SetActive(!owned);
  m_Lvl->SetActive(level && level->Lv > 0);
  if (level) m_Lvl->SetText(FormatText("Lv:{0}", level->Lv));
  // A layout with the cancel button must also have m_Chosen and m_BattleBtn, which are used
  // unchecked below.
  if (!m_CancelBtn) return;
  const bool chosen = pet.ID == Player().m_CurrentPetTabId;
  m_CancelBtn->SetActive(chosen);
  m_Chosen->SetActive(chosen);
  m_BattleBtn->SetActive(!chosen);
}

void UI_PetItem::ClickIcon() {
  constexpr int kActivateQuestion = 1197;
  const int id = m_petbasedata->ID;
  if (FindPet(id)) return UIManager::RefreshUIForms(UIFormConst::PetPanel, {RefreshPet::ShowPetAttr, id});
  MsgBox::Ask(Global::GetString(kActivateQuestion, m_petbasedata->ItemNumber),
              {this, [id] {
                 NetGameManager::sendmsg(GAME_MSG_ID_PETACTIVATION, {{"tabId", id}});
               }});
}

void UI_PetItem::ClickBattle() {
  constexpr int kNotOwnedText = 5098;
  if (!FindPet(m_petbasedata->ID)) return TopTips::ShowTopTips(kNotOwnedText);
  Choose(m_petbasedata->ID);
}

void UI_PetItem::Choose(int petId) {
  Player().m_CurrentPetTabId = petId;
  // The card chosen before has to swap its buttons too, so redrawing this one alone would not do.
  node()->GetInParents<ListView>()->RefreshShown();
}

namespace {

// The formation form's picker. The choice lives in PlayerData::m_CurrentPetTabId, where that form reads it.
class UI_PetFormationWin final : public Component {
  WIDGET(ListView, m_PetList);

  void OnEnable() override { UI_PetItem::ShowAll(*m_PetList); }
};
COMPONENT(UI_PetFormationWin);

}  // namespace
