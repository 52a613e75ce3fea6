/*
 * Reads a glTF file from memory into plain meshes, parts and clips, and throws on what it cannot
 * use. Parse runs the stages in order: ReadFile decodes the container, ReadParts builds the meshes
 * and then one part for each node, FindRoots checks the tree, and ReadClip takes each animation.
 * Buffer data passes through Accessor, which checks ranges, and coordinates are mirrored in x on
 * the way. Parts keep the order of the file's nodes, so children, joints and tracks go on using
 * the file's numbers. Accessors refer to the decoded file, which has to outlive them.
 */
#include "platform/render/model_asset.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>

#include <tiny_gltf.h>
#include <glm/gtc/type_ptr.hpp>

namespace {

// Counts the nodes on the way from a part up to its root, both included. It also bounds the
// recursion of whoever walks the tree.
constexpr int kMaxDepth = 64;
// glTF's axes are the mirror image of ours. Negating x shows a model as its author saw it, still facing +z.
constexpr Vec4 kMirrorPoint{-1, 1, 1, 1};
// For quaternions in the order x, y, z, w. A mirror in x keeps turns about x and reverses those
// about y and z.
constexpr Vec4 kMirrorTurn{1, -1, -1, 1};

// The ending does not decide the encoding: ReadFile looks at the first bytes.
const AssetType kModels(".glb", ModelAsset::Parse);

void Require(bool holds, const char* problem) {
  if (!holds) throw std::runtime_error(problem);
}

// Takes the signed numbers that glTF uses for references, so the -1 of an absent one is refused
// like any other bad index.
template <class T>
const T& At(const std::vector<T>& list, int index) {
  Require(index >= 0 && index < std::ssize(list), "a reference is out of range");
  return list[index];
}

// NaN fails this comparison as infinity does, and so does a double too large for a float.
float Finite(double number) {
  Require(std::abs(number) <= std::numeric_limits<float>::max(), "a number is not finite");
  return static_cast<float>(number);
}

// Takes x, y, z, w as glTF stores them, while the constructor of Quat wants w first.
Quat UnitTurn(Vec4 value) { return glm::normalize(Quat(value.w, value.x, value.y, value.z)); }

// Mirrors both the input and the output side of a transform, so it maps mirrored points to
// mirrored points. A shift of 2 along x becomes -2, while a scale along the axes stays as it was.
Mat4 Mirrored(const Mat4& matrix) {
  Mat4 mirror(1);
  mirror[0][0] = -1;
  return mirror * matrix * mirror;
}

// The one place that reads a file's buffers. Its bounds are checked when it is made.
class Accessor {
 public:
  // Keeps a reference to the file's accessor and a pointer into its buffer, so it must not outlive
  // the file.
  Accessor(const tinygltf::Model& file, int index) : m_accessor(At(file.accessors, index)) {
    Require(!m_accessor.sparse.isSparse, "sparse accessors are not supported");
    const tinygltf::BufferView& view = At(file.bufferViews, m_accessor.bufferView);
    const std::vector<unsigned char>& buffer = At(file.buffers, view.buffer).data;
    // Subtracting the offset only after it is known to fit keeps the unsigned difference from
    // wrapping around.
    Require(view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset,
            "a view reaches beyond its buffer");
    m_width = tinygltf::GetNumComponentsInType(m_accessor.type);
    m_componentSize = tinygltf::GetComponentSizeInBytes(m_accessor.componentType);
    Require(m_width > 0 && m_componentSize > 0, "an accessor has an unknown type");
    const size_t element = static_cast<size_t>(m_width) * m_componentSize;
    // A view without a stride of its own has 0 here, which means that the elements are tightly
    // packed.
    m_stride = std::max(view.byteStride, element);
    const size_t room = view.byteLength - std::min(m_accessor.byteOffset, view.byteLength);
    // The last element needs only its own bytes, not a whole stride. With 36 bytes of room and
    // elements of 12, (36 - 12) / 12 = 2, so up to 3 elements fit. Dividing avoids a product that
    // a huge count could overflow. An empty accessor is refused, and callers rely on that.
    Require(size() > 0 && room >= element && size() - 1 <= (room - element) / m_stride,
            "an accessor reaches beyond its view");
    m_data = buffer.data() + view.byteOffset + m_accessor.byteOffset;
  }

  size_t size() const { return m_accessor.count; }

