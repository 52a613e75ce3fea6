/*
 * Holds four independent effects for interface nodes: a vertical colour blend, a blinking group, a
 * button that shrinks under the pointer, and background layers that follow a moving node. The
 * first changes the mesh through a modifier, the button reacts to pointer events, and the other
 * two work frame by frame.
 */
#include "ui/widgets/decorations.h"

#include <algorithm>

#include "ui/input_helpers.h"
#include "ui/widgets/vertical_blend.h"

namespace {
constexpr float kAlphaReached = 0.01f;
constexpr float kPressedScale = 0.8f;
constexpr float kPressSeconds = 0.2f;
constexpr float kHoveredScale = 0.95f;
constexpr float kHoverSeconds = 0.1f;
// Smaller moves add up until they reach this.
constexpr float kSmallestParallaxMove = 1;
}  // namespace

COMPONENT(Gradient3);
COMPONENT(UI_BlinkingBlinking);
COMPONENT(UI_BtnTween);
COMPONENT(UI_BackgroundParrallax);

void Gradient3::OnCreate() { node()->Get<Graphic>()->SetMeshModifier({this, &Gradient3::ModifyMesh}); }

void Gradient3::ModifyMesh(std::vector<UiQuad>& mesh) const {
  VerticalBlend blend(bottomColor, topColor);
  // All quads are measured before one is painted, so the blend runs once over the whole mesh and
  // not anew in each quad.
  for (const UiQuad& quad : mesh) blend.Span(quad);
  for (UiQuad& quad : mesh) blend.Paint(quad);
}

void UI_BlinkingBlinking::OnCreate() {
  if (!canvasGroup) canvasGroup = node()->Get<CanvasGroup>();
  if (!m_image) m_image = node()->Get<Image>();
}

void UI_BlinkingBlinking::SetStopBlinking(bool stop) {
  m_bStopBlinking = stop;
  SetLit(!stop);
}

void UI_BlinkingBlinking::SetLit(bool lit) {
  if (m_image) m_image->SetEnabled(lit);
  UI_Alpha = lit ? 1 : 0;
}

void UI_BlinkingBlinking::Update() {
  if (!canvasGroup || m_bStopBlinking) return;
  // Covers a share of the remaining way: with a share of 0.1, alpha goes 0, 0.1, 0.19. The cap at
  // 1 keeps a long frame from overshooting. As the steps keep shrinking, the target counts as
  // reached within kAlphaReached, and then flips.
  canvasGroup->alpha = glm::mix(canvasGroup->alpha, UI_Alpha, std::min(mAlphaSpeed * Clock::Delta(), 1.f));
  if (std::abs(canvasGroup->alpha - UI_Alpha) <= kAlphaReached) UI_Alpha = 1 - UI_Alpha;
}

void UI_BtnTween::OnStart() {
  PointerTarget& pointer = *node()->GetOrAdd<PointerTarget>();
  pointer.onDown.Add(this, &UI_BtnTween::PressDown);
  pointer.onUp.Add(this, &UI_BtnTween::PressUp);
  pointer.onClick.Add(this, &UI_BtnTween::ClickEvent);
  HovorEventListener::Get(node())->SetPointerHovorHandler({this, &UI_BtnTween::HovorBtn});
}

void UI_BtnTween::PressDown() {
  ClickDownEvent();
  ScaleTo(kPressedScale, kPressSeconds, Ease::OutBack);
}

void UI_BtnTween::PressUp() { ScaleTo(1, kPressSeconds, Ease::OutBack); }

void UI_BtnTween::HovorBtn(Ref<Node>, bool hovered) {
  ScaleTo(hovered ? kHoveredScale : 1, kHoverSeconds, Ease::InCubic);
}

void UI_BtnTween::ScaleTo(float scale, float seconds, Ease ease) {
  // Press, release and hover all scale the same node, so the running tween has to end before the
  // next one starts.
  m_tween.Kill();
  m_tween = Tween::Scale(node(), Vec3(scale), seconds).SetEase(ease);
}

void UI_BackgroundParrallax::OnCreate() {
  previousPos = node()->LocalPosition();
  const auto isSibling = [this](const Ref<Node>& layer) { return layer->Parent() == node()->Parent(); };
  if (!std::all_of(backgrounds.begin(), backgrounds.end(), isSibling)) {
    Log::Error("UI_BackgroundParrallax backgrounds 必须是同一个父节点");
  }
}

void UI_BackgroundParrallax::LateUpdate() {
  const Vec3 axis = mVertical ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
  const float moved = glm::dot(node()->LocalPosition() - previousPos, axis);
  if (std::abs(moved) < kSmallestParallaxMove) return;
  float share = parallaxScale;
  for (const Ref<Node>& layer : backgrounds) {
    // Lowered before the first layer too: with a scale of 1 and a reduction of 0.2, a move of 10
    // shifts the layers by 8, 6, 4 and so on.
    share -= parallaxReductionFactor;
    layer->SetPosition(layer->Position() + axis * (moved * share));
  }
  previousPos = node()->LocalPosition();
}
