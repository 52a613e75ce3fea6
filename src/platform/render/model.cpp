/*
 * Turns a loaded model asset into nodes below the component's own node, with a renderer for each
 * mesh and an ink outline where the mesh has edges for one. Read checks the attributes, then
 * builds all the nodes before it adds the first renderer. Parts, joints and m_parts share one
 * numbering, the asset's.
 */
#include "platform/render/model.h"

#include <algorithm>

#include "platform/render/box_collider.h"
#include "platform/render/ink_outline.h"

namespace {

void Outline(Ref<MeshRenderer> renderer) {
  if (!renderer->mesh().inkEdges.empty()) Node::Create("Ink", renderer->node())->Add<InkOutline>(renderer);
}

}  // namespace

COMPONENT(Model);
COMPONENT(BoxCollider);

void Model::Read(Attributes& attributes) {
  std::shared_ptr<ModelAsset> asset;
  std::shared_ptr<Material> material;
  attributes.Read("model", asset);
  attributes.Read("material", material);
  if (!asset || !material) attributes.Fail("a Model needs a model and a material");
  m_asset = asset;

  // m_parts stays empty on this path, and the part's rest placement is not used.
  if (const std::string* only = attributes.Find("only")) {
    const auto part = std::find_if(asset->parts.begin(), asset->parts.end(), [&](auto& p) { return p.name == *only; });
    if (part == asset->parts.end() || !part->mesh) attributes.Fail(asset->path + " has no mesh " + *only);
    Outline(node()->Add<MeshRenderer>(part->mesh, material));
    return;
  }
  m_parts.resize(asset->parts.size());
  for (const int root : asset->roots) BuildPart(root, node());
  // A skin may name a joint that comes later in the list, so every node has to exist by now.
  for (size_t i = 0; i < m_parts.size(); ++i) AddRenderer(asset->parts[i], *m_parts[i], material);
}

// Fills m_parts by the asset's index, not in the order of the walk. FindRoots has already refused
// loops and deep nesting, so the recursion ends.
void Model::BuildPart(int index, Ref<Node> parent) {
  const ModelAsset::Part& part = m_asset->parts[index];
  const Ref<Node> made = m_parts[index] = Node::Create(part.name, parent);
  made->SetPosition(part.rest.position);
  made->SetRotation(part.rest.rotation);
  made->SetScale(part.rest.scale);
  for (const int child : part.children) BuildPart(child, made);
}

void Model::AddRenderer(const ModelAsset::Part& part, Node& target, const std::shared_ptr<Material>& material) {
  if (!part.joints.empty()) {
    std::vector<SkinnedMeshRenderer::Bone> bones;
    for (const ModelAsset::Joint& joint : part.joints) bones.push_back({m_parts[joint.part], joint.inverseBind});
    Outline(target.Add<SkinnedMeshRenderer>(part.mesh, material, node(), std::move(bones)));
  } else if (part.mesh) {
    Outline(target.Add<MeshRenderer>(part.mesh, material));
  }
}
