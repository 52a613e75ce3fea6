// The buffs on an actor. They change no numbers here: they are icons that count down or stack, and the looks of the
// four control effects.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/actor/actor_controller.h"
#include "resources/rows/battle_rows.h"

// One entry of a hit result's buff list.
struct BuffInfo {
  enum class EffectType { miss = -2, stolen = -1, normal = 0, stealing = 1 };

  int id = 0;
  EffectType val = EffectType::normal;
};

// One buff, with its rounds left or its layers.
class BuffState {
 public:
  BuffState(const ::BuffData& buffData, BuffInfo::EffectType val);

  int Round() const { return _round; }
  int Layer() const { return _layer; }
  bool IsNumberOfOverlays() const { return BuffData.Round == kStacks; }
  bool IsCountdown() const { return BuffData.Round > 0; }
  bool IsExisted() const { return !IsCountdown() || _round > 0; }
  void Countdown();

  // Control effects of one kind are one state, whatever their ids.
  bool CanUpdate(const ::BuffData& buffData) const;
  void UpdateWithBuffData(const ::BuffData& buffData);

  bool IsControl() const { return BuffData.Type == kControl; }
  bool IsStone() const { return Is(Control::Stone); }
  bool IsFrozen() const { return Is(Control::Frozen); }
  bool IsStun() const { return Is(Control::Stun); }
  bool IsSilence() const { return Is(Control::Silence); }

  // A full asset path; empty for none.
  std::string Icon() const;
  // Puts the look of a control effect on, and takes it off.
  void OnAdd(Actor& actor) const;
  void OnRemove(Actor& actor) const;

  const ::BuffData& BuffData;

 private:
  enum class Control { Stone = 1, Frozen, Stun, Silence };
  static constexpr int kStacks = -1;
  static constexpr int kControl = 9;

  bool Is(Control control) const { return IsControl() && BuffData.TypeValue == static_cast<int>(control); }

  BuffInfo::EffectType _val;
  int _round = 0;
  int _layer = 0;
};

using BuffStates = std::vector<std::shared_ptr<BuffState>>;

// Keeps the states of one actor, and counts them down whenever the battle's round changes.
class BuffStateController final : public IActorController {
 public:
  static constexpr size_t IconBuffStatesCacheMaxLength = 4;

  explicit BuffStateController(::Actor& actor);

  // Applies one hit result's list. An unknown buff throws.
  void SetBuffStates(const std::vector<BuffInfo>& buffInfos);
  // Gives the new state, or nothing when an existing one was updated.
  std::shared_ptr<BuffState> AddBuff(const BuffData& newBuff, BuffInfo::EffectType val);
  std::shared_ptr<BuffState> FindBuffThatCanUpdate(const BuffData& newBuff) const;
  void CountdownBuff();
  void CleanAllBuff();

  bool IsForzenOrStone() const;
  bool IsStun() const;
  // The latest states that have icons, oldest first.
  const BuffStates& IconBuffStates() const { return _iconBuffStatesCache; }

 private:
  void AddEffect(const std::shared_ptr<BuffState>& state);
  void RemoveEffect(std::shared_ptr<BuffState> state);
  void UpdateNeedUpdateIcon();

  // In the order in which they arrived or were last updated.
  BuffStates _allBuffStates;
  BuffStates _iconBuffStatesCache;
  // The control effects whose look is on.
  BuffStates EffectBuffStatesCache;
};