  // Members that the elements lack are 1.
  Vec4 Vector(size_t index) const {
    // So a colour without alpha is opaque, and a position gets the w of a point.
    Vec4 vector(1);
    for (int i = 0; i < std::min(m_width, 4); ++i) vector[i] = Number(index, i);
    return vector;
  }
  Mat4 Matrix(size_t index) const {
    Mat4 matrix;
    // The numbers come column by column, which is also how glm indexes a matrix: number 13 is
    // [3][1], the shift along y.
    for (int i = 0; i < 16; ++i) matrix[i / 4][i % 4] = Number(index, i);
    return matrix;
  }
  // The limit itself is excluded. The value is checked as a double, before the cast could wrap a
  // negative or oversized one.
  uint32_t Index(size_t index, int member, size_t limit) const {
    const double value = Raw(index, member);
    Require(value >= 0 && value < static_cast<double>(limit), "an index is out of range");
    return static_cast<uint32_t>(value);
  }
  float Number(size_t index, int member = 0) const { return Finite(Raw(index, member)); }

 private:
  template <class T>
  double Load(const unsigned char* bytes) const {
    T value;
    // The bytes need not be aligned for T, so they are copied and not read through a cast pointer.
    std::memcpy(&value, bytes, sizeof value);
    // A normalized integer stands for a fraction of its type's largest value: an unsigned byte of
    // 51 gives 51 / 255 = 0.2.
    return std::is_integral_v<T> && m_accessor.normalized ? value / double{std::numeric_limits<T>::max()} : value;
  }

  double Raw(size_t index, int member) const {
    // The constructor checked only the accessor's own size. This catches a second attribute that
    // is shorter than the positions, or one with too few members.
    Require(index < size() && member < m_width, "an accessor holds too little");
    const unsigned char* bytes = m_data + index * m_stride + member * m_componentSize;
    switch (m_accessor.componentType) {
      case TINYGLTF_COMPONENT_TYPE_BYTE: return Load<int8_t>(bytes);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Load<uint8_t>(bytes);
      case TINYGLTF_COMPONENT_TYPE_SHORT: return Load<int16_t>(bytes);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Load<uint16_t>(bytes);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Load<uint32_t>(bytes);
      case TINYGLTF_COMPONENT_TYPE_FLOAT: return Load<float>(bytes);
      default: throw std::runtime_error("an accessor has an unknown type");
    }
  }

  const tinygltf::Accessor& m_accessor;
  const unsigned char* m_data = nullptr;
  size_t m_stride = 0;
  int m_width = 0;
  int m_componentSize = 0;
};

// An absent attribute gives nullopt, but one that is present and broken throws.
std::optional<Accessor> Attribute(const tinygltf::Model& file, const tinygltf::Primitive& primitive, const char* name) {
  const auto found = primitive.attributes.find(name);
  if (found == primitive.attributes.end()) return std::nullopt;
  return Accessor(file, found->second);
}

// Appends to the vertices of earlier primitives. The positions set the count; a shorter list of
// normals or colours throws when it runs out.
void ReadVertices(const tinygltf::Model& file, const tinygltf::Primitive& primitive, MeshData& mesh) {
  const std::optional<Accessor> positions = Attribute(file, primitive, "POSITION");
  const std::optional<Accessor> normals = Attribute(file, primitive, "NORMAL");
  const std::optional<Accessor> colors = Attribute(file, primitive, "COLOR_0");
  Require(positions.has_value(), "a mesh has no positions");
  for (size_t i = 0; i < positions->size(); ++i) {
    const Vec4 color = colors ? glm::clamp(colors->Vector(i), 0.f, 1.f) : Vec4(1);
    // Conversion to bytes cuts off the fraction, so adding 0.5 rounds: 0.5 becomes 128, and 1
    // becomes 255.5 and then 255. The clamp above keeps the result within a byte.
    mesh.vertices.push_back({positions->Vector(i) * kMirrorPoint,
                             normals ? Vec3(normals->Vector(i) * kMirrorPoint) : Vec3(0, 1, 0), color * 255.f + 0.5f});
  }
}

MeshData::Influence ReadInfluence(const Accessor& joints, const Accessor& weights, size_t vertex) {
  const Vec4 shares = glm::clamp(weights.Vector(vertex), 0.f, 1.f);
  const float total = shares.x + shares.y + shares.z + shares.w;
  // The division below needs this.
  Require(total > 0, "a skinned vertex has no weight");
  // Places are sorted instead of the weights themselves, so that each weight keeps its joint.
  // Shares of 0.2, 0.6, 0 and 0 put place 1 first, and dividing by 0.8 gives weights of 0.75 and
  // 0.25.
  int order[] = {0, 1, 2, 3};
  std::sort(std::begin(order), std::end(order), [&](int a, int b) { return shares[a] > shares[b]; });
  MeshData::Influence influence;
  for (int i = 0; i < 4; ++i) {
    influence.joints[i] = joints.Index(vertex, order[i], std::numeric_limits<uint16_t>::max());
    influence.weights[i] = shares[order[i]] / total;
  }
  return influence;
}

void AddTriangle(glm::uvec3 face, MeshData& mesh) {
  // The first corner decides for the whole triangle. Ink faces stay out of `indices`, so no slot
  // covers them.
  if (mesh.vertices[face.x].color.a == 0) {
    mesh.inkFaces.push_back(face);
  } else {
    mesh.indices.insert(mesh.indices.end(), {face.x, face.y, face.z});
  }
}

// Sorting every face's sides brings the two sides of each edge together.
std::vector<MeshData::InkEdge> SharedEdges(const std::vector<glm::uvec3>& faces) {
  std::vector<std::pair<uint64_t, uint32_t>> sides;
  for (uint32_t face = 0; face < faces.size(); ++face) {
    for (int i = 0; i < 3; ++i) {
      // The smaller end goes first because neighbouring faces usually run along their common edge
      // in opposite directions.
      const auto [low, high] = std::minmax(faces[face][i], faces[face][(i + 1) % 3]);
      // Both ends are packed into one key: the side from 2 to 1 becomes 1 << 32 | 2. The sort then
      // orders by edge first and by face second.
      sides.emplace_back(uint64_t{low} << 32 | high, face);
    }
  }
  std::sort(sides.begin(), sides.end());
  std::vector<MeshData::InkEdge> edges;
  for (size_t i = 1; i < sides.size(); ++i) {
    const auto [ends, face] = sides[i];
    // Faces {0, 1, 2} and {2, 1, 3} both have the side 1-2, which gives one edge with the faces 0
    // and 1. A side that only one face has gives none. Ends match by vertex number, not by
    // position.
    if (ends == sides[i - 1].first) edges.push_back({{ends >> 32, ends & UINT32_MAX}, {sides[i - 1].second, face}});
  }
  return edges;
}

void ReadPrimitive(const tinygltf::Model& file, const tinygltf::Primitive& primitive, MeshData& mesh) {
  Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "only lists of triangles are supported");
  // Taken before anything is appended: `base` turns the primitive's own vertex numbers into the
  // mesh's, and `first` opens its slot.
  const size_t base = mesh.vertices.size(), first = mesh.indices.size();
  ReadVertices(file, primitive, mesh);
  const size_t count = mesh.vertices.size() - base;

