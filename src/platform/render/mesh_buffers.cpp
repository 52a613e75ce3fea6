/*
 * Holds vertices and indices in buffers that the first Bind creates. The vertex array remembers
 * the layout and the index buffer, so those are set up once, but not which buffer GL_ARRAY_BUFFER
 * names, so Bind names it each time for SetVertices.
 */
#include "platform/render/mesh_buffers.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "platform/render/shader.h"

namespace {

using Vertex = MeshData::Vertex;

void DeclareAttribute(GLuint location, GLint members, GLenum type, size_t offset) {
  glEnableVertexAttribArray(location);
  // Types other than float are normalised: a colour byte of 255 reaches the shader as 1.
  glVertexAttribPointer(location, members, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

}  // namespace

MeshBuffers::~MeshBuffers() {
  if (!m_array) return;
  glDeleteVertexArrays(1, &m_array);
  glDeleteBuffers(1, &m_vertices);
  glDeleteBuffers(1, &m_indices);
}

bool MeshBuffers::Bind() {
  const bool fresh = !m_array;
  if (fresh) {
    glGenVertexArrays(1, &m_array);
    glGenBuffers(1, &m_vertices);
    glGenBuffers(1, &m_indices);
  }
  glBindVertexArray(m_array);
  glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
  if (fresh) {
    DeclareAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    DeclareAttribute(1, 3, GL_FLOAT, offsetof(Vertex, normal));
    DeclareAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices);
  }
  return fresh;
}

void MeshBuffers::SetVertices(std::span<const Vertex> vertices) {
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_DYNAMIC_DRAW);
}

void MeshBuffers::SetIndices(std::span<const uint32_t> indices) {
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STATIC_DRAW);
}

void MeshBuffers::Draw(MeshData::Slot range) {
  // GL wants the offset in bytes: a range that starts at index 6 starts at byte 24.
  glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT, reinterpret_cast<void*>(range.first * sizeof(uint32_t)));
  ++g_drawCalls;
  glBindVertexArray(0);
}
