/*
 * Turns widgets into textured triangles and draws them in as few calls as their order allows. Add
 * asks a graphic for its quads and splits them into runs of one texture; AddRun moves a run into
 * the items' common space, cuts it to the clip and puts it into the batch that BatchFor picks.
 * Flush then copies the batches into one vertex buffer, draws them in order and leaves the batcher
 * empty. Prepare and Hides ask for the same quads but touch no batch.
 */
#include "platform/ui/batcher.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include <glm/gtc/packing.hpp>

#include "platform/os/clock.h"
#include "platform/os/screen.h"

namespace {

constexpr Shader::State kOverAll{RenderQueue::kOverlay, Shader::Blend::Over, Shader::Cull::Off, false, false};

constexpr const char* kVertex = R"(
  layout(location = 0) in vec2 a_Position;
  layout(location = 1) in vec2 a_Uv;
  layout(location = 2) in vec4 a_Color;
  uniform mat4 u_Matrix;
  out vec2 v_Uv;
  out vec4 v_Color;
  void main() {
    v_Uv = a_Uv;
    v_Color = a_Color;
    gl_Position = u_Matrix * vec4(a_Position, 0.0, 1.0);
  })";

std::string Fragment(const std::string& declarations, const std::string& change) {
  return "uniform sampler2D u_Texture; in vec2 v_Uv; in vec4 v_Color; out vec4 color;\n" + declarations +
         "\nvoid main() { color = texture(u_Texture, v_Uv) * v_Color;\n" + change + "}";
}

Shader g_default("UI/Default", kOverAll, kVertex, Fragment("", ""));
// The weights add up to 0.9, so white comes out as a grey of 0.9.
Shader g_grey("UI/Grey", kOverAll, kVertex, Fragment("", "color.rgb = vec3(dot(color.rgb, vec3(0.27, 0.53, 0.1)));"));
// A slanted band of _Color sweeps over the picture, _Speed times a second.
Shader g_flow("UI/Flow", kOverAll, kVertex, Fragment("uniform float u_Time, _Speed; uniform vec4 _Color;", R"(
  float band = abs(fract((gl_FragCoord.x - gl_FragCoord.y) / 260.0 - u_Time * _Speed) - 0.5);
  color.rgb += _Color.rgb * _Color.a * color.a * (1.0 - smoothstep(0.0, 0.14, band));)"));

// Letters are rasterised for a few steps of scale only, or every frame of an animation would need new ones.
float DetailStep(float scale) { return scale < 0.87f ? 0.75f : scale < 1.3f ? 1 : 1.5f; }

std::span<const UiQuad> MeshOf(Graphic& graphic, const CanvasItem& item) {
  // How much the widget is scaled beyond its canvas. With a pixelScale of 2 and an up axis 2.4
  // long it is 1.2, which DetailStep turns into 1, so Mesh is asked for a scale of 2.
  const float scale = glm::length(Vec2(item.world[1])) / item.pixelScale;
  return graphic.Mesh(item.rect, item.pixelScale * DetailStep(scale));
}

// A material on the default shader counts as none, so that its quads can share a batch with those
// that have no material.
bool IsPlain(const Graphic& graphic) { return !graphic.material || &graphic.material->shader() == &g_default; }

}  // namespace

void SetScissor(const std::optional<Rect>& clip) {
  if (!clip) return glDisable(GL_SCISSOR_TEST);
  constexpr float kFarOff = 1e5;
  // Clamped before the cast, as a float beyond the range of int has no defined conversion.
  const glm::ivec2 low(glm::round(glm::clamp(clip->min, -kFarOff, kFarOff))),
      high(glm::round(glm::clamp(clip->max, -kFarOff, kFarOff)));
  glEnable(GL_SCISSOR_TEST);
  // A clip whose ends have crossed gets a size of 0 and lets nothing through; OpenGL rejects a
  // negative size.
  glScissor(low.x, low.y, std::max(high.x - low.x, 0), std::max(high.y - low.y, 0));
}

void Batcher::Add(Graphic& graphic, const CanvasItem& item) {
  if (item.alpha * graphic.GetColor().a <= 0) return;
  const std::span<const UiQuad> quads = MeshOf(graphic, item);
  // Textures A, A, B, A make three runs: only neighbours are joined here, which keeps the order of
  // the quads.
  for (size_t first = 0, end = 0; first < quads.size(); first = end) {
    while (end < quads.size() && quads[end].texture == quads[first].texture) ++end;
    if (quads[first].texture) AddRun(quads.subspan(first, end - first), graphic, item);
  }
}

