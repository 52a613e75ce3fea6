// A pet's card, in the pet form's list and in the formation form's picker.
#pragma once

#include "platform/platform.h"
#include "resources/rows/pet_rows.h"

// Grey while the pet is not owned. Each button works if the layout has it.
class UI_PetItem final : public Component {
 public:
  // Fills the list with a card for every pet that there is.
  static void ShowAll(ListView& list);

  void SetPetItem(const PetBaseData& pet);

 private:
  void OnCreate() override;
  void ClickIcon();
  void ClickBattle();
  void Choose(int petId);

  WIDGET(Image, m_Icon);
  WIDGET(Text, m_Name);
  WIDGET(Text, m_Lvl);
  WIDGET(Node, m_Lock);
  OPTIONAL_WIDGET(Button, m_IconBtn);
  OPTIONAL_WIDGET(Button, m_PetPreviewBtn);
  OPTIONAL_WIDGET(Button, m_BattleBtn);
  OPTIONAL_WIDGET(Button, m_CancelBtn);
  OPTIONAL_WIDGET(Node, m_Chosen);
  const PetBaseData* m_petbasedata = nullptr;
};
