/*
 * Flies coins from a source node to a target out of a pool that grows on demand. The control
 * starts its flight paths together; each path draws a number of coins and launches them one after
 * another. A coin hides itself on landing, and being hidden is what marks it as free for the next
 * launch.
 */
#include "adventure/stages/hook_award_effect.h"

#include "adventure/stages/battle_panel.h"

// One coin: hidden while it waits in the pool. The last of a flight has the owned amount redrawn when it lands.
class UI_HookAwardItem final : public Component {
 public:
  void Init(Ref<Node> from, Ref<Node> to) {
    mInitTrans = from;
    mTargetTrans = to;
    SetActive(false);
  }

  void Move(bool isLast) {
    constexpr float kSeconds = 0.4f;
    mIsRefresh = isLast;
    SetActive(true);
    node()->SetWorldPosition(mInitTrans->WorldPosition());
    Tween::MoveWorld(node(), mTargetTrans->WorldPosition(), kSeconds)
        .OnComplete(this, &UI_HookAwardItem::AnimationCompleted);
  }

 private:
  // It tumbles for as long as it is shown.
  void Update() override { node()->SetEuler({Random::Range(20.f, 180.f), Random::Range(10.f, 180.f), 0}); }

  void AnimationCompleted() {
    SetActive(false);
    // The flag is cleared as it is read, so a reused coin does not redraw the amount again unless
    // Move marks it as last.
    if (!std::exchange(mIsRefresh, false)) return;
    mIsGold ? UI_BattlePanel::mInstance->UpdateOwnerGold() : UI_BattlePanel::mInstance->UpdateOwnerStone();
  }

  PROPERTY(bool, mIsGold, false);
  Ref<Node> mInitTrans, mTargetTrans;
  bool mIsRefresh = false;
};

COMPONENT(UI_HookAwardItem);
COMPONENT(UI_HookAwardEffect);
COMPONENT(UI_HookAwardEffectControl);

void UI_HookAwardEffect::Init() {
  while (std::ssize(mPoolItems) < mInitNum) BornItem();
}

void UI_HookAwardEffect::PlayEffect() {
  constexpr int kFewest = 4;
  constexpr int kMost = 6;
  constexpr float kSecondsApart = 0.1f;
  mMaxCount = Random::Range(kFewest, kMost + 1);
  for (int coin = 1; coin <= mMaxCount; ++coin) {
    // With five coins they leave at 0.1 to 0.5 seconds, and the fifth lands at about 0.9.
    After(kSecondsApart * static_cast<float>(coin), [this, coin] { GetOneItem()->Move(coin == mMaxCount); });
  }
}

Ref<UI_HookAwardItem> UI_HookAwardEffect::GetOneItem() {
  // The caller must activate the coin with Move before asking again, or it would be handed out
  // twice.
  const auto idle = std::ranges::find_if(mPoolItems, [](const auto& coin) { return !coin->node()->IsActive(); });
  return idle == mPoolItems.end() ? BornItem() : *idle;
}

Ref<UI_HookAwardItem> UI_HookAwardEffect::BornItem() {
  mPoolItems.push_back(Clone(mPrefab)->Get<UI_HookAwardItem>());
  // Init also hides the coin, so a fresh one counts as idle until it is moved.
  mPoolItems.back()->Init(mSourcePos, mTargetPos);
  return mPoolItems.back();
}

void UI_HookAwardEffectControl::Init() {
  for (const Ref<UI_HookAwardEffect>& effect : mEffects) effect->Init();
}

void UI_HookAwardEffectControl::PlayEffect() {
  for (const Ref<UI_HookAwardEffect>& effect : mEffects) effect->PlayEffect();
}
