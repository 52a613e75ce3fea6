/*
 * Animates the shield that tells victory or defeat, and the falling confetti. Play has Reset put
 * the parts into their starting pose, then runs ShieldShow for a win, with bursts from AddSparks,
 * or ShieldStay for a loss. Recede later takes a won shield from its near, large pose to the far,
 * small one. m_motion holds the current sequence and m_turning the endless turn of the rays, so
 * that Reset can kill both before a new start.
 */
#include "battle/result/result_shield.h"

#include <cmath>
#include <numbers>

namespace {

constexpr Vec3 kNear{0, 0, 0};
constexpr Vec3 kFar{0, 250, 0};
constexpr float kNearScale = 1.4f;
constexpr float kFarScale = 1;

// The entrances are timed in beats, which last this long at speed 1.
constexpr float kBeatSeconds = 0.4f;
constexpr float kStrikeScale = 3;
constexpr float kFoldedWing = 50;
constexpr float kDroopingWing = -22;
constexpr float kSinkHeight = 160;
constexpr float kRingScale = 4;
constexpr float kSparkReach = 620;
constexpr float kRaysTurnSeconds = 40;
constexpr float kFullTurn = 360;

// The left wing is the right one, mirrored by its parent.
Vec3 WingAngle(float degrees) { return {0, 0, degrees}; }

// Lets its children flutter down its rectangle, over and over.
class Confetti final : public Component {
  static constexpr float kSway = 40;
  static constexpr float kSlowest = 110;
  static constexpr float kFastest = 260;
  static constexpr float kSpin = 70;

  // One scrap of paper. Its start is in fractions of the rectangle.
  struct Scrap {
    Ref<Node> node;
    Vec2 start;
    float speed;
  };

  void OnEnable() override {
    m_time = 0;
    // Collected anew at each enabling, so every showing has fresh random starts and speeds.
    m_scraps.clear();
    for (const Ref<Node>& child : node()->Children()) {
      m_scraps.push_back(
          {child, {Random::Range(0.f, 1.f), Random::Range(0.f, 1.f)}, Random::Range(kSlowest, kFastest)});
    }
  }

  void Update() override {
    m_time += Clock::UnscaledDelta();
    const Vec2 area = node()->Size();
    for (const Scrap& scrap : m_scraps) {
      // Faster scraps also sway and spin faster. At speed 220 the phase starts at 220 and grows by
      // 2 a second; the differing starts keep the scraps out of step.
      const float phase = scrap.speed * (1 + m_time / kSlowest);
      // Each starts above the upper edge, and comes back there once it has passed the lower one.
      const float fallen = std::fmod(scrap.speed * m_time - scrap.start.y * area.y / 2, area.y + 2 * kSway);
      // In an area 1000 high, y runs from 540 down to -540, which is 40 beyond each edge, and then
      // wraps. std::fmod keeps the sign, so a scrap whose first value is negative begins higher
      // still, at up to 1040.
      scrap.node->SetPosition((scrap.start.x - 0.5f) * area.x + std::sin(phase) * kSway, area.y / 2 + kSway - fallen);
      scrap.node->SetEuler({0, 0, phase * kSpin});
      // The cosine squeezes the scrap and turns it upside down in turn, which looks like paper
      // tumbling over.
      scrap.node->SetScale({1, std::cos(2 * phase), 1});
    }
  }

  std::vector<Scrap> m_scraps;
  float m_time = 0;
};

}  // namespace

COMPONENT(Confetti);
COMPONENT(ShieldMats);
COMPONENT(ResultShield);

void ShieldMats::SetGray(bool isGray) {
  for (const Ref<Node>& part : shield) part->SetGrey(isGray);
  for (const Ref<Node>& star : stars) star->SetGrey(isGray);
}

void ResultShield::Play(bool win, float speed, Action onComplete) {
  // This must precede the new sequence: it kills the old one and sets the values from which the
  // tweens start.
  Reset(win);
  const float beat = kBeatSeconds / speed;
  m_motion = (win ? ShieldShow(beat) : ShieldStay(beat)).OnComplete(std::move(onComplete));
}

void ResultShield::Recede(float seconds, Action onComplete) {
  // The particles go only once the shield has arrived. The rays keep turning, since m_turning is
  // left alone.
  m_motion = Tween::Sequence(this)
                 .Append(Tween::Move(node(), kFar, seconds).SetEase(Ease::InQuad))
                 .Join(Tween::Scale(node(), Vec3(kFarScale), seconds).SetEase(Ease::InQuad))
                 .AppendCallback({this, [this] { m_Particles->SetActive(false); }})
                 .OnComplete(std::move(onComplete));
}

