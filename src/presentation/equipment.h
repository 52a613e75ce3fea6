// What a figure wears, and the templates of weapons and skins that change it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "resources/battle_resources_manager.h"

struct EquipmentData {
  // The dummies and body models that lie below a figure's root.
  static EquipmentData Of(Ref<Node> root);

  // Where equipment is mounted.
  std::vector<Ref<Node>> DummyList;
  std::vector<Ref<Node>> ModelList;
  std::vector<Ref<Node>> EquipmentList;
};

struct ModelReplaceData {
  std::string DummyName;
  std::vector<Ref<Node>> ObjectList;
};

struct ModelVisibleData {
  std::string ModelName;
  bool IsVisible = false;
};

struct MaterialReplaceData {
  std::shared_ptr<::Material> Material;
};

// At the root of a weapon or skin template. Each child is named after a dummy and holds the models that go there:
//   <Node component="Equipment" hide="Weapon" skin="Assets/..."> <Node id="RightHand"><Model .../></Node> </Node>
// `hide` and `show` list body models; `skin` lists materials for the body.
class Equipment final : public EquipmentLook {
 public:
  std::vector<ModelReplaceData> ChangeWeapon;
  std::vector<ModelVisibleData> ShowModel;
  std::vector<MaterialReplaceData> ChangeSkin;

  std::vector<std::shared_ptr<Material>> SkinMaterials() const override;
  void Read(Attributes& attributes) override;

 private:
  void OnCreate() override;
};
