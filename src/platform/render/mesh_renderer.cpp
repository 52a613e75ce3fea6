/*
 * Draws a mesh slot by slot with its own materials, or whole through one given material. Both ways
 * lead to DrawRange, which asks PosedVertices for the vertices and uploads them only when they
 * have changed. A skinned mesh answers by bending the rest vertices on the processor with its
 * bones' matrices, and reuses the last result while no bone has moved within the root.
 */
#include "platform/render/mesh_renderer.h"

#include <algorithm>
#include <limits>

#include <GLES3/gl3.h>

#include "platform/render/first_draw.h"
#include "platform/render/mesh_shader.h"

namespace {

using Vertex = MeshData::Vertex;

// A second weight of 0 is taken to mean that the first joint moves the vertex alone, so a vertex
// with several joints must not have a gap there. Normals leave out the translation m[3] and are
// not brought back to length 1.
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

// A triangle of the models' usual shader, whose vertex stage and lighting all mesh shaders share.
void DrawToonTriangle(float alpha) {
  const Material toon("Battle/Self-Illumin/Diffuse");
  View view;
  view.alpha = alpha;
  MeshShader::Use(toon, view, Mat4(1));
  MeshBuffers buffers;
  buffers.Bind();
  buffers.SetIndices(std::vector<uint32_t>{0, 1, 2});
  buffers.SetVertices(std::vector<Vertex>(3));
  buffers.Draw({0, 3});
}

// A form's model, and the same as it fades in or out with its form.
const FirstDraw kModel([] { DrawToonTriangle(1); });
const FirstDraw kFadingModel([] { DrawToonTriangle(0.5f); });

}  // namespace

MeshRenderer::MeshRenderer(std::shared_ptr<const MeshData> mesh, const std::shared_ptr<Material>& material)
    : m_mesh(std::move(mesh)), m_materials(m_mesh->slots.size(), material) {}

const MeshRenderer::MaterialList& MeshRenderer::Materials() {
  for (std::shared_ptr<Material>& material : m_materials) {
    if (!material || material->path.empty()) continue;
    // A path marks a loaded material, which others may share. The clone carries the path too; were
    // it not cleared, every call would clone again and lose the changes made through the last.
    material = material->Clone();
    material->path.clear();
  }
  return m_materials;
}

void MeshRenderer::SetMaterials(MaterialList materials) {
  m_materials = std::move(materials);
  // Slots beyond the list get no material and are not drawn; materials beyond the slots are
  // dropped.
  m_materials.resize(m_mesh->slots.size());
}

void MeshRenderer::SetMaterial(const std::shared_ptr<Material>& material) {
  SetMaterials(MaterialList(m_materials.size(), material));
}

int MeshRenderer::Queue() const { return m_materials[0] ? m_materials[0]->Queue() : RenderQueue::kOpaque; }

void MeshRenderer::DrawRange(const Material& material, MeshData::Slot range, const View& view, const Mat4& world) {
  // Has to come before the test of m_verticesChanged, which a skinned mesh sets in this call.
  const std::span<const Vertex> vertices = PosedVertices();
  MeshShader::Use(material, view, world);
  if (m_buffers.Bind()) m_buffers.SetIndices(m_mesh->indices);
  if (std::exchange(m_verticesChanged, false)) m_buffers.SetVertices(vertices);
  // A mirroring matrix, such as a scale of (-1, 1, 1), turns the triangles' winding round, so the
  // front face is switched for this draw and then put back.
  const bool mirrored = glm::determinant(glm::mat3(world)) < 0;
  if (mirrored) glFrontFace(GL_CW);
  m_buffers.Draw(range);
  if (mirrored) glFrontFace(GL_CCW);
}

void MeshRenderer::Draw(const View& view, const Mat4& world) {
  for (size_t slot = 0; slot < m_materials.size(); ++slot) {
    if (m_materials[slot]) DrawRange(*m_materials[slot], m_mesh->slots[slot], view, world);
  }
}

void MeshRenderer::DrawWith(const Material& material, const View& view, const Mat4& world) {
  // A material can ask to cast no shadow.
  if (m_materials[0] && m_materials[0]->Has("_NoShadow")) return;
  DrawRange(material, {0, m_mesh->indices.size()}, view, world);
}

// Tests the mesh's box, not its triangles. The direction is not normalised after the change of
// space, so the result still counts in lengths of the world ray's direction. With a box from 2 to
// 4 ahead on an axis and a direction of 2, the ray enters at 1 and leaves at 2. Starting inside
// gives 0, and a box behind gives nothing.
std::optional<float> MeshRenderer::Intersect(const Ray& ray) const {
  const Vec3 origin = node()->ToLocal(ray.origin);
  const Vec3 direction = glm::inverse(node()->WorldMatrix()) * Vec4(ray.direction, 0);
  float enter = 0, leave = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    const float low = m_mesh->low[axis] - origin[axis], high = m_mesh->high[axis] - origin[axis];
    if (std::isnormal(direction[axis])) {
      enter = std::max(enter, std::min(low / direction[axis], high / direction[axis]));
      // Along an axis on which the ray does not advance, it can hit only if it starts between the
      // two sides.
      leave = std::min(leave, std::max(low / direction[axis], high / direction[axis]));
    } else if (std::isnan(direction[axis]) || low > 0 || high < 0) {
      return std::nullopt;
    }
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

// The matrices start at zero, which no ordinary pose equals, so the first pose counts as a move.
SkinnedMeshRenderer::SkinnedMeshRenderer(std::shared_ptr<const MeshData> mesh,
                                         const std::shared_ptr<Material>& material, Ref<Node> root,
                                         std::vector<Bone> bones)
    : MeshRenderer(std::move(mesh), material),
      m_root(root),
      m_bones(std::move(bones)),
      m_boneMatrices(m_bones.size(), Mat4(0)) {}

// Stops below the root, so moving the root itself, and the whole model with it, does not make the
// vertices bend again.
Mat4 SkinnedMeshRenderer::WithinRoot(Ref<Node> node) const {
  Mat4 matrix(1);
  for (; node && node != m_root; node = node->Parent()) matrix = node->LocalMatrix({}) * matrix;
  return matrix;
}

std::span<const Vertex> SkinnedMeshRenderer::PosedVertices() {
  const Mat4 rootToMesh = glm::inverse(WithinRoot(node()));
  bool moved = false;
  for (size_t i = 0; i < m_bones.size(); ++i) {
    // From right to left: from the rest pose into the bone's space, out to the root as the bone
    // now stands, and back into the mesh's space.
    const Mat4 matrix = rootToMesh * WithinRoot(m_bones[i].node) * m_bones[i].inverseBind;
    // The exchange has to run for every bone, even once one is known to have moved, or old
    // matrices would stay behind.
    moved |= std::exchange(m_boneMatrices[i], matrix) != matrix;
  }
  if (!moved && !m_bent.empty()) return m_bent;
  const MeshData& rest = mesh();
  m_bent.resize(rest.vertices.size());
  for (size_t i = 0; i < m_bent.size(); ++i)
    m_bent[i] = Bent(rest.vertices[i], rest.influences[i], m_boneMatrices.data());
  m_verticesChanged = true;
  return m_bent;
}
