/*
 * Collects both sides of a change of equipment: the figure's mounts and body models, found by node
 * name, and the changes that a template asks for. Read takes visibility and skins from the
 * attributes, while OnCreate takes the models to mount from the child nodes.
 */
#include "presentation/equipment.h"

#include "platform/render/material.h"

COMPONENT(Equipment);

namespace {

std::vector<Ref<Node>> FindAll(const Node& root, std::initializer_list<const char*> names) {
  std::vector<Ref<Node>> found;
  for (const char* name : names) {
    // Names that are not found leave no gap, so a position in the result does not tell which name
    // it belongs to.
    if (const Ref<Node> node = root.FindDescendant(name)) found.push_back(node);
  }
  return found;
}

}  // namespace

EquipmentData EquipmentData::Of(Ref<Node> root) {
  return {.DummyList = FindAll(*root, {"RightHand", "LeftHand", "Back"}),
          .ModelList = FindAll(*root, {"Body", "Weapon"})};
}

std::vector<std::shared_ptr<Material>> Equipment::SkinMaterials() const {
  std::vector<std::shared_ptr<Material>> materials;
  for (const MaterialReplaceData& entry : ChangeSkin) materials.push_back(entry.Material);
  return materials;
}

void Equipment::Read(Attributes& attributes) {
  // Hides are queued ahead of shows and applied in that order. A name in both lists stays hidden,
  // because hiding removes the model from the list that showing searches.
  for (const bool visible : {false, true}) {
    std::vector<std::string> models;
    attributes.Read(visible ? "show" : "hide", models);
    for (const std::string& model : models) ShowModel.push_back({model, visible});
  }
  std::vector<std::shared_ptr<Material>> skins;
  attributes.Read("skin", skins);
  for (const auto& skin : skins) ChangeSkin.push_back({skin});
}

void Equipment::OnCreate() {
  // These are the template instance's own children, not copies; mounting moves them to the figure.
  for (const Ref<Node>& mount : node()->Children()) ChangeWeapon.push_back({mount->Name(), mount->Children()});
}