void ResultShield::Reset(bool win) {
  m_motion.Kill();
  m_turning.Kill();
  m_Emblem->SetGray(!win);
  for (const Ref<Node>& part : {m_Victory, m_Rays, m_Particles}) part->SetActive(win);
  for (const Ref<Node>& part : {m_Defeat, m_Crack}) part->SetActive(!win);
  for (const Ref<Node>& part : {m_Victory, m_Rays}) part->SetScale(0);
  for (const Ref<Node>& star : m_Stars) star->SetScale(win ? 0 : 1);
  for (const Ref<Node>& wing : m_Wings) {
    wing->SetEuler(WingAngle(win ? kFoldedWing : 0));
    wing->SetScale(win ? 0 : 1);
  }
  m_Crest->SetScale(win ? kStrikeScale : 1);
  m_Fade->alpha = 0;
  // A won shield starts in place and its parts grow. A lost one starts whole at a height of 250 +
  // 160 = 410, for ShieldStay to drop it to 250.
  node()->SetLocalPosition(win ? kNear : kFar + Vec3(0, kSinkHeight, 0));
  node()->SetScale(win ? kNearScale : kFarScale);
}

Tween ResultShield::ShieldShow(float beat) {
  m_Rays->SetEuler(Vec3(0));
  m_turning =
      Tween::Rotate(m_Rays, {0, 0, -kFullTurn}, kRaysTurnSeconds).SetEase(Ease::Linear).SetLoops(Tween::kForever);
  const auto pop = [beat](Ref<Node> part) { return Tween::Scale(part, Vec3(1), beat).SetEase(Ease::OutBack); };
  const Tween entrance = Tween::Sequence(this)
                             .Append(Tween::Scale(m_Crest, Vec3(1), beat).SetEase(Ease::InCubic))
                             .Join(Tween::Fade(m_Fade, 1, beat / 2))
                             .Append(pop(m_Rays));
  for (const Ref<Node>& wing : m_Wings) {
    // Join ties the wings to the tween appended last, so they unfold together with the rays during
    // the second beat.
    entrance.Join(pop(wing)).Join(Tween::Rotate(wing, WingAngle(0), beat).SetEase(Ease::OutBack));
  }
  entrance.Append(pop(m_Victory));
  // The victory sign starts at beat 2. The stars follow at beats 2.5, 3, 3.5 and so on, each
  // overlapping the one before by half a beat.
  float at = 2 * beat;
  for (const Ref<Node>& star : m_Stars) entrance.Insert(at += beat / 2, pop(star));
  // The burst starts at beat 1, just as the crest has shrunk to its full impact, and fades until
  // beat 4.
  AddSparks(entrance, beat, 3 * beat);
  // One beat of rest follows before the completion callback is called.
  return entrance.AppendInterval(beat);
}

Tween ResultShield::ShieldStay(float beat) {
  const Tween entrance = Tween::Sequence(this)
                             .Append(Tween::Move(node(), kFar, 2 * beat).SetEase(Ease::OutBounce))
                             .Join(Tween::Fade(m_Fade, 1, beat));
  // The drop takes two beats. The wings start to sink after the first and finish at beat 3, one
  // beat after the landing.
  for (const Ref<Node>& wing : m_Wings) entrance.Insert(beat, Tween::Rotate(wing, WingAngle(kDroopingWing), 2 * beat));
  return entrance;
}

void ResultShield::AddSparks(const Tween& entrance, float at, float seconds) {
  const auto flare = [&](Ref<Image> image) {
    // Hidden at once, because the tween shows the image only when its time in the sequence comes.
    image->SetAlpha(0);
    entrance.Insert(
        at, Tween::Value(this, 1, 0, seconds, [image](float alpha) { image->SetAlpha(alpha); }).SetEase(Ease::InQuad));
  };
  flare(m_Ring);
  m_Ring->node()->SetScale(1);
  entrance.Insert(at, Tween::Scale(m_Ring->node(), Vec3(kRingScale), seconds).SetEase(Ease::OutCubic));
  for (const Ref<Image>& spark : m_Sparks) {
    const float angle = Random::Range(0.f, 2 * std::numbers::pi_v<float>);
    // Each spark flies in a random direction and ends 310 to 620 units from the centre.
    const Vec3 end = Vec3(std::cos(angle), std::sin(angle), 0) * Random::Range(kSparkReach / 2, kSparkReach);
    flare(spark);
    spark->node()->SetLocalPosition(Vec3(0));
    entrance.Insert(at, Tween::Move(spark->node(), end, seconds).SetEase(Ease::OutCubic));
  }
}
