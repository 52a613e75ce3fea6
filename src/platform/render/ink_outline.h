// Draws a mesh's outline: a round, smooth-edged stroke along each edge of its ink shell at which the shell turns away
// from the viewer. It takes the mesh's first material, so a look changes both. Its node is a child of the mesh's.
#pragma once

#include "platform/render/mesh_renderer.h"

class InkOutline final : public Renderer {
 public:
  explicit InkOutline(Ref<MeshRenderer> source) : m_source(source) {}

  // Strokes write no depth, or their soft edges would cut into each other; so they follow all the meshes.
  int Queue() const override { return m_source ? m_source->Queue() + 1 : RenderQueue::kOpaque; }
  // Finds and uploads the strokes for this view.
  void Prepare(const View& view, const Mat4& world) override;
  void Draw(const View& view, const Mat4& world) override;

 private:
  Ref<MeshRenderer> m_source;
  MeshBuffers m_buffers;
  size_t m_strokes = 0;
  bool m_prepared = false;
};
