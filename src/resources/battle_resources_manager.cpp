/*
 * Fills the maps of a battle with loaded templates and materials. Read enters the scene's keys
 * with empty values, LoadAll waits for the battle controller and then starts one routine for each
 * map to load, and a shared counter tells when the last has ended. Only then are the skin
 * materials taken from the weapons and skins, and m_ready set.
 */
#include "resources/battle_resources_manager.h"

#include "core/load_scene.h"
#include "platform/os/log.h"
#include "platform/os/strings.h"
#include "platform/render/material.h"
#include "platform/scene/prefab.h"
#include "resources/load_manager.h"

COMPONENT(BattleResourcesManager);

namespace {

template <class T>
void ReadKeys(Attributes& attributes, std::string_view name, BattleResourcesManager::Dict<T>& dict) {
  std::string keys;
  attributes.Read(name, keys);
  for (const std::string& key : Split(keys, ';')) dict.try_emplace(key);
}

std::vector<std::shared_ptr<Material>> SkinMaterialsOf(const std::shared_ptr<Prefab>& equipment) {
  const Ref<Node> sample = InstantiateInactive(equipment);
  // Called this early so that the sample goes on every way out, the throw included. The component
  // is still read below, so Destroy must leave it usable until then.
  sample->Destroy();
  const Ref<EquipmentLook> look = sample->Get<EquipmentLook>();
  if (!look) throw std::runtime_error(equipment->path + " has no Equipment component");
  return look->SkinMaterials();
}

}  // namespace

std::string BattleResourcesManager::SupplementPath(std::string key) {
  // "Effect/hit" becomes "Assets/Effect/hit.prefab"; a material key must bring its own ".mat".
  if (!key.starts_with("Assets")) key.insert(0, "Assets/");
  if (!key.ends_with(".prefab") && !key.ends_with(".mat")) key += ".prefab";
  return key;
}

void BattleResourcesManager::Read(Attributes& attributes) {
  ReadKeys(attributes, "SkillPrefabDict", SkillPrefabDict);
  ReadKeys(attributes, "UIPrefabDict", UIPrefabDict);
  ReadKeys(attributes, "OtherPrefabDict", OtherPrefabDict);
  ReadKeys(attributes, "CommonSkinMaterialDict", CommonSkinMaterialDict);
  ReadKeys(attributes, "ShadowMaterialDict", ShadowMaterialDict);
  std::vector<std::shared_ptr<Prefab>> presets;
  attributes.Read("EditorModePrefabDict", presets);
  for (const auto& preset : presets) EditorModePrefabDict[preset->path] = preset;
}

void BattleResourcesManager::OnCreate() {
  Active = this;
  StartRoutine(LoadAll());
}

Task<> BattleResourcesManager::LoadAll() {
  co_await Until([this] { return !WaitForBattleController; });
  for (Dict<Prefab>* dict : {&HeroPrefabDict, &SkillPrefabDict, &WeaponPrefabDict, &SkinPrefabDict, &UIPrefabDict,
                             &OtherPrefabDict, &SceneObjectPrefabDict}) {
    StartRoutine(LoadResource(*dict, _totalCounter));
  }
  for (Dict<Material>* dict : {&CommonSkinMaterialDict, &ShadowMaterialDict}) {
    StartRoutine(LoadResource(*dict, _totalCounter));
  }
  // A counter that was never used counts as ended, so the routines must have added their children
  // before this is first checked.
  co_await Until([this] { return _totalCounter.IsEndOfLoading(); });
  UpdateLoadProgress();
  BindEquipmentSkinMaterialDict();
  m_ready = true;
}

template <class T>
Task<> BattleResourcesManager::LoadResource(Dict<T>& dict, LoadCounter counter) {
  LoadCounter own;
  counter += own;
  for (auto& [key, value] : dict) {
    if (value) continue;
    ++own;
    const auto store = [&dict, key = key, own](std::shared_ptr<T> asset) mutable {
      // The key exists already, so this inserts nothing and the loop over the map stays valid. The
      // captured counter is a copy that shares its count with the routine's.
      dict[key] = std::move(asset);
      --own;
    };
    LoadManager::LoadAsset<T>(SupplementPath(key), {this, store});
  }
  co_await Until([own] { return own.IsEndOfLoading(); });
  counter -= own;
}

// The bar moves only once all loads have ended, and then it has nowhere to go but to its end.
void BattleResourcesManager::UpdateLoadProgress() {
  const float progress = _totalCounter.GetProgress();
  // The comparison also fails for not-a-number, which GetProgress gives when nothing was counted.
  if (LoadScene::Active && progress > 0) LoadScene::Active->SetProgress(progress);
}

void BattleResourcesManager::BindEquipmentSkinMaterialDict() {
  const auto bind = [this](const std::string& key, const std::shared_ptr<Prefab>& equipment) {
    int index = 0;
    for (const auto& material : SkinMaterialsOf(equipment)) {
      // Two materials under the key "Sword" become "Sword0" and "Sword1". A key that is already
      // taken keeps its first material, and weapons are entered before skins.
      EquipmentSkinMaterialDict.try_emplace(key + std::to_string(index++), material);
    }
  };
  for (const Dict<Prefab>* dict : {&WeaponPrefabDict, &SkinPrefabDict}) {
    for (const auto& entry : *dict) {
      if (entry.second) Guarded([&] { bind(entry.first, entry.second); });
    }
  }
}
