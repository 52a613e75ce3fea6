// Loads every template and material of a battle before the replay starts, so that the replay never waits for a bundle.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scene/fields.h"
#include "resources/load_counter.h"

class Material;

// The base of the component at the root of every weapon and skin template.
class EquipmentLook : public Component {
 public:
  // The materials that it puts on its wearer, in order. Asked of an inactive instance, before OnCreate.
  virtual std::vector<std::shared_ptr<Material>> SkinMaterials() const = 0;
};

// One in each battle scene. The scene names the fixed keys in attributes named after the maps, separated by ";". The
// battle controller adds those of the report with empty values, clears WaitForBattleController, and waits until
// IsReady. What cannot be loaded stays empty.
class BattleResourcesManager final : public Component {
 public:
  template <class T>
  using Dict = std::map<std::string, std::shared_ptr<T>>;
  static inline Ref<BattleResourcesManager> Active;

  // The asset path of a key, which may leave out "Assets/" and ".prefab".
  static std::string SupplementPath(std::string key);
  // Nothing for a key that is unknown or could not be loaded.
  template <class T>
  static std::shared_ptr<T> Find(const Dict<T>& dict, const std::string& key) {
    const auto entry = dict.find(key);
    return entry == dict.end() ? nullptr : entry->second;
  }
  // The same, but throws.
  template <class T>
  static std::shared_ptr<T> At(const Dict<T>& dict, const std::string& key) {
    if (const std::shared_ptr<T> found = Find(dict, key)) return found;
    throw std::out_of_range(key + " was not preloaded");
  }

  // Everything is loaded; the battle controller and the shadow plane wait for this.
  bool IsReady() const { return m_ready; }
  void Read(Attributes& attributes) override;

  bool WaitForBattleController = true;
  Dict<Prefab> HeroPrefabDict;
  Dict<Prefab> SkillPrefabDict;
  Dict<Prefab> WeaponPrefabDict;
  Dict<Prefab> SkinPrefabDict;
  Dict<Prefab> UIPrefabDict;
  Dict<Prefab> OtherPrefabDict;
  // Not preloaded: its templates come with the scene, so its keys are full paths.
  Dict<Prefab> EditorModePrefabDict;
  Dict<Prefab> SceneObjectPrefabDict;
  Dict<Material> CommonSkinMaterialDict;
  // Material i of the weapon or skin under key K is under K followed by i.
  Dict<Material> EquipmentSkinMaterialDict;
  Dict<Material> ShadowMaterialDict;

 private:
  void OnCreate() override;
  Task<> LoadAll();
  template <class T>
  Task<> LoadResource(Dict<T>& dict, LoadCounter counter);
  void UpdateLoadProgress();
  void BindEquipmentSkinMaterialDict();

  LoadCounter _totalCounter;
  bool m_ready = false;
};
