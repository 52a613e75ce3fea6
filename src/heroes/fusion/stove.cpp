/*
 * Runs the stove button through press, release and reply. SetCompose decides which path a press
 * takes: with fusion possible the glow rises, and a release over the button lights the flames and
 * raises onFuse. The fire then burns until the owner calls ComposeFinish, or OnClose resets
 * everything. Glow changes over time go through GlowTo, which starts from the current level in yc.
 */
#include "heroes/fusion/stove.h"

#include "platform/render/particle_system.h"

COMPONENT(UI_Stove);

namespace {

constexpr float kFullGlow = 0.5f;
constexpr float kGlowSeconds = 0.3f;
constexpr int kPressClip = 0;
constexpr int kFuseClip = 1;

}  // namespace

void UI_Stove::OnCreate() {
  m_button->onDown.Add(this, &UI_Stove::Press);
  m_button->onUp.Add(this, &UI_Stove::Release);
  OnClose();
}

void UI_Stove::SetCompose(bool possible) {
  canCompose = possible;
  m_power->SetAlpha(possible ? 1 : 0);
  m_button_press->SetAlpha(possible ? 0 : 1);
}

void UI_Stove::PlayEntry() {
  constexpr int kUp = 1;
  constexpr float kDepth = 500;
  constexpr float kLiftSeconds = 0.3f;
  constexpr float kSwingSeconds = 0.1f;
  constexpr float kSwings[] = {-4, 2.3f, -1.2f, 0.5f, 0};
  m_entry.Kill();
  node()->SetLocalPosition({0, -kDepth, 0});
  m_entry = Tween::Sequence(this).Append(Tween::MoveAxis(node(), kUp, 0, kLiftSeconds).SetEase(Ease::InCirc));
  // The swings follow the lift and shrink to 0, so the node ends upright after 0.3 + 5 × 0.1 = 0.8
  // seconds.
  for (const float degrees : kSwings) m_entry.Append(Tween::Rotate(node(), {0, 0, degrees}, kSwingSeconds));
}

void UI_Stove::Press() {
  bsound->PlaySound(kPressClip);
  if (!canCompose) return;
  SetGlow(0);
  GlowTo(kFullGlow);
}

void UI_Stove::Release(const PointerEvent& event) {
  if (!canCompose) {
    // Press raises no glow while fusion is impossible, so it is set to full here to have something
    // to fall from.
    SetGlow(kFullGlow);
    Fall();
    onBlocked();
  } else if (event.hit && event.hit->IsWithin(*m_button->node())) {
    SetBurning(true);
    onFuse();
    bsound->PlaySound(kFuseClip);
  } else {
    Fall();
  }
}

void UI_Stove::ComposeFinish(bool success) {
  constexpr float kShineSeconds = 1.5f;
  constexpr float kFallAt = 0.9f;
  if (!success) return Fall();
  m_shine->SetActive(true);
  shineTween.Kill();
  // Fall starts at 0.9 seconds and takes 0.3, so the glow is gone before the shine ends at 1.5.
  shineTween = Tween::Sequence(this).AppendInterval(kShineSeconds).InsertCallback(kFallAt, {this, &UI_Stove::Fall});
  shineTween.OnComplete(this, [this] { m_shine->SetActive(false); });
}

void UI_Stove::OnClose() {
  shineTween.Kill();
  ycTween.Kill();
  m_shine->SetActive(false);
  SetGlow(0);
  SetBurning(false);
}

void UI_Stove::Fall() {
  // The flames go out only when the glow has reached 0.
  GlowTo(0).OnComplete(this, [this] { SetBurning(false); });
}

Tween UI_Stove::GlowTo(float level) {
  ycTween.Kill();
  return ycTween = Tween::Value(this, yc, level, kGlowSeconds, [this](float value) { SetGlow(value); });
}

void UI_Stove::SetGlow(float level) {
  yc = level;
  m_stove->SetFillAmount(level / kFullGlow);
}

void UI_Stove::SetBurning(bool burning) {
  for (const Ref<ParticleSystem>& flame : m_fire) flame->emission = burning;
  m_bg->SetActive(!burning);
}
