// Sprites that are emitted, fly and fade in game time. They face the viewer, in the world or inside a canvas. A system
// starts over whenever it is enabled. Pairs of numbers are ranges; curves are values spread evenly over a life.
// A sprite is drawn as seen when the node's +z points to the right, and is flipped when that points to the left.
#pragma once

#include <memory>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/fields.h"

class ParticleSystem final : public Renderer {
 public:
  // Whether the scale of the ancestors counts, or only the node's own.
  enum class ScalingMode { Hierarchy, Local };
  // What a sprite's right side points along: the screen's, its own flight, or the node's +z.
  enum class Heading { None, Flight, Forward };

  ScalingMode scalingMode = ScalingMode::Hierarchy;
  // While it is off nothing new appears, and what is out lives on.
  PROPERTY(bool, emission, true);
  PROPERTY(int, queue, RenderQueue::kTransparent);

  // Multiplies the sizes and speeds of the particles to come.
  void ScaleBy(float factor) { m_factor *= factor; }
  float Factor() const { return m_factor; }
  int ParticleCount() const { return static_cast<int>(m_particles.size()); }

  int Queue() const override { return queue; }
  void Draw(const View& view, const Mat4& world) override;
  void PlaceInAtlas(const View& view, const Mat4& world) override;
  // For cameras: systems that they draw one after the other share a call, which this makes.
  static void Flush();
  void Read(Attributes& attributes) override;

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    // Where in the world the node stood when the particle appeared.
    Vec3 origin;
    float width;
    float roll;
    float spin;
    float life;
    float age = 0;
  };

  void OnEnable() override;
  void Update() override;
  void Move(Particle& particle, float seconds) const;
  void Emit(int count);
  Mat4 Scaled(const Mat4& world) const;
  Vec4 ColorAt(float fraction) const;
  // Where the sprite lies, at the size at which it is drawn.
  TextureRegion RegionFor(const Mat4& toView, const View& view) const;

  PROPERTY(std::shared_ptr<Sprite>, sprite);
  // After `delay`, `burst` appear at once and then `rate` a second, for `duration` seconds (0 is for ever).
  PROPERTY(float, delay, 0);
  PROPERTY(int, burst, 0);
  PROPERTY(float, rate, 0);
  PROPERTY(float, duration, 0);
  // A lifetime of 0 never ends.
  PROPERTY(Vec2, lifetime, 1, 1);

  // They appear within an ellipsoid, with `shell` on it, and with `ring` evenly around its waist.
  PROPERTY(Vec3, radius, 0, 0, 0);
  PROPERTY(bool, shell, false);
  PROPERTY(bool, ring, false);
  // They fly at `velocity`, plus `speed` away from the middle, which `scatter` weighs by axis.
  PROPERTY(Vec3, velocity, 0, 0, 0);
  PROPERTY(Vec2, speed, 0, 0);
  PROPERTY(Vec3, scatter, 1, 1, 1);
  PROPERTY(float, gravity, 0);
  PROPERTY(float, drag, 0);
  // Degrees a second about the node's y axis.
  PROPERTY(float, orbit, 0);
  // They stay behind when the node moves.
  PROPERTY(bool, trail, false);

  PROPERTY(Vec2, width, 1, 1);
  // Factors on the height: of the sprite, and of its place on the screen, which lays it on the ground.
  PROPERTY(float, stretch, 1);
  PROPERTY(float, squash, 1);
  PROPERTY(Vec2, roll, 0, 0);
  PROPERTY(Vec2, spin, 0, 0);
  // The sprite's point that lies on the particle, in fractions.
  PROPERTY(Vec2, anchor, 0.5f, 0.5f);
  PROPERTY(std::vector<float>, grow, 1.f);
  PROPERTY(std::vector<float>, fade, 1.f);
  PROPERTY(Color, tint);
  // From 0, paint, to 1, light that adds to what lies behind.
  PROPERTY(float, glow, 0);

  Color m_endTint;
  Heading m_heading = Heading::None;
  float m_factor = 1;
  float m_time = 0;
  float m_owed = 0;
  Vec3 m_lastOrigin{0};
  bool m_begun = false;
  std::vector<Particle> m_particles;
};
