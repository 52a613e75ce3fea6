/*
 * Moves pictures round a ring of fixed places. A drag or button calls Move, which stops the shake
 * and has Send start one tween for each place; on arrival each picture is entered in its new
 * place, and the one reaching the last place starts the shake again. The subclasses fill m_ginfo
 * in OnCreate and decide in Travel which way a picture goes. A place's live tween is also the sign
 * that the ring is turning, so arrivals must clear it.
 */
#include "ui/widgets/carousels.h"

#include <algorithm>
#include <map>

#include "core/ui_sound.h"
#include "resources/load_manager.h"

namespace {

constexpr float kShakePause = 1.5f;
constexpr float kShakeSeconds = 0.5f;
constexpr Vec3 kShakeStrength{10, 10, 0};

constexpr float kQuarterTurn = 90;
// A way between two places of the ellipse is made of this many straight pieces.
constexpr int kPathPieces = 3;
// Indexed by place, a quarter turn apart: right, back, left, front. The back is smallest and drawn
// first, the front largest and drawn last.
constexpr struct {
  float scale;
  int order;
} kEllipsePlaces[] = {{0.8f, 1}, {0.6f, 0}, {0.8f, 2}, {1.2f, 3}};

constexpr char kFlowSpeed[] = "_Speed";
constexpr int kSpecialGroup = 5;

bool IsOutOfSight(int place) { return place == 1 || place == 2; }

}  // namespace

COMPONENT(Ellipse);
COMPONENT(Ellipse2);

void Carousel::OnStart() {
  node()->GetOrAdd<PointerTarget>()->onEndDrag.Add(this, [this](const PointerEvent& event) {
    if (event.position.x != event.pressPosition.x) Move(event.position.x > event.pressPosition.x);
  });
}

bool Carousel::IsTurning() const {
  return std::any_of(m_ginfo.begin(), m_ginfo.end(), [](const GroupInfo& place) { return bool(place._tween); });
}

void Carousel::Move(bool isRight) {
  if (IsTurning()) return;
  // Must come before the tweens start: it puts the front picture back in its place and tells
  // OnShake while Front() is still the picture that leaves.
  KillShake();
  const int count = static_cast<int>(m_ginfo.size());
  // Going left is a shift of count - 1: with four places, 0 goes to 3 and 1 goes to 0.
  const int shift = isRight ? 1 : count - 1;
  for (int place = 0; place < count; ++place) Send(place, (place + shift) % count, isRight);
  // Hung on one tween only, so the order changes once a move. At half time no arrival has
  // rewritten `_group` yet, which RestoreOrder relies on when it adds the shift.
  m_ginfo.front()._tween.InsertCallback(animation_time / 2, {this, [=, this] { RestoreOrder(shift); }});
}

void Carousel::Send(int from, int to, bool isRight) {
  // Fetched now, because another picture's arrival may overwrite this place before this one
  // arrives.
  const Ref<Node> picture = m_ginfo[from]._group;
  const auto arrive = [=, this] {
    m_ginfo[from]._tween = {};
    m_ginfo[to]._group = picture;
    if (to + 1 == std::ssize(m_ginfo)) CreateShake();
  };
  m_ginfo[from]._tween =
      Tween::Sequence(this)
          .Append(Travel(from, to, isRight).SetEase(Ease::InQuad))
          .Join(Tween::Scale(picture, Vec3(m_ginfo[to]._scale), animation_time).SetEase(Ease::InQuad))
          .OnComplete(this, arrive);
}

// Gives each picture the drawing order of the place `shift` further on: lowest first, so that none displaces another.
void Carousel::RestoreOrder(int shift) {
  std::map<int, Ref<Node>> byOrder;
  for (size_t place = 0; place < m_ginfo.size(); ++place) {
    byOrder[m_ginfo[(place + shift) % m_ginfo.size()]._index] = m_ginfo[place]._group;
  }
  for (const auto& [order, picture] : byOrder) picture->SetSiblingIndex(order);
}

