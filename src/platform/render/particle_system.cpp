/*
 * Simulates sprite particles on the processor and draws them in batches. Update ages and moves the
 * living particles, removes the expired ones and then emits what the burst and the rate have come
 * to owe. Draw turns each particle into two triangles in view space and adds them to g_batch,
 * which all systems share, so neighbours on one texture page need a single draw call. A batch is
 * drawn by Flush, when the page changes or when there is no camera.
 */
#include "platform/render/particle_system.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>

#include <glm/gtc/packing.hpp>

#include "platform/os/clock.h"
#include "platform/os/screen.h"
#include "platform/render/first_draw.h"

COMPONENT(ParticleSystem);

namespace {

// The limit for one system. Update drops what would go beyond it.
constexpr int kMostParticles = 500;
// Two triangles that make up the unit square. The same numbers place a corner and pick its spot in
// the texture region.
constexpr Vec2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};

// DrawTriangles describes this layout to GL, and its attribute numbers match the locations in
// g_shader.
struct Vertex {
  // In view space.
  Vec3 position;
  Vec2 uv;
  // Four bytes with red in the lowest, as packUnorm4x8 makes them. GL reads them back as fractions
  // from 0 to 1.
  uint32_t color;
};

// Positions arrive in view space, so only the projection is left to apply. That is what lets
// systems on different nodes share a draw. The colour can be flat because all six vertices of a
// particle carry the same one.
Shader g_shader("Particles/Sprite", {RenderQueue::kTransparent, Shader::Blend::Over, Shader::Cull::Off, false, false},
                R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_projection;
out vec2 v_uv;
flat out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = u_projection * vec4(a_position, 1.0);
})",
                R"(
uniform sampler2D u_texture;
in vec2 v_uv;
flat in vec4 v_color;
out vec4 fragColor;
void main() { fragColor = texture(u_texture, v_uv) * v_color; })");

// The array and its buffer are made at the first call and kept. Each call replaces the buffer's
// whole contents.
void DrawTriangles(const std::vector<Vertex>& vertices) {
  static GLuint array = 0, buffer = 0;
  if (!array) {
    glGenVertexArrays(1, &array);
    glGenBuffers(1, &buffer);
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const auto offset = [](size_t bytes) { return reinterpret_cast<const void*>(bytes); };
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), offset(offsetof(Vertex, color)));
    for (const GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
  }
  glBindVertexArray(array);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
  ++g_drawCalls;
  glBindVertexArray(0);
}

// The sprites come from a page of the atlas, whose height, unlike the white picture's, is no power of two: the first
// real draw still makes the sampling of such a page, a fraction of a millisecond, and shares the rest.
const FirstDraw kSparks([] {
  g_shader.Use();
  g_shader.Set("u_projection", Mat4(1));
  Texture::White()->Bind();
  DrawTriangles(std::vector<Vertex>(3));
});

// The sprites of successive systems that share a texture page, not yet drawn.
struct {
  std::vector<Vertex> vertices;
  Texture* texture = nullptr;
  Mat4 projection{1};
} g_batch;

// Equal ends give the value itself and use up no random number.
float Within(Vec2 range) { return range.x == range.y ? range.x : Random::Range(range.x, range.y); }

// Spreads directions evenly over the sphere: slices of equal height have equal area, so the height
// can be drawn uniformly. Uniform angles in both directions would crowd the poles.
Vec3 AnyDirection() {
  const float height = Random::Range(-1.f, 1.f), angle = Random::Range(0.f, glm::two_pi<float>());
  const float across = std::sqrt(1 - height * height);
  return {across * std::cos(angle), height, across * std::sin(angle)};
}

// Reads a curve of evenly spaced values. For {0, 1, 0} and 0.75 the place is 1.5, halfway between
// the last two, which gives 0.5. The curve must not be empty; at a fraction of 1 the `min` keeps
// the second index inside.
float Sample(const std::vector<float>& curve, float fraction) {
  const float place = fraction * static_cast<float>(curve.size() - 1);
  const auto before = static_cast<size_t>(place);
  return glm::mix(curve[before], curve[std::min(before + 1, curve.size() - 1)], glm::fract(place));
}

glm::mat2 Turn(float radians) { return {std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians)}; }

