// The row of buff icons on an actor's HUD.
#pragma once

#include <array>
#include <string>

#include "battle/actor/buff_states.h"
#include "platform/ui/text.h"

// Its layout has four pictures with id="Image" and four labels with id="Round".
class UI_BuffBar final : public Component {
 public:
  static constexpr size_t BuffStateListMaxLength = BuffStateController::IconBuffStatesCacheMaxLength;

  // Each icon has its rounds left or its layers, if it has either.
  void UpdateBuffIcon(const BuffStates& buffStateList);

 private:
  void OnStart() override { UpdateBuffIcon({}); }
  void ShowSlot(size_t slot, const BuffState& state);
  void ClearSlot(size_t slot);

  WIDGETS(::Image, Image);
  WIDGETS(Text, Round);
  std::array<std::string, BuffStateListMaxLength> IconPath;
};