  const std::optional<Accessor> joints = Attribute(file, primitive, "JOINTS_0");
  const std::optional<Accessor> weights = Attribute(file, primitive, "WEIGHTS_0");
  // Influences are read only if both attributes are there. A mesh in which just some primitives
  // have them ends up with too few, which ReadJoints refuses if the mesh is skinned.
  for (size_t i = 0; joints && weights && i < count; ++i)
    mesh.influences.push_back(ReadInfluence(*joints, *weights, i));

  // Without indices, the vertices are taken three by three in their own order.
  const auto indices = primitive.indices < 0 ? std::nullopt : std::optional(Accessor(file, primitive.indices));
  const size_t corners = indices ? indices->size() : count;
  Require(corners % 3 == 0, "a triangle is incomplete");
  // The limit is this primitive's own count, so an index cannot reach into another primitive's
  // vertices.
  const auto corner = [&](size_t i) { return base + (indices ? indices->Index(i, 0, count) : i); };
  for (size_t i = 0; i < corners; i += 3) AddTriangle({corner(i), corner(i + 1), corner(i + 2)}, mesh);
  // A slot is added even if all the triangles were ink and its count is 0, so slots stay in step
  // with the file's primitives.
  mesh.slots.push_back({first, mesh.indices.size() - first});
}

std::shared_ptr<const MeshData> ReadMesh(const tinygltf::Model& file, const tinygltf::Mesh& source) {
  auto mesh = std::make_shared<MeshData>();
  for (const tinygltf::Primitive& primitive : source.primitives) ReadPrimitive(file, primitive, *mesh);
  Require(!mesh->slots.empty(), "a mesh is empty");
  // Waits for all the primitives, because an edge may join faces from anywhere in the list.
  mesh->inkEdges = SharedEdges(mesh->inkFaces);
  // There is a first vertex: a slot means that a primitive was read, and an Accessor for positions
  // is never empty.
  mesh->low = mesh->high = mesh->vertices[0].position;
  for (const MeshData::Vertex& vertex : mesh->vertices) {
    mesh->low = glm::min(mesh->low, vertex.position);
    mesh->high = glm::max(mesh->high, vertex.position);
  }
  return mesh;
}

