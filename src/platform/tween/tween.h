// Values that change over time. A Tween is a handle; using an unset or killed one does nothing. A tween starts by
// itself, takes its start value when it first plays, and dies with its target. Callbacks have their own owner.
//   Tween::Scale(node(), Vec3(1), 0.3f).SetEase(Ease::OutBack).OnComplete(this, &Card::Reveal);
//   Tween::Sequence(this).Append(Tween::Fade(m_Glow, 0, 1)).Join(...).AppendInterval(1).SetLoops(Tween::kForever);
#pragma once

#include <functional>
#include <memory>

#include "platform/scene/node.h"

class CanvasGroup;
class Graphic;

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

float Eased(Ease ease, float fraction);

class Tween {
 public:
  enum class Loop { Restart, Yoyo };
  static constexpr int kForever = -1;

  Tween() = default;
  // To a local position, a position from the anchors, or a world position.
  static Tween Move(Ref<Node> node, Vec3 to, float seconds);
  static Tween MoveAnchored(Ref<Node> node, Vec2 to, float seconds);
  static Tween MoveWorld(Ref<Node> node, Vec3 to, float seconds);
  // Along one axis (0, 1 or 2) of the local position, leaving the others free.
  static Tween MoveAxis(Ref<Node> node, int axis, float to, float seconds);
  static Tween Scale(Ref<Node> node, Vec3 to, float seconds);
  // To these angles as they are written, so it may turn several times round.
  static Tween Rotate(Ref<Node> node, Vec3 degrees, float seconds);
  static Tween Fade(Ref<Graphic> graphic, float alpha, float seconds);
  static Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds);
  static Tween Value(const Object* target, float from, float to, float seconds, std::function<void(float)> set);
  // These swing about the start value, fade out and end on it.
  static Tween ShakeScale(Ref<Node> node, Vec3 strength, float seconds, int swings = 10);
  static Tween ShakePosition(Ref<Node> node, Vec3 strength, float seconds, int swings = 10);
  static Tween PunchScale(Ref<Node> node, Vec3 strength, float seconds, int swings = 10);
  static Tween Sequence(const Object* target);

  // For sequences, which take the tweens over. Join starts with the step appended last.
  Tween Append(Tween step) const;
  Tween Join(Tween step) const;
  Tween Insert(float at, Tween step) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(Action call) const;
  Tween InsertCallback(float at, Action call) const;

  // Out-quad unless set; sequences are linear.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, Loop kind = Loop::Restart) const;
  Tween IgnoreTimeScale() const;
  // Lets it be restarted after it completes.
  Tween Keep() const;
  Tween OnComplete(Action call) const;
  template <class Owner, class Function>
  Tween OnComplete(Owner* owner, Function function) const {
    return OnComplete(Action(owner, std::move(function)));
  }

  Tween Pause() const;
  Tween Play() const;
  // Back to its start values, playing.
  Tween Restart() const;
  // Back to its start values, paused.
  Tween Rewind() const;
  // Jumps to the end, with its callbacks.
  void Complete() const;
  void Kill() const;
  static void KillAll(const Object* target);
  bool IsPlaying() const;
  explicit operator bool() const;

  // For the engine.
  static void UpdateAll();

  struct State;

 private:
  explicit Tween(std::shared_ptr<State> state) : m_state(std::move(state)) {}
  static Tween Launch(const Object* target, float seconds, std::function<std::function<void(float)>()> begin);
  template <class Change>
  Tween With(Change change) const;

  std::shared_ptr<State> m_state;
};
