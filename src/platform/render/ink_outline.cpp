#include "platform/render/ink_outline.h"

#include <GLES3/gl3.h>

#include "platform/render/mesh_shader.h"

namespace {

using Vertex = MeshData::Vertex;

// In the model's units. A stroke is lifted towards the viewer so that it covers the hard edge of the mesh.
constexpr float kRadius = 0.009f;
constexpr float kLift = 0.028f;
constexpr uint32_t kQuadCorners[] = {0, 1, 2, 2, 3, 0};

std::vector<uint32_t> QuadIndices(size_t quads) {
  std::vector<uint32_t> indices;
  for (uint32_t quad = 0; quad < quads; ++quad) {
    for (const uint32_t corner : kQuadCorners) indices.push_back(4 * quad + corner);
  }
  return indices;
}

// Four vertices for each stroke, as the MeshShader's vertex stage wants them. They last until the next call.
std::span<const Vertex> Strokes(const MeshData& mesh, std::span<const Vertex> posed, const Mat4& toClip) {
  static std::vector<Vertex> strokes;
  static std::vector<char> facing;
  // The eye in the mesh's space: the one point, perhaps at infinity, that has no x, y or w on the screen.
  const Vec4 eye = glm::inverse(toClip)[2];
  facing.clear();
  for (const glm::uvec3 face : mesh.inkFaces) {
    const Vec3 a = posed[face.x].position, b = posed[face.y].position, c = posed[face.z].position;
    facing.push_back(glm::dot(glm::cross(b - a, c - a), Vec3(eye) - a * eye.w) > 0);
  }
  strokes.clear();
  for (const MeshData::InkEdge& edge : mesh.inkEdges) {
    if (facing[edge.faces.x] == facing[edge.faces.y]) continue;
    const Vertex &from = posed[edge.ends.x], &to = posed[edge.ends.y];
    for (uint8_t corner = 0; corner < 4; ++corner) {
      const bool atStart = corner < 2;
      strokes.push_back({(atStart ? from : to).position, (atStart ? to : from).position,
                         glm::u8vec4(glm::u8vec3(from.color), corner)});
    }
  }
  return strokes;
}

}  // namespace

void InkOutline::Prepare(const View& view, const Mat4& world) {
  m_prepared = true;
  m_strokes = 0;
  if (!m_source || !m_source->IsLive() || !m_source->SharedMaterials()[0]) return;
  const MeshData& mesh = m_source->mesh();
  const std::span<const Vertex> strokes = Strokes(mesh, m_source->PosedVertices(), view.projection * view.view * world);
  m_strokes = strokes.size() / 4;
  if (strokes.empty()) return;
  if (m_buffers.Bind()) m_buffers.SetIndices(QuadIndices(mesh.inkEdges.size()));
  m_buffers.SetVertices(strokes);
  glBindVertexArray(0);
}

void InkOutline::Draw(const View& view, const Mat4& world) {
  // Inside a canvas, nothing prepares it beforehand.
  if (!std::exchange(m_prepared, false)) Prepare(view, world);
  if (m_strokes == 0 || !m_source || !m_source->SharedMaterials()[0]) return;

  Shader& shader = MeshShader::Use(*m_source->SharedMaterials()[0], view, world);
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  const Vec2 halfScreen = Vec2(viewport[2], viewport[3]) * 0.5f;
  const float scale = glm::length(world[1]);
  shader.Set("u_halfScreen", halfScreen);
  shader.Set("u_inkRadius", kRadius * scale * std::abs(view.projection[1].y) * halfScreen.y);
  shader.Set("u_inkLift", view.projection[2] * (-kLift * glm::length(world[2])));
  glEnable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);

  m_buffers.Bind();
  m_buffers.Draw({0, m_strokes * std::size(kQuadCorners)});
}
