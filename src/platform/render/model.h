// An instance of a model file. It gives its node one descendant for each of the file's nodes, under the same names,
// with a renderer for each mesh. They exist before any component of the layout is created.
//   <Model model="Assets/ArtRes/Models/bat/figure.glb" material="Assets/ArtRes/Materials/Battle - Base.mat"/>
// With only="Name", the one plain mesh of that name goes on the element's own node instead.
#pragma once

#include <memory>
#include <vector>

#include "platform/render/model_asset.h"
#include "platform/scene/node.h"

class Material;

class Model final : public Component {
 public:
  void Read(Attributes& attributes) override;

  const ModelAsset& asset() const { return *m_asset; }
  // The node of each of the asset's parts.
  const std::vector<Ref<Node>>& parts() const { return m_parts; }

 private:
  void BuildPart(int index, Ref<Node> parent);
  void AddRenderer(const ModelAsset::Part& part, Node& target, const std::shared_ptr<Material>& material);

  std::shared_ptr<const ModelAsset> m_asset;
  std::vector<Ref<Node>> m_parts;
};
