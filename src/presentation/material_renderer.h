// The render controller's worker for looks. For each of a figure's two parts it keeps the wrappers of every look that
// the part has worn, until a change of model or skin has the part rebuilt.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/mesh_renderer.h"
#include "presentation/battle_materials.h"
#include "presentation/equipment.h"

class MaterialRenderer {
 public:
  explicit MaterialRenderer(const EquipmentData& equipmentData);

  // A mesh with another shader than the figures' own is an effect, and keeps its materials.
  static bool IsMaterialThatCanBeModified(const MeshRenderer& renderer);

  void AddPartNameToRebuildQueue(std::string_view partName);
  // Of the queued parts, which are then in the base look.
  void RebuildBaseMaterialCache();
  void ChangeMaterial(const std::string& look);
  void ReplaceBaseMaterial(const std::vector<MaterialReplaceData>& replacements);
  void UpdateMaterial();
  void RestartAttackedFlash();

  // Whether some look has been put on this renderer, or could be.
  bool Dresses(Ref<MeshRenderer> renderer) const;

  // The prototype of that look where no battle has preloaded one.
  std::shared_ptr<Material> DoubleSidedMaterial;

 private:
  // One entry for each slot; that of an empty slot is empty.
  using MaterialGroup = std::vector<std::unique_ptr<IMaterial>>;
  // One renderer's groups, by look.
  struct RenderCache {
    Ref<MeshRenderer> renderer;
    std::map<std::string, MaterialGroup> looks;
  };
  struct Part {
    std::string_view name;
    const std::vector<Ref<Node>>& objects;
    std::vector<RenderCache> caches;
    std::vector<IMaterial*> materialsThatCanUpdate;
    bool needsRebuild = true;
  };

  static std::vector<Ref<MeshRenderer>> GetRenderer(const std::vector<Ref<Node>>& objects);
  void RebuildBaseMaterialCache(Part& part);
  void ChangeMaterial(Part& part, const std::string& look);
  std::unique_ptr<IMaterial> CreateMaterial(const std::string& look) const;

  std::array<Part, 2> m_parts;
};
