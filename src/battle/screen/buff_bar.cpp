/*
 * Draws an actor's buffs in a fixed row of slots, in the order of the list. Each update visits
 * every slot and clears those without a buff, so nothing old lingers; buffs beyond the last slot
 * are not drawn.
 */
#include "battle/screen/buff_bar.h"

#include "resources/load_manager.h"

COMPONENT(UI_BuffBar);

void UI_BuffBar::UpdateBuffIcon(const BuffStates& buffStateList) {
  for (size_t slot = 0; slot < BuffStateListMaxLength; ++slot) {
    if (slot < buffStateList.size()) {
      ShowSlot(slot, *buffStateList[slot]);
    } else {
      ClearSlot(slot);
    }
  }
}

void UI_BuffBar::ShowSlot(size_t slot, const BuffState& state) {
  const std::string icon = state.Icon();
  // The sprite is loaded only when the path changes. ClearSlot forgets the path, so that the same
  // icon is loaded again after its sprite was dropped.
  if (std::exchange(IconPath[slot], icon) != icon) LoadManager::SetImageSprite(Image.at(slot), icon, true);
  Image.at(slot)->SetActive(true);
  Round.at(slot)->SetActive(state.IsCountdown() || state.IsNumberOfOverlays());
  // A countdown takes precedence over layers when a state has both.
  Round.at(slot)->SetText(std::to_string(state.IsCountdown() ? state.Round() : state.Layer()));
}

void UI_BuffBar::ClearSlot(size_t slot) {
  IconPath[slot].clear();
  Image.at(slot)->SetSprite(nullptr);
  Image.at(slot)->SetActive(false);
  Round.at(slot)->SetText("0");
  Round.at(slot)->SetActive(false);
}
