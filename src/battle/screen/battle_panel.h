// The screen over the battle field: the round, our pet's energy, the camp bonuses, the camp restraint window that
// pauses the battle, and the speed and skip buttons.
#pragma once

#include "ui/form.h"

// Explains one camp bonus.
class UI_GroupAdd final : public Component {
 public:
  // An unknown id changes nothing.
  void SetItem(int id);

 private:
  WIDGET(Text, mTitle);
  WIDGET(Text, mDes);
  WIDGET(Text, mContent);
  WIDGET(Image, mIcon);
};

// Made by UIBattle. From its creation on, the time scale is that of the player's stored speed level.
class UI_BattleUIPanel final : public Component {
 public:
  void RefreshPetMp(int mp);
  bool IsPaused() const { return _pause; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void Update() override;

  void ShowUI();
  void SetUpCampBonus(Ref<Button> button, Ref<Image> icon, int id);
  void SetPause(bool pause);
  void SwitchSpeed();
  void SetLv(int level);
  void SetSpeed() const;

  WIDGET(Button, m_LeftBtn);
  WIDGET(Button, m_RightBtn);
  WIDGET(Image, m_LeftGroupAdd);
  WIDGET(Image, m_RightGroupAdd);
  WIDGET(UI_GroupAdd, m_GroupAddObj);
  WIDGET(Button, m_CampBtn);
  WIDGET(Button, m_CloseCampBtn);
  WIDGET(Node, m_CampRestraintObj);
  WIDGET(Node, m_SpeedSkipObj);
  WIDGET(Node, m_SpeedObj);
  WIDGET(Button, m_SkipBtn);
  WIDGET(Button, m_SpeedBtn);
  WIDGET(Button, m_SpeedBtn1);
  WIDGET(Text, m_Speed);
  WIDGET(Text, m_Speed1);
  WIDGET(Text, m_Round);
  WIDGET(Slider, m_PetSlider);

  int lv = 1;
  std::string _key;
  bool _pause = false;
  // The filling of the pet's bar.
  bool m_finish = true;
  float m_time = 0;
  float m_basepg = 0;
  float m_deltaprogress = 0;
};