void Batcher::Prepare(Graphic& graphic, const CanvasItem& item) {
  if (item.alpha * graphic.GetColor().a > 0) MeshOf(graphic, item);
}

bool Batcher::Hides(Graphic& graphic, const CanvasItem& item, const Rect& target) {
  const bool unclipped = !item.clip || item.clip->Intersection(target) == target;
  if (item.alpha * graphic.GetColor().a < 1 || graphic.additive || !IsPlain(graphic) || !unclipped) return false;
  // A picture stays inside its rectangle, so most items are ruled out before their quads are made.
  if (item.rect.Transformed(item.world).Intersection(target) != target) return false;
  const Vec2 right(item.world[0]), up(item.world[1]), origin(item.world[3]);
  const auto at = [&](const UiVertex& corner) { return origin + right * corner.position.x + up * corner.position.y; };
  // The corners run clockwise from the top left, so 3 is the lowest and 1 the highest. A turned or
  // mirrored quad fails these tests, and one quad has to cover the target by itself.
  const auto covers = [&](const UiQuad& quad) {
    const Vec2 low = at(quad.corners[3]), high = at(quad.corners[1]);
    const bool upright = at(quad.corners[0]) == Vec2(low.x, high.y) && at(quad.corners[2]) == Vec2(high.x, low.y);
    const bool solid = std::all_of(std::begin(quad.corners), std::end(quad.corners),
                                   [](const UiVertex& corner) { return corner.color.a >= 1; });
    return quad.opaque && solid && upright && glm::all(glm::lessThanEqual(low, target.min)) &&
           glm::all(glm::greaterThanEqual(high, target.max));
  };
  const std::span<const UiQuad> quads = MeshOf(graphic, item);
  return std::any_of(quads.begin(), quads.end(), covers);
}

// Cutting a quad here spares its batch a scissor, which would keep it apart from all others. One that is turned is left
// to the scissor. False when nothing is left of it.
bool Batcher::CutUpright(Vertex (&corners)[4], const Rect& clip) {
  const Vertex first = corners[0], opposite = corners[2];
  const Vec2 span = opposite.position - first.position;
  const bool upright = corners[1].position == Vec2(opposite.position.x, first.position.y) &&
                       corners[3].position == Vec2(first.position.x, opposite.position.y);
  if (!upright) return true;
  const Rect part =
      clip.Intersection({glm::min(first.position, opposite.position), glm::max(first.position, opposite.position)});
  // Past this test neither side of the quad is 0, so the division by `span` below is defined.
  if (!(part.Size().x > 0 && part.Size().y > 0)) return false;
  for (Vertex& corner : corners) {
    corner.position = glm::clamp(corner.position, part.min, part.max);
    // If x runs from 0 to 100 and u from 0 to 1, a clip that starts at 25 moves the left corners
    // to 25 and their u to 0.25.
    corner.uv = first.uv + (opposite.uv - first.uv) * (corner.position - first.position) / span;
  }
  return true;
}

