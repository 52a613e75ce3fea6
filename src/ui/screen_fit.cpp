/*
 * Adapts nodes to one ratio: how much wider or narrower the screen is than the reference.
 * UI_AutoAspect polls the screen size, refits its root and raises a counter; its dependants
 * compare that counter with their own in Update and then call Resize. These resizes start from the
 * values saved in OnCreate, so they don't add up.
 */
#include "ui/screen_fit.h"

#include <algorithm>

namespace {

// The canvas that is scaled to the screen; those inside it only sort.
Ref<Canvas> OutermostCanvas(Ref<Node> node) {
  Ref<Canvas> outermost;
  for (; node; node = node->Parent()) {
    if (const Ref<Canvas> canvas = node->Get<Canvas>()) outermost = canvas;
  }
  return outermost;
}

float ScreenWidening(const Canvas& canvas) {
  // The minimum of 1 keeps the ratio above 0 and its inverse finite. On a 1920x1080 reference, a
  // 2400x1080 screen gives 1.25 and a 1440x1080 one 0.75.
  const Vec2 ratio = glm::max(Screen::Size(), Vec2(1)) / canvas.reference;
  return ratio.x / ratio.y;
}

// How much more room there is along each axis than on the reference screen, once the form is fitted.
Vec2 ExtraRoom(float widening) { return widening > 1 ? Vec2(widening, 1) : Vec2(1, 1 / widening); }

Vec3 ScaledFlat(Vec3 scale, float factor) { return scale * Vec3(factor, factor, 1); }

}  // namespace

COMPONENT(UI_AutoAspect);
COMPONENT(UIBgScale);
COMPONENT(UIButtonScale);
COMPONENT(UIFixedScale);
COMPONENT(UIScrollViewScale);
COMPONENT(UISplashScale);
COMPONENT(UIMoveFollow);
COMPONENT(UI_SetRenderQueue);

void UI_AutoAspect::OnCreate() {
  m_scale = node()->Scale();
  m_frame = node()->frame();
}

void UI_AutoAspect::Update() {
  if (Screen::Size() != m_screen) Resize();
}

Vec3 UI_AutoAspect::FittedScale() const { return ScaledFlat(m_scale, std::min(m_widening, 1.f)); }

void UI_AutoAspect::Resize() {
  const Ref<Canvas> canvas = OutermostCanvas(node());
  if (!canvas) return;
  // Stored only once a canvas is found, so without one Update tries again on the next frame.
  m_screen = Screen::Size();
  m_widening = ScreenWidening(*canvas);
  node()->SetScale(FittedScale());

  // Anchors spread about the pivot by the inverse, so a root that fills its parent still does when shrunk.
  const float spread = 1 / std::min(m_widening, 1.f);
  // The pivot's point between the anchors stays put. At a widening of 0.8, anchors 0 and 1 with
  // pivot 0.5 become -0.125 and 1.125: 1.25 times the parent, which the scale of 0.8 brings back
  // to 1.
  const Vec2 fixedPoint = glm::mix(m_frame.anchorMin, m_frame.anchorMax, m_frame.pivot);
  Frame frame = node()->frame();
  frame.anchorMin = fixedPoint + (m_frame.anchorMin - fixedPoint) * spread;
  frame.anchorMax = fixedPoint + (m_frame.anchorMax - fixedPoint) * spread;
  node()->SetFrame(frame);
  ++m_refreshTimes;
}

void AspectDependant::OnCreate() {
  m_scale = node()->Scale();
  m_position = node()->Position();
  m_size = node()->frame().size;
}

void AspectDependant::OnStart() {
  Update();
  if (!m_auto) Log::Error("root go must add UI_AutoAspect");
}

void AspectDependant::Update() {
  if (!m_auto) m_auto = node()->GetInParents<UI_AutoAspect>();
  if (!m_auto || m_refreshTimes == m_auto->RefreshTimes()) return;
  m_refreshTimes = m_auto->RefreshTimes();
  Resize(m_auto->Widening());
}

// On a narrow screen the inverse cancels the shrinking of the root: 0.8 there times 1.25 here is
// 1.
void UIBgScale::Resize(float widening) { node()->SetScale(ScaledFlat(m_scale, std::max(widening, 1 / widening))); }

void UIButtonScale::Resize(float widening) { node()->SetPosition(m_position * Vec3(ExtraRoom(widening), 1)); }

void UIFixedScale::Resize(float widening) {
  // The comparison serves as the index: false takes x, true takes y.
  node()->SetScale(ScaledFlat(m_scale, ExtraRoom(widening)[m_type == FixedType::HeightFixed]));
}

void UIScrollViewScale::Resize(float widening) {
  const Vec2 size = m_size * (m_type == ScrollType::Horizontal ? Vec2(widening, 1) : Vec2(1, 1 / widening));
  node()->SetSize(size);
  // Half the growth comes off the position: a width of 800 at 1.25 becomes 1000 and x moves by
  // -100.
  node()->SetPosition(m_position - Vec3((size - m_size) / 2.f, 0));
}

void UISplashScale::OnStart() {
  const Ref<RawImage> picture = node()->Get<RawImage>();
  const Ref<Canvas> canvas = OutermostCanvas(node());
  if (!canvas || !picture || !picture->GetTexture()) return;
  const Vec2 cover = canvas->reference / picture->GetTexture()->Size();
  const Vec3 scale = node()->Scale();
  const float factor = std::max(cover.x, cover.y) * ExtraRoom(ScreenWidening(*canvas)).x * scale.x;
  node()->SetScale({factor, factor, scale.z});
}

void UIMoveFollow::OnStart() {
  localPos = follower->ToLocal(node()->WorldPosition());
  previousPos = follower->WorldPosition();
}

void UIMoveFollow::LateUpdate() {
  constexpr float kSmallestMove = 0.01f;
  // previousPos changes only when the node is moved, so small steps add up: at 0.004 a frame in
  // one direction, the third passes the limit.
  if (!follower || glm::distance(follower->WorldPosition(), previousPos) < kSmallestMove) return;
  node()->SetWorldPosition(follower->ToWorld(localPos));
  previousPos = follower->WorldPosition();
}
