// The coins that fly from the idle amounts to the player's own when they are collected.
#pragma once

#include "platform/platform.h"

class UI_HookAwardItem;

// One flight path, with a pool of coins that are reused.
class UI_HookAwardEffect final : public Component {
 public:
  // Tops the pool up.
  void Init();
  void PlayEffect();

 private:
  Ref<UI_HookAwardItem> GetOneItem();
  Ref<UI_HookAwardItem> BornItem();

  WIDGET(Node, mPrefab);
  WIDGET(Node, mSourcePos);
  WIDGET(Node, mTargetPos);
  PROPERTY(int, mInitNum, 5);
  std::vector<Ref<UI_HookAwardItem>> mPoolItems;
  int mMaxCount = 0;
};

// All the flight paths of the stage screen.
class UI_HookAwardEffectControl final : public Component {
 public:
  void Init();
  void PlayEffect();

 private:
  WIDGETS(UI_HookAwardEffect, mEffects);
};
