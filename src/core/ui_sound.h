// Gives a form, button or toggle its sound:
//   <Add component="UISound" m_ClipsName="click"/>
//   <Add component="UISound" m_ClipsName="city" m_isBGM="true"/>
#pragma once

#include "core/sound_manager.h"

// Plays when the form on its node opens or, failing that, when the toggle changes or the button is clicked. With
// m_Type="3" it plays only when told to.
class UISound final : public Component {
 public:
  enum class PlayType { NormalType, RandomType, TogetherType, ManualType };
  static constexpr int kByType = -1;

  // The name of that index, or the choice that the play type makes.
  void PlaySound(int index = kByType);

  PROPERTY(std::vector<std::string>, m_ClipsName);
  PROPERTY(PlayType, m_Type);
  PROPERTY(bool, m_isBGM, false);
  PROPERTY(SoundManager::FXSettings, m_fxSettings);

 private:
  void OnCreate() override;
};
