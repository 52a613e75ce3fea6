// Draws a mesh with one material for each of its slots. A Model makes these; their shaders are MeshShaders.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh_buffers.h"
#include "platform/render/renderer.h"

class MeshRenderer : public Renderer {
 public:
  using MaterialList = std::vector<std::shared_ptr<Material>>;

  // Every slot begins with `material`.
  MeshRenderer(std::shared_ptr<const MeshData> mesh, const std::shared_ptr<Material>& material);

  // This renderer's own materials, safe to change: a loaded one is first replaced by a copy.
  const MaterialList& Materials();
  // The slots as they are. An empty one is not drawn.
  const MaterialList& SharedMaterials() const { return m_materials; }
  void SetMaterials(MaterialList materials);
  // Puts one material on every slot.
  void SetMaterial(const std::shared_ptr<Material>& material);

  const MeshData& mesh() const { return *m_mesh; }
  virtual bool IsSkinned() const { return false; }
  // The mesh's vertices where they are now.
  virtual std::span<const MeshData::Vertex> PosedVertices() { return m_mesh->vertices; }
  // The same triangles through another material, as for a shadow.
  void DrawWith(const Material& material, const View& view, const Mat4& world) override;

  int Queue() const override;
  void Draw(const View& view, const Mat4& world) override;
  // Against the box around the mesh at rest.
  std::optional<float> Intersect(const Ray& ray) const override;

 protected:
  bool m_verticesChanged = true;

 private:
  void DrawRange(const Material& material, MeshData::Slot range, const View& view, const Mat4& world);

  std::shared_ptr<const MeshData> m_mesh;
  MaterialList m_materials;
  MeshBuffers m_buffers;
};

// A mesh that follows bones. It is bent on the processor, once in each frame that draws it: that spares every shader
// a skinned twin, and is much the faster way when the drawing itself is done in software.
class SkinnedMeshRenderer final : public MeshRenderer {
 public:
  struct Bone {
    Ref<Node> node;
    Mat4 inverseBind{1};
  };

  // The bones and this renderer all lie below `root`.
  SkinnedMeshRenderer(std::shared_ptr<const MeshData> mesh, const std::shared_ptr<Material>& material, Ref<Node> root,
                      std::vector<Bone> bones);

  bool IsSkinned() const override { return true; }
  std::span<const MeshData::Vertex> PosedVertices() override;

 private:
  Mat4 WithinRoot(Ref<Node> node) const;

  Ref<Node> m_root;
  std::vector<Bone> m_bones;
  // As they were when the mesh was last bent.
  std::vector<Mat4> m_boneMatrices;
  std::vector<MeshData::Vertex> m_bent;
};
