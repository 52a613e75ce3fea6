#include "platform/render/mesh_renderer.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include <GLES3/gl3.h>

namespace {

using Vertex = MeshData::Vertex;

void DeclareAttribute(GLuint location, GLint members, GLenum type, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, members, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

// Without the scale, which would tip the normals of a model that a canvas has flattened.
Mat4 TurnOf(Mat4 matrix) {
  for (int axis = 0; axis < 3; ++axis) {
    const float length = glm::length(matrix[axis]);
    if (length > 0) matrix[axis] /= length;
  }
  return matrix;
}

Vertex Bent(const Vertex& vertex, const MeshData::Influence& influence, const Mat4* bones) {
  const auto moved = [&vertex](const Mat4& m) {
    const Vec3 p = vertex.position, n = vertex.normal;
    return Vertex{m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3], m[0] * n.x + m[1] * n.y + m[2] * n.z, vertex.color};
  };
  if (influence.weights[1] == 0) return moved(bones[influence.joints[0]]);
  Mat4 blend(0);
  for (int i = 0; i < 4; ++i) blend += bones[influence.joints[i]] * influence.weights[i];
  return moved(blend);
}

}  // namespace

MeshRenderer::MeshRenderer(std::shared_ptr<const MeshData> mesh, const std::shared_ptr<Material>& material)
    : m_mesh(std::move(mesh)), m_materials(m_mesh->slots.size(), material) {}

MeshRenderer::~MeshRenderer() {
  if (!m_vertexArray) return;
  glDeleteVertexArrays(1, &m_vertexArray);
  glDeleteBuffers(1, &m_vertexBuffer);
  glDeleteBuffers(1, &m_indexBuffer);
}

const MeshRenderer::MaterialList& MeshRenderer::Materials() {
  for (std::shared_ptr<Material>& material : m_materials) {
    if (!material || material->path.empty()) continue;
    material = material->Clone();
    material->path.clear();
  }
  return m_materials;
}

void MeshRenderer::SetMaterials(MaterialList materials) {
  m_materials = std::move(materials);
  m_materials.resize(m_mesh->slots.size());
}

void MeshRenderer::SetMaterial(const std::shared_ptr<Material>& material) {
  SetMaterials(MaterialList(m_materials.size(), material));
}

int MeshRenderer::Queue() const { return m_materials[0] ? m_materials[0]->Queue() : RenderQueue::kOpaque; }

void MeshRenderer::Bind() {
  const bool fresh = !m_vertexArray;
  if (fresh) {
    glGenVertexArrays(1, &m_vertexArray);
    glGenBuffers(1, &m_vertexBuffer);
    glGenBuffers(1, &m_indexBuffer);
  }
  glBindVertexArray(m_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
  if (fresh) {
    DeclareAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    DeclareAttribute(1, 3, GL_FLOAT, offsetof(Vertex, normal));
    DeclareAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    const std::span indices(m_mesh->indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STATIC_DRAW);
  }
  std::span<const Vertex> vertices = ChangedVertices();
  if (vertices.empty() && fresh) vertices = m_mesh->vertices;
  if (!vertices.empty()) {
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(),
                 IsSkinned() ? GL_STREAM_DRAW : GL_STATIC_DRAW);
  }
}

void MeshRenderer::DrawRange(const Material& material, MeshData::Slot range, const View& view, const Mat4& world) {
  material.Use();
  Shader& shader = material.shader();
  shader.Set("u_world", world);
  shader.Set("u_worldToClip", view.projection * view.view);
  shader.Set("u_turn", TurnOf(view.view * world));
  shader.Set("u_alpha", view.alpha);
  Bind();
  const bool mirrored = glm::determinant(glm::mat3(world)) < 0;
  if (mirrored) glFrontFace(GL_CW);
  glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT, reinterpret_cast<void*>(range.first * sizeof(uint32_t)));
  ++g_drawCalls;
  if (mirrored) glFrontFace(GL_CCW);
  glBindVertexArray(0);
}

void MeshRenderer::Draw(const View& view, const Mat4& world) {
  for (size_t slot = 0; slot < m_materials.size(); ++slot) {
    if (m_materials[slot]) DrawRange(*m_materials[slot], m_mesh->slots[slot], view, world);
  }
}

void MeshRenderer::DrawWith(const Material& material, const View& view, const Mat4& world) {
  DrawRange(material, {0, m_mesh->indices.size()}, view, world);
}

std::optional<float> MeshRenderer::Intersect(const Ray& ray) const {
  const Vec3 origin = node()->ToLocal(ray.origin);
  const Vec3 direction = glm::inverse(node()->WorldMatrix()) * Vec4(ray.direction, 0);
  float enter = 0, leave = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    const float low = m_mesh->low[axis] - origin[axis], high = m_mesh->high[axis] - origin[axis];
    if (std::isnormal(direction[axis])) {
      enter = std::max(enter, std::min(low / direction[axis], high / direction[axis]));
      leave = std::min(leave, std::max(low / direction[axis], high / direction[axis]));
    } else if (std::isnan(direction[axis]) || low > 0 || high < 0) {
      return std::nullopt;
    }
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

SkinnedMeshRenderer::SkinnedMeshRenderer(std::shared_ptr<const MeshData> mesh,
                                         const std::shared_ptr<Material>& material, Ref<Node> root,
                                         std::vector<Bone> bones)
    : MeshRenderer(std::move(mesh), material),
      m_root(root),
      m_bones(std::move(bones)),
      m_boneMatrices(m_bones.size(), Mat4(0)) {}

Mat4 SkinnedMeshRenderer::WithinRoot(Ref<Node> node) const {
  Mat4 matrix(1);
  for (; node && node != m_root; node = node->Parent()) matrix = node->LocalMatrix({}) * matrix;
  return matrix;
}

std::span<const Vertex> SkinnedMeshRenderer::ChangedVertices() {
  const Mat4 rootToMesh = glm::inverse(WithinRoot(node()));
  bool moved = false;
  for (size_t i = 0; i < m_bones.size(); ++i) {
    const Mat4 matrix = rootToMesh * WithinRoot(m_bones[i].node) * m_bones[i].inverseBind;
    moved |= std::exchange(m_boneMatrices[i], matrix) != matrix;
  }
  if (!moved) return {};
  // Uploaded before the next mesh is bent, so all can share it.
  static std::vector<Vertex> bent;
  const MeshData& rest = mesh();
  bent.resize(std::max(bent.size(), rest.vertices.size()));
  for (size_t i = 0; i < rest.vertices.size(); ++i) {
    bent[i] = Bent(rest.vertices[i], rest.influences[i], m_boneMatrices.data());
  }
  return std::span(bent).first(rest.vertices.size());
}