std::vector<ModelAsset::Joint> ReadJoints(const tinygltf::Model& file, const tinygltf::Skin& skin,
                                          const MeshData& mesh) {
  std::vector<ModelAsset::Joint> joints;
  for (const int node : skin.joints) {
    // Called only for its range check. The number is kept as it is, since parts are numbered like
    // nodes.
    At(file.nodes, node);
    const int matrices = skin.inverseBindMatrices;
    // The size of `joints` before this joint is added is its place in the skin, and so the place
    // of its matrix. A skin without matrices uses the identity.
    joints.push_back({node, matrices < 0 ? Mat4(1) : Mirrored(Accessor(file, matrices).Matrix(joints.size()))});
  }
  Require(mesh.influences.size() == mesh.vertices.size(), "a skinned mesh lacks weights");
  for (const MeshData::Influence& influence : mesh.influences) {
    // Joints with a weight of 0 are checked too, so code that bends the mesh can look up all four.
    for (int i = 0; i < 4; ++i) At(joints, influence.joints[i]);
  }
  return joints;
}

// Numbers that are absent keep the fallback's value, and those after the fourth are ignored.
Vec4 ToVector(const std::vector<double>& numbers, Vec4 fallback) {
  for (size_t i = 0; i < std::min<size_t>(numbers.size(), 4); ++i) fallback[i] = Finite(numbers[i]);
  return fallback;
}

NodePose Decomposed(const std::vector<double>& numbers) {
  Require(numbers.size() == 16, "a matrix is incomplete");
  Mat4 matrix;
  std::transform(numbers.begin(), numbers.end(), glm::value_ptr(matrix), Finite);
  // Mirrored as a whole before it is split, so the position, turn and scale below need no
  // mirroring of their own.
  matrix = Mirrored(matrix);
  glm::mat3 turn(matrix);
  Vec3 scale(glm::length(turn[0]), glm::length(turn[1]), glm::length(turn[2]));
  // A quaternion cannot hold a reflection, so it goes into the scale. Lengths of 2, 3 and 1 with a
  // negative determinant give a scale of -2, 3, 1, and dividing by it leaves a pure turn.
  if (glm::determinant(turn) < 0) scale.x = -scale.x;
  for (int axis = 0; axis < 3; ++axis) {
    // Refuses a scale of 0, which could not be divided by, and also one that is denormal or not
    // finite.
    Require(std::isnormal(scale[axis]), "a matrix is flat");
    turn[axis] /= scale[axis];
  }
  return {matrix[3], glm::quat_cast(turn), scale};
}

// A matrix takes precedence over the separate members. The scale is not mirrored, because a mirror
// in x leaves a scale along the axes unchanged.
NodePose ReadPose(const tinygltf::Node& node) {
  if (!node.matrix.empty()) return Decomposed(node.matrix);
  return {ToVector(node.translation, Vec4(0)) * kMirrorPoint,
          UnitTurn(ToVector(node.rotation, {0, 0, 0, 1}) * kMirrorTurn), ToVector(node.scale, Vec4(1))};
}

void ReadParts(const tinygltf::Model& file, ModelAsset& model) {
  std::vector<std::shared_ptr<const MeshData>> meshes;
  // Each mesh is read once, and the nodes that use it share it.
  for (const tinygltf::Mesh& mesh : file.meshes) meshes.push_back(ReadMesh(file, mesh));
  for (const tinygltf::Node& node : file.nodes) {
    // The reference holds only until the next part is added, which may move the whole list.
    ModelAsset::Part& part = model.parts.emplace_back(ModelAsset::Part{node.name, node.children, ReadPose(node)});
    if (node.mesh != -1) part.mesh = At(meshes, node.mesh);
    if (node.skin != -1 && part.mesh) part.joints = ReadJoints(file, At(file.skins, node.skin), *part.mesh);
  }
}

// With one parent to each part, a way up that never ends is a loop.
std::vector<int> FindRoots(const std::vector<ModelAsset::Part>& parts) {
  std::vector<int> parents(parts.size(), -1), roots;
  for (int i = 0; i < std::ssize(parts); ++i) {
    for (const int child : parts[i].children) {
      // Also refuses a child that is out of range, or listed twice by the same node.
      Require(At(parents, child) < 0, "a node has two parents");
      parents[child] = i;
    }
  }
  for (int i = 0; i < std::ssize(parts); ++i) {
    if (parents[i] < 0) roots.push_back(i);
    int depth = 0;
    // In a loop no parent is ever -1, so the climb goes on until the depth passes kMaxDepth and
    // throws.
    for (int above = i; above >= 0; above = parents[above]) Require(++depth <= kMaxDepth, "nodes nest too deeply");
  }
  Require(!roots.empty(), "there are no nodes");
  return roots;
}

