// Vertices and indices on the graphics card, laid out for MeshShaders. Nothing reaches the card before the first Bind.
#pragma once

#include <span>

#include "platform/render/model_asset.h"

class MeshBuffers {
 public:
  MeshBuffers() = default;
  MeshBuffers(const MeshBuffers&) = delete;
  ~MeshBuffers();

  // True the first time, while they are still empty. The other calls need them bound, and Draw unbinds them.
  bool Bind();
  void SetVertices(std::span<const MeshData::Vertex> vertices);
  void SetIndices(std::span<const uint32_t> indices);
  void Draw(MeshData::Slot range);

 private:
  unsigned m_array = 0;
  unsigned m_vertices = 0;
  unsigned m_indices = 0;
};
