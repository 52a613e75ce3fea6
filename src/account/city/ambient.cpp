// The small, endless motions that bring a painted scene to life:
//   <Image sprite="Kit/glow" component="Ambient" m_seconds="3" m_dim="0.5"/>
#include <numbers>

#include "platform/platform.h"

namespace {

// Moves and fades its picture as a function of the time, about the place and colour that the layout gives it.
class Ambient final : public Component {
  void OnCreate() override {
    m_picture = node()->Get<Graphic>();
    m_home = Vec2(node()->Position());
    m_alpha = m_picture->GetColor().a;
  }

  void OnStart() override { Update(); }

  void Update() override {
    constexpr float kPi = std::numbers::pi_v<float>;
    const auto turn = static_cast<float>(std::fmod(Clock::GameTime() / m_seconds + m_phase, 1.0));
    const float wave = std::sin(2 * kPi * turn);
    const Vec2 place = m_home + m_sway * wave + m_drift * turn;
    node()->SetPosition(place.x, place.y);
    if (m_spin != 0) node()->SetEuler({0, 0, m_spin * turn});

    // What drifts fades out before it jumps back to its start.
    const float presence = m_drift == Vec2(0) ? 1 : std::min(1.0f, 2 * std::sin(kPi * turn));
    m_picture->SetAlpha(m_alpha * presence * (1 - m_dim * (wave + 1) / 2));
  }

  // The length of one round, and the share of it that has passed at the start.
  PROPERTY(float, m_seconds, 4);
  PROPERTY(float, m_phase, 0);
  // In each round: there and back, one way, degrees turned, and the share of its opacity that it loses and regains.
  PROPERTY(Vec2, m_sway, 0, 0);
  PROPERTY(Vec2, m_drift, 0, 0);
  PROPERTY(float, m_spin, 0);
  PROPERTY(float, m_dim, 0);

  Ref<Graphic> m_picture;
  Vec2 m_home{0};
  float m_alpha = 1;
};
COMPONENT(Ambient);

}  // namespace
