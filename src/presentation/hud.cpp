/*
 * Shows a fighter's values on its floating display and keeps that display above the fighter. New
 * values reach a bar through UpdateHud and new sizes through ResetSize, and both end in Fill,
 * which sets the width of the mask. HudController projects a point above the actor to the screen,
 * but only after the actor or the camera's picture has changed.
 */
#include "presentation/hud.h"

#include "platform/render/camera.h"
#include "presentation/actor_figure.h"
#include "resources/load_manager.h"
#include "resources/rows/hero_rows.h"
#include "resources/table_wrapper.h"

COMPONENT(UI_ValueBar);
COMPONENT(UI_ActorHud);

namespace {

// Of a bar's frame, on both sides together.
constexpr float kBorder = 2;
constexpr float kLeastChange = 0.00001f;
constexpr float kAboveHead = 1;

}  // namespace

void PlaceOverField(Node& widget, Vec3 point) {
  widget.SetWorldPosition({Vec2(Camera::Main()->WorldToScreen(point)), 0});
}

// Applied at once and not yet limited: 1.2 makes the mask too wide until the next ResetSize brings
// Value back to 1.
void UI_ValueBar::UpdateHud(int, int, float percentage) { Fill(Value = percentage); }

void UI_ValueBar::ResetSize() {
  // A NaN fails the comparison and so becomes 0, like a negative value.
  Value = Value > 0 ? std::min(Value, 1.f) : 0;
  if (std::abs(Width - _size.x) > kLeastChange || std::abs(Height - _size.y) > kLeastChange) {
    _size = {Width, Height};
    BackGournd->SetSize(_size);
    Bar->SetSize(_size - kBorder);
    Mask->SetPosition(-(Width - kBorder) / 2, Mask->Position().y);
    Fill(Value);
  } else if (std::abs(Value - _value) > kLeastChange) {
    Fill(Value);
  }
}

void UI_ValueBar::Fill(float value) {
  // At a width of 160 and a value of 0.5 the mask is (160 - 2) * 0.5 = 79 wide. An infinite or NaN
  // share, as from a division by a maximum of 0, empties the bar.
  _value = std::isfinite(value) ? value : 0;
  Mask->SetSize({(_size.x - kBorder) * _value, _size.y});
}

void UI_ActorHud::InitCampAndLevel(int heroId, int level) {
  _campType = static_cast<CampTypeEnum>(TableWrapper<HeroData>::At(heroId).Group);
  LoadManager::SetGroupIcon(Camp, _campType);
  Level->SetNumber(level);
}

void UI_ActorHud::SetSilence(bool isSilence) {
  // Repeated calls with the same state load no picture. The camp's icon comes back from _campType,
  // so InitCampAndLevel must have run before silence ends.
  if (std::exchange(_isSilence, isSilence) == isSilence) return;
  if (isSilence) return LoadManager::SetImageSprite(Camp, "Assets/ArtRes/UI/BuffIcon/chenmo.png", /*full=*/true);
  LoadManager::SetGroupIcon(Camp, _campType);
}

void UI_ActorHud::UpdateDigitalHp(int currentValue, int maxValue, float) {
  Hp->SetNumber(currentValue);
  MaxHp->SetNumber(maxValue);
}

HudController::HudController(const ActorFigure& actor) : m_actor(actor), m_anchor(actor.node()->Find("shadow")) {
  if (!m_anchor) m_anchor = actor.node();
}

void HudController::UpdatePosition() {
  // Leaves before LastPos is stored, so the first call with a widget still counts as a move and
  // places it.
  if (!Hud) return;
  const Vec3 position = m_anchor->WorldPosition();
  const bool moved = std::exchange(LastPos, position) != position;
  // A window of another size shows every point of the field elsewhere, though neither actor nor camera moved.
  const Rect picture = Camera::Main()->PixelRect();
  const bool resized = std::exchange(m_picture, picture) != picture;
  if (!moved && !resized) return;
  // Measured once and then kept, so a head that bobs in an animation does not shake the display. A
  // head at 1.8 gives an offset of 2.8.
  if (offsetY < 0) {
    const Ref<Node> head = m_actor.BindBoxAndPointList.FindFirstBindPointByName("Head");
    offsetY = (head ? head->WorldPosition().y : m_actor.Height()) + kAboveHead;
  }
  PlaceOverField(*Hud, position + Vec3(0, offsetY, 0));
}

void HudController::SetSilence(bool isSilence) {
  if (UIActorHud) UIActorHud->SetSilence(isSilence);
}

void HudController::SetVisible(bool visible) {
  if (Hud) Hud->SetActive(visible);
}
