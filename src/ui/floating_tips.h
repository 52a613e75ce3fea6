// The notices that rise over everything and fade away. GlobalUI queues the requests and lends the objects from its
// pools; each tip hands itself back when its two seconds are over.
#pragma once

#include <string>

#include "platform/platform.h"

// The motion that both kinds share. It starts from where the layout puts the tip, and runs in real time: a notice
// lasts as long at any battle speed, and also shows while the game is paused.
class FloatingTip : public Component {
 protected:
  void Rise();
  virtual void AnimationCompleted() = 0;

 private:
  void OnCreate() override;

  Vec3 m_start{0};
  Ref<CanvasGroup> m_group;
  Tween _tween;
};

// One line of text, such as the meaning of a reply's error code.
class TopTips final : public FloatingTip {
 public:
  static void ShowTopTips(const std::string& text);
  // The text of that id, or the id in decimal.
  static void ShowTopTips(int code);

  // For GlobalUI.
  void StartAnimation(const std::string& text);

 private:
  void AnimationCompleted() override;

  WIDGET(Node, m_Plate);
  WIDGET(Text, m_TextLabel);
};

// An item that the player has gained. An unknown item shows nothing.
class GetTips final : public FloatingTip {
 public:
  static void ShowGetTips(int itemId, int count);

  // For GlobalUI.
  void StartAnimation(int itemId, int count);

 private:
  void AnimationCompleted() override;

  WIDGET(Text, m_ItemName);
  WIDGET(Node, m_ItemCell);
};
