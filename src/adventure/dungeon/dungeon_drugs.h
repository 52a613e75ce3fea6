// The drugs of the dungeon form: three that the chosen hero can drink, then the boosts that the whole squad has.
#pragma once

#include "platform/platform.h"

struct Druglist;

// What a drug does.
class UI_DrugTips final : public Component {
 public:
  void SetTipsUI(const Druglist& drug);

 private:
  WIDGET(Image, m_DrugIcon);
  WIDGET(Text, m_Title);
  WIDGET(Text, m_Des);
};

// The cells. A tap asks whether to use a drug, and a long press explains it. Slots count from 1.
class DungeonDrugs final : public Component {
 public:
  void Show(bool usable);
  // Null for a slot that does not exist.
  std::shared_ptr<Sprite> IconOf(int slot) const;
  void Pulse(int slot);

 private:
  void OnCreate() override;
  void Pressed(int slot);
  void Released();
  void ShowTips(int slot);
  void AskToUse(int slot);
  bool HasSlot(int slot) const { return slot >= 1 && slot <= std::ssize(m_DrugObj); }

  WIDGETS(Button, m_DrugObj);
  WIDGETS(Image, itemIcon);
  WIDGETS(Text, itemnum);
  WIDGETS(Slider, DrugSlider);
  WIDGET(UI_DrugTips, m_TipsObj);
  std::vector<Tween> tweener;
  DelayedCall m_longPress;
  // Stays set after the release, so that the tap that ends a long press asks nothing.
  bool isLongpress = false;
  bool m_usable = false;
};