void Carousel::CreateShake() {
  if (_shake) return;
  _shake = Tween::Sequence(this)
               .AppendInterval(kShakePause)
               .Append(Tween::ShakePosition(Front(), kShakeStrength, kShakeSeconds))
               .SetLoops(Tween::kForever);
  OnShake(true);
}

void Carousel::KillShake() {
  if (!_shake) return;
  std::exchange(_shake, {}).Kill();
  // The shake may be cut off in mid-swing, so the exact position is set again.
  Front()->SetLocalPosition(m_ginfo.back()._pos);
  OnShake(false);
}

void Ellipse::OnCreate() {
  mInstance = this;
  for (const auto& [scale, order] : kEllipsePlaces) {
    const Ref<Node> picture = m_group.at(m_ginfo.size());
    // With the default radii the offsets from the centre are (200, 0), (0, 100), (-200, 0) and (0,
    // -100).
    const Vec3 position = getPosition(kQuarterTurn * m_ginfo.size(), m_center->LocalPosition());
    picture->SetScale(picture->Scale() * scale);
    picture->SetLocalPosition(position);
    m_ginfo.push_back({picture, position, scale, order});
  }
  RestoreOrder(0);
}

Vec3 Ellipse::getPosition(float degrees, Vec3 center) const {
  const float angle = glm::radians(degrees);
  return {center.x + std::cos(angle) * m_widthR, center.y + std::sin(angle) * m_heightR, 0};
}

Tween Ellipse::Travel(int from, int, bool isRight) {
  const auto corner = [=, this](float index) {
    const float turn = index / kPathPieces;
    return getPosition(kQuarterTurn * (from + (isRight ? turn : -turn)), m_center->LocalPosition());
  };
  const Ref<Node> picture = m_ginfo[from]._group;
  // From place 0 to the right the corners lie at 0, 30, 60 and 90 degrees; at 1.5 the picture is
  // midway between those at 30 and 60. At the end, 3, the weight of the next corner is 0, so it
  // stops exactly on its place.
  return Tween::Value(picture.Get(), 0, kPathPieces, animation_time, [=](float along) {
    const float piece = std::floor(along);
    picture->SetLocalPosition(glm::mix(corner(piece), corner(piece + 1), along - piece));
  });
}

void Ellipse2::OnCreate() {
  mInstance = this;
  for (const Ref<Node>& picture : m_group) {
    m_ginfo.push_back({picture, picture->LocalPosition(), picture->Scale().x, picture->SiblingIndex()});
    if (!m_mat) continue;
    // Each picture gets its own copy, so that one can flow alone. The shared material keeps the
    // speed that OnShake reads back.
    const std::shared_ptr<Material> own = picture->Get<Image>()->material = m_mat->Clone();
    own->SetFloat(kFlowSpeed, 0);
  }
}

void Ellipse2::Move(bool isRight) {
  if (const Ref<UISound> usound = node()->Get<UISound>()) usound->PlaySound();
  Carousel::Move(isRight);
}

// The name has to parse as a number; otherwise value() throws.
int Ellipse2::FrontGroup() const { return ParseNumber<int>(Front()->Name()).value(); }

// A picture goes out of sight where it stands, and comes back where it is going.
Tween Ellipse2::Travel(int from, int to, bool) {
  // Turning right, the picture going from 0 to 1 stays at place 0, and the one going from 2 to 3
  // is put at place 3 at once. Its tween still lasts the full time, since Send joins the scaling
  // to it.
  return Tween::Move(m_ginfo[from]._group, m_ginfo[IsOutOfSight(to) ? from : to]._pos,
                     IsOutOfSight(from) ? 0 : animation_time);
}

void Ellipse2::OnShake(bool shaking) {
  if (m_mat) Front()->Get<Image>()->material->SetFloat(kFlowSpeed, shaking ? m_mat->GetFloat(kFlowSpeed) : 0);
  if (!shaking) return;
  const bool special = FrontGroup() == kSpecialGroup;
  m_specIcon->SetActive(special);
  m_icon->SetActive(!special);
  if (!special) LoadManager::SetProphetTreeGroupIcon(m_icon, FrontGroup());
}
