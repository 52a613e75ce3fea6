// A ".glb" file: a tree of nodes with meshes, skins and clips, turned into the scene's axes. It is plain data, checked
// while it is read: every index in it is in range, and every number is finite.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/type_precision.hpp>

#include "platform/animation/animation_clip.h"
#include "platform/assets/asset.h"

// Triangles that run counter-clockwise when seen from outside.
struct MeshData {
  struct Vertex {
    Vec3 position;
    Vec3 normal;
    glm::u8vec4 color;
  };
  // The joints that move a vertex, heaviest first. The weights add up to 1.
  struct Influence {
    glm::u16vec4 joints;
    Vec4 weights;
  };
  // The run of indices that one material draws.
  struct Slot {
    size_t first = 0;
    size_t count = 0;
  };
  struct InkEdge {
    glm::uvec2 ends;
    // Places in `inkFaces`.
    glm::uvec2 faces;
  };

  std::vector<Vertex> vertices;
  // One for each vertex, or none.
  std::vector<Influence> influences;
  std::vector<uint32_t> indices;
  std::vector<Slot> slots;
  // Triangles whose colour has no alpha are not in `indices`: they form the shell that an InkOutline traces.
  std::vector<glm::uvec3> inkFaces;
  std::vector<InkEdge> inkEdges;
  // The corners of the box around the vertices.
  Vec3 low{0};
  Vec3 high{0};
};

struct ModelAsset final : Asset {
  struct Joint {
    int part = 0;
    Mat4 inverseBind{1};
  };
  // Becomes one node of each instance.
  struct Part {
    std::string name;
    std::vector<int> children;
    NodePose rest;
    std::shared_ptr<const MeshData> mesh;
    // Empty unless the mesh is skinned.
    std::vector<Joint> joints;
  };

  // Reads binary or textual glTF 2.0 that is complete in itself. Throws std::runtime_error on anything malformed.
  static std::shared_ptr<ModelAsset> Parse(std::string_view bytes, const std::string& path);

  std::vector<Part> parts;
  // The parts without a parent.
  std::vector<int> roots;
  std::vector<std::shared_ptr<AnimationClip>> clips;
};
