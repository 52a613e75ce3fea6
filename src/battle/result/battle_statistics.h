// The window of the result form that compares, as bars, the damage or the healing of everybody in the last battle.
#pragma once

#include "core/state/fight_records.h"
#include "platform/platform.h"
#include "ui/cells/role_head_item.h"

// A bar with its figure.
class StatisticsRow : public Component {
 protected:
  void ShowValue(int value, int maxValue);

 private:
  WIDGET(::Slider, Slider);
  WIDGET(Text, m_Value);
};

// The row of a hero.
class UI_BattleHeroItem final : public StatisticsRow {
 public:
  void Init(int heroTableId, int star, int value, int maxValue);

 private:
  WIDGET(UI_RoleHeadItem, m_RoleHeadItem);
};

// The row of a pet.
class UI_BattlePetItem final : public StatisticsRow {
 public:
  void Init(int petTableId, int value, int maxValue);

 private:
  WIDGET(Image, m_PetIcon);
};

// Every drawing copies the figures of the stored report into the player's fight record.
class BattleStatistics final : public Component {
 public:
  // Back to the damage tab. Throws for a report with malformed statistics.
  void Reset();

 private:
  enum class Mode { Damage, Cure };

  void OnCreate() override;
  void ReadReport();
  void Draw(Mode mode);

  WIDGET(Toggle, m_damageTog);
  WIDGET(Toggle, m_cureTog);
  WIDGETS(UI_BattleHeroItem, m_AllyDamagesList);
  WIDGETS(UI_BattleHeroItem, m_EnemyDamagesList);
  WIDGET(UI_BattlePetItem, m_PetAllyDamages);
  WIDGET(UI_BattlePetItem, m_PetEnemyDamages);
  bool m_hasAllyPet = false;
  bool m_hasEnemyPet = false;
};