// Points a sprite along a direction on the screen, and keeps its top up.
glm::mat2 Along(Vec2 direction) {
  // For a direction to the left, the turn alone would leave the sprite upside down. With (-1, 0)
  // it is half a circle, which sends up to down, and the flip beforehand brings it back.
  return Turn(std::atan2(direction.y, direction.x)) * glm::mat2(1, 0, 0, direction.x < 0 ? -1 : 1);
}

}  // namespace

void ParticleSystem::Read(Attributes& attributes) {
  // Set first, so that without an endTint the colour stays the same for the whole life.
  m_endTint = tint;
  attributes.Read("endTint", m_endTint);
  attributes.Read("heading", m_heading, {"none", "flight", "forward"});
  attributes.Read("scaling", scalingMode, {"hierarchy", "local"});
  // Sample reads the last value of a curve, and RegionFor and Draw use the sprite without asking
  // whether it is there.
  if (!sprite || grow.empty() || fade.empty()) attributes.Fail("particles need a sprite, and a value in each curve");
}

// Starts over completely: with m_begun cleared, the delay runs again and the burst comes once
// more.
void ParticleSystem::OnEnable() {
  m_particles.clear();
  m_time = m_owed = 0;
  m_begun = false;
}

void ParticleSystem::Update() {
  const float seconds = Clock::Delta();
  // Particles move before new ones are emitted, so a new one is first drawn where it was born.
  for (Particle& particle : m_particles) Move(particle, seconds);
  // A life of 0 or less means that the particle does not expire.
  std::erase_if(m_particles,
                [](const Particle& particle) { return particle.life > 0 && particle.age >= particle.life; });

  // The emitting time that had passed before this frame, so a frame that spans the end of the
  // delay counts only the part after it.
  const float before = std::max(m_time - delay, 0.f);
  m_time += seconds;
  if (m_time < delay) return;
  if (!std::exchange(m_begun, true)) {
    m_owed = static_cast<float>(burst);
    m_lastOrigin = node()->WorldPosition();
  }
  // Adds the emitting time within this frame, cut off at the duration. With a delay of 1, a step
  // from 0.9 to 1.1 counts 0.1, which at a rate of 20 owes 2 particles. Once the duration is over
  // the difference turns negative, and the outer `max` makes it 0.
  m_owed += rate * std::max((duration > 0 ? std::min(m_time - delay, duration) : m_time - delay) - before, 0.f);
  const float due = std::floor(m_owed);
  // The fraction is carried over, so low rates still emit at high frame rates. The whole part is
  // paid off even while `emission` is off, so nothing piles up for later.
  m_owed -= due;
  // Emit is called for a count of 0 too, which still brings m_lastOrigin up to date.
  if (emission) Emit(static_cast<int>(std::min(due, static_cast<float>(kMostParticles - ParticleCount()))));
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
  particle.age += seconds;
  particle.roll += particle.spin * seconds;
  particle.velocity.y -= gravity * m_factor * seconds;
  // The exponential makes drag independent of the frame rate: two half steps slow a particle as
  // much as one whole step.
  particle.velocity *= std::exp(-drag * seconds);
  particle.position += particle.velocity * seconds;
  if (orbit != 0) particle.position = EulerRotation({0, orbit * seconds, 0}) * particle.position;
}

// A trail is spread along the way that the node came in this frame.
void ParticleSystem::Emit(int count) {
  const Vec3 origin = trail ? node()->WorldPosition() : Vec3(0);
  for (int i = 0; i < count; ++i) {
    // Runs up to and including 1, so the last particle of a trail is born at the node's present
    // place. It also spaces a ring evenly: 4 particles stand at 90, 180, 270 and 360 degrees.
    const float share = static_cast<float>(i + 1) / static_cast<float>(count);
    const float angle = share * glm::two_pi<float>();
    const Vec3 outward = ring ? Vec3(std::cos(angle), 0, std::sin(angle)) : AnyDirection();
    const float reach = shell || ring ? 1 : std::sqrt(Random::Range(0.f, 1.f));
    m_particles.push_back({.position = outward * radius * reach * m_factor,
                           .velocity = (velocity + outward * scatter * Within(speed)) * m_factor,
                           .origin = glm::mix(m_lastOrigin, origin, share),
                           .width = Within(width) * m_factor,
                           .roll = glm::radians(Within(roll)),
                           .spin = glm::radians(Within(spin)),
                           .life = Within(lifetime)});
  }
  m_lastOrigin = origin;
}