AnimationClip::Track ReadTrack(const tinygltf::Model& file, const tinygltf::AnimationChannel& channel,
                               const tinygltf::AnimationSampler& sampler) {
  using Property = AnimationClip::Track::Property;
  At(file.nodes, channel.target_node);
  // Scale is the default, which the last branch below confirms or refuses. It keeps the neutral
  // mirror.
  AnimationClip::Track track{channel.target_node, Property::Scale, sampler.interpolation == "STEP"};
  Vec4 mirror(1);
  if (channel.target_path == "translation") {
    std::tie(track.property, mirror) = std::pair(Property::Position, kMirrorPoint);
  } else if (channel.target_path == "rotation") {
    std::tie(track.property, mirror) = std::pair(Property::Rotation, kMirrorTurn);
  } else {
    Require(channel.target_path == "scale", "only placements can be animated");
  }
  const Accessor times(file, sampler.input), values(file, sampler.output);
  // This also turns away cubic splines, which store three values for each time.
  Require(times.size() == values.size(), "a track needs one value for each time");
  for (size_t i = 0; i < times.size(); ++i) {
    track.times.push_back(times.Number(i));
    track.values.push_back(values.Vector(i) * mirror);
  }
  // Equal times may follow each other. ReadClip relies on the order when it takes the last time as
  // the latest.
  Require(std::is_sorted(track.times.begin(), track.times.end()), "a track runs backwards");
  return track;
}

// glTF has no events; ours are the animation's "extras": {"events": [{"time", "function", "text"}]}.
std::vector<ClipEvent> ReadEvents(const tinygltf::Value& extras) {
  std::vector<ClipEvent> events;
  // Most files have no such extras, and they give an empty list rather than an error.
  if (!extras.Has("events")) return events;
  const tinygltf::Value& list = extras.Get("events");
  for (size_t i = 0; i < list.ArrayLen(); ++i) {
    const tinygltf::Value& event = list.Get(static_cast<int>(i));
    Require(event.Has("time") && event.Has("function") && event.Has("text"), "a clip event is incomplete");
    events.push_back({Finite(event.Get("time").GetNumberAsDouble()), event.Get("function").Get<std::string>(),
                      event.Get("text").Get<std::string>()});
  }
  return events;
}

std::shared_ptr<AnimationClip> ReadClip(const tinygltf::Model& file, const tinygltf::Animation& animation) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = animation.name;
  clip->events = ReadEvents(animation.extras);
  for (const tinygltf::AnimationChannel& channel : animation.channels) {
    clip->tracks.push_back(ReadTrack(file, channel, At(animation.samplers, channel.sampler)));
    // A track has at least one time, since an empty Accessor throws. Tracks alone set the length;
    // a later event does not extend it.
    clip->length = std::max(clip->length, clip->tracks.back().times.back());
  }
  return clip;
}

tinygltf::Model ReadFile(std::string_view bytes) {
  tinygltf::TinyGLTF reader;
  // Colours come from the vertices, so pictures are not decoded; and a model may not name files on the disk.
  reader.SetImageLoader([](auto...) { return true; }, nullptr);
  tinygltf::FsCallbacks noFiles{};
  reader.SetFsCallbacks(noFiles);

  tinygltf::Model file;
  std::string error, warning;
  const auto size = static_cast<unsigned>(bytes.size());
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  // Binary glTF opens with these four letters; everything else is tried as JSON text.
  const bool read = bytes.starts_with("glTF")
                        ? reader.LoadBinaryFromMemory(&file, &error, &warning, data, size)
                        : reader.LoadASCIIFromString(&file, &error, &warning, bytes.data(), size, "");
  Require(read, error.c_str());
  // Extensions that a file merely uses may be ignored, but without a required one it cannot be
  // read correctly.
  Require(file.extensionsRequired.empty(), "extensions are not supported");
  return file;
}

}  // namespace

// The try covers the whole body, so every standard exception from the stages leaves with the
// file's path in front. The handler can use the parameters, but not the body's locals.
std::shared_ptr<ModelAsset> ModelAsset::Parse(std::string_view bytes, const std::string& path) try {
  const tinygltf::Model file = ReadFile(bytes);
  auto model = std::make_shared<ModelAsset>();
  ReadParts(file, *model);
  model->roots = FindRoots(model->parts);
  for (const tinygltf::Animation& animation : file.animations) model->clips.push_back(ReadClip(file, animation));
  return model;
} catch (const std::exception& error) {
  throw std::runtime_error(path + " is not a usable model: " + error.what());
}