void Batcher::AddRun(std::span<const UiQuad> quads, const Graphic& graphic, const CanvasItem& item) {
  const Vec2 right(item.world[0]), up(item.world[1]), origin(item.world[3]);
  const float alpha = item.alpha * graphic.GetColor().a;
  // Starts inside out, so that the first corner sets both ends.
  Rect bounds{Vec2(FLT_MAX), Vec2(-FLT_MAX)};
  m_vertices.clear();
  for (const UiQuad& quad : quads) {
    Vertex corners[4];
    for (int i = 0; i < 4; ++i) {
      const UiVertex& corner = quad.corners[i];
      const float opacity = corner.color.a * alpha;
      // An additive quad gets an alpha of 0: under a premultiplied blend it adds its light without
      // dimming what is behind, and it needs no batch of its own.
      corners[i] = {origin + right * corner.position.x + up * corner.position.y, corner.uv,
                    glm::packUnorm4x8(
                        Vec4(Vec3(corner.color.ToVec4()) * (opacity * item.shade), graphic.additive ? 0 : opacity))};
    }
    // Moves the whole quad so that its first corner lies on a full pixel, from 10.3 to 10 for
    // example; its height stays as it was.
    const float snap = quad.snaps && right.y == 0 ? std::round(corners[0].position.y) - corners[0].position.y : 0;
    for (Vertex& corner : corners) corner.position.y += snap;
    if (item.clip && !CutUpright(corners, *item.clip)) continue;
    for (const Vertex& corner : corners) {
      bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
    }
    for (const int corner : {0, 1, 2, 0, 2, 3}) m_vertices.push_back(corners[corner]);
  }
  if (m_vertices.empty() || (item.clip && !item.clip->Overlaps(bounds))) return;
  const Rect seen = bounds.Intersection({Vec2(0), Screen::Size()});
  // A scissor is needed only where the clip still cuts what is on the screen. A quad that was cut
  // above lies inside its clip, so it can share a batch with unclipped ones.
  const bool cut = item.clip && item.clip->Intersection(seen) != seen;
  const bool plain = IsPlain(graphic);
  const Key key{quads[0].texture, plain || item.grey ? nullptr : graphic.material.get(), item.grey,
                cut ? item.clip : std::nullopt};
  Batch& batch = BatchFor(key, bounds);
  batch.vertices.insert(batch.vertices.end(), m_vertices.begin(), m_vertices.end());
  batch.covered.push_back(bounds);
}

// The earliest batch that it may join, which leaves the most freedom to what comes after it.
Batcher::Batch& Batcher::BatchFor(const Key& key, const Rect& bounds) {
  Batch* earliest = nullptr;
  // Goes back from the newest batch and stops at the first that overlaps, since the new quads must
  // be drawn after it. The key is compared before that, because joining that very batch still
  // draws them on top.
  for (size_t i = m_used; i-- > 0;) {
    Batch& batch = m_batches[i];
    if (batch.key == key) earliest = &batch;
    if (std::any_of(batch.covered.begin(), batch.covered.end(),
                    [&](const Rect& other) { return other.Overlaps(bounds); }))
      break;
  }
  if (earliest) return *earliest;
  // The reference that is returned holds only until the next call, which may grow m_batches.
  if (m_used == m_batches.size()) m_batches.emplace_back();
  Batch& batch = m_batches[m_used++];
  batch.key = key;
  batch.vertices.clear();
  batch.covered.clear();
  return batch;
}

void Batcher::Upload() {
  // Made on the first flush, which needs a current OpenGL context.
  if (!m_array) {
    glGenVertexArrays(1, &m_array);
    glGenBuffers(1, &m_buffer);
    glBindVertexArray(m_array);
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    const auto offset = [](size_t bytes) { return reinterpret_cast<const void*>(bytes); };
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), offset(offsetof(Vertex, color)));
    for (const GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
  }
  m_vertices.clear();
  for (const Batch& batch : std::span(m_batches).first(m_used)) {
    m_vertices.insert(m_vertices.end(), batch.vertices.begin(), batch.vertices.end());
  }
  glBindVertexArray(m_array);
  glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
  glBufferData(GL_ARRAY_BUFFER, std::ssize(m_vertices) * sizeof(Vertex), m_vertices.data(), GL_STREAM_DRAW);
}

void Batcher::Flush(const Mat4& matrix) {
  if (IsEmpty()) return;
  Upload();
  GLint first = 0;
  // Setting m_used to 0 leaves the batches themselves in place, so they can still be read here
  // although the batcher already counts as empty.
  for (const Batch& batch : std::span(m_batches).first(std::exchange(m_used, 0))) {
    const Material* material = batch.key.material;
    Shader& shader = material ? material->shader() : batch.key.grey ? g_grey : g_default;
    material ? material->Use(1) : shader.Use();
    shader.Set("u_Matrix", matrix);
    shader.Set("u_Time", static_cast<float>(Clock::Now()));
    batch.key.texture->Bind();
    SetScissor(batch.key.clip);
    glDrawArrays(GL_TRIANGLES, first, static_cast<GLsizei>(batch.vertices.size()));
    first += static_cast<GLint>(batch.vertices.size());
    ++g_drawCalls;
  }
  // Lifted so that the clip of the last batch does not confine what is drawn next.
  SetScissor(std::nullopt);
  glBindVertexArray(0);
}