// In local mode the ancestors' scales are left out: the matrix is rebuilt from the world rotation,
// the node's own scale and the world position.
Mat4 ParticleSystem::Scaled(const Mat4& world) const {
  if (scalingMode == ScalingMode::Hierarchy) return world;
  Mat4 own = glm::mat4_cast(node()->WorldRotation());
  for (int axis = 0; axis < 3; ++axis) own[axis] *= node()->Scale()[axis];
  own[3] = world[3];
  return own;
}

Vec4 ParticleSystem::ColorAt(float fraction) const {
  const Vec4 color = glm::mix(tint.ToVec4(), m_endTint.ToVec4(), fraction);
  // The colour is premultiplied, and glow lowers only its alpha. At a glow of 1 the sprite is
  // added to what is behind it and covers nothing.
  return Vec4(Vec3(color), 1 - glow) * color.a * Sample(fade, fraction);
}

TextureRegion ParticleSystem::RegionFor(const Mat4& toView, const View& view) const {
  // Clip space is 2 high, hence half the screen's height. A unit of length 1, a projection of 0.1
  // and a height of 1000 give 50 pixels.
  const float pixelsPerUnit = glm::length(Vec3(toView[1])) * view.projection[1].y * Screen::Size().y / 2;
  // Chosen for the upper end of the width range, so one region serves all the particles.
  return sprite->Region(pixelsPerUnit * width.y * m_factor / sprite->Size().x);
}

void ParticleSystem::PlaceInAtlas(const View& view, const Mat4& world) {
  // Asks for the same region as Draw will, by the same matrices. The result itself is not needed
  // here.
  if (!m_particles.empty()) RegionFor(view.view * Scaled(world), view);
}

void ParticleSystem::Draw(const View& view, const Mat4& world) {
  if (m_particles.empty()) return;
  const Mat4 toView = view.view * Scaled(world);
  const float unit = glm::length(Vec3(toView[1]));
  const TextureRegion region = RegionFor(toView, view);
  const Vec2 shape(1, stretch * sprite->Size().y / sprite->Size().x);
  const glm::mat2 facing =
      m_heading == Heading::Forward ? Along(toView[2]) : glm::mat2(toView[2].x < 0 ? -1 : 1, 0, 0, squash);
  // Has to come before the batch takes the new texture, as the waiting vertices belong to the old
  // one.
  if (region.texture != g_batch.texture) Flush();
  g_batch.texture = region.texture;
  g_batch.projection = view.projection;
  std::vector<Vertex>& vertices = g_batch.vertices;
  for (const Particle& particle : m_particles) {
    const float fraction = particle.life > 0 ? particle.age / particle.life : 0;
    Vec3 center = toView * Vec4(particle.position, 1);
    // Undoes the node's movement since the particle was born, so a trail stays behind. The w of 0
    // applies the view's turn without its shift.
    if (trail) center += Vec3(view.view * Vec4(particle.origin - Vec3(world[3]), 0));
    // Read from the right: size, then the particle's own roll, then the heading. `unit` brings in
    // the scale, since the corners are laid out directly in view space.
    const glm::mat2 axes = (m_heading == Heading::Flight ? Along(toView * Vec4(particle.velocity, 0)) : facing) *
                           Turn(particle.roll) * (particle.width * Sample(grow, fraction) * unit);
    const uint32_t color = glm::packUnorm4x8(ColorAt(fraction) * view.alpha);
    for (const Vec2 corner : kCorners) {
      // The anchor is the point of the sprite that lies on the particle's position and that it
      // turns about.
      vertices.push_back({center + Vec3(axes * ((corner - anchor) * shape), 0),
                          glm::mix(region.uv.min, region.uv.max, corner), color});
    }
  }
  // With a camera, the vertices wait for the next system or for a call to Flush.
  if (!view.camera) Flush();
}

void ParticleSystem::Flush() {
  if (g_batch.vertices.empty()) return;
  g_shader.Use();
  g_shader.Set("u_projection", g_batch.projection);
  g_batch.texture->Bind();
  DrawTriangles(g_batch.vertices);
  // Clearing keeps the memory for the next batch, and the empty list makes a repeated Flush do
  // nothing.
  g_batch.vertices.clear();
}
