/*
 * Changes a figure's look by swapping the materials of its renderers, separately for body and
 * equipment. A rebuild wraps the materials that a part wears at that moment as its base look;
 * ChangeMaterial derives the other looks from these wrappers and keeps them for reuse. Updates and
 * flashes go to materialsThatCanUpdate, which lists the wrappers put on last. A part whose models
 * or skin change must be queued, or its wrappers go on describing the former renderers and
 * materials.
 */
#include "presentation/material_renderer.h"

#include <algorithm>

#include "presentation/shadows.h"

namespace {

// Judged within the object, so that a figure which is dressed while it is hidden is dressed all the same.
bool IsActiveWithin(Ref<Node> node, Ref<Node> object) {
  // The object itself must be active too, but an inactive node above it is not looked at.
  for (; node->IsActive(); node = node->Parent()) {
    if (node == object) return true;
  }
  return false;
}

}  // namespace

// The parts refer to the lists in equipmentData and do not copy them. The data must outlive this
// object, and a rebuild sees whatever the lists hold by then. The body has to stay first, since
// ReplaceBaseMaterial takes the front part.
MaterialRenderer::MaterialRenderer(const EquipmentData& equipmentData)
    : m_parts{Part{MaterialConstant::Model, equipmentData.ModelList},
              Part{MaterialConstant::Equipment, equipmentData.EquipmentList}} {}

bool MaterialRenderer::IsMaterialThatCanBeModified(const MeshRenderer& renderer) {
  const MeshRenderer::MaterialList& materials = renderer.SharedMaterials();
  return !materials.empty() && materials[0] && materials[0]->shader().Name() == MaterialConstant::BaseShaderName;
}

bool MaterialRenderer::Dresses(Ref<MeshRenderer> renderer) const {
  // A renderer that wears another look fails the shader test, so the caches are searched as well.
  const auto holds = [renderer](const Part& part) {
    return std::ranges::count(part.caches, renderer, &RenderCache::renderer) > 0;
  };
  return IsMaterialThatCanBeModified(*renderer) || std::ranges::any_of(m_parts, holds);
}

std::vector<Ref<MeshRenderer>> MaterialRenderer::GetRenderer(const std::vector<Ref<Node>>& objects) {
  std::vector<Ref<MeshRenderer>> renderers;
  for (const Ref<Node>& object : objects) {
    if (!object) continue;
    for (const Ref<MeshRenderer>& renderer : object->GetAllInChildren<MeshRenderer>()) {
      // Listed objects may lie within one another, which would yield the same renderer twice.
      if (!IsActiveWithin(renderer->node(), object) || std::ranges::count(renderers, renderer)) continue;
      // A skinned mesh is taken whatever its shader; a rigid one needs the base shader.
      if (renderer->IsSkinned() || IsMaterialThatCanBeModified(*renderer)) renderers.push_back(renderer);
    }
  }
  return renderers;
}

void MaterialRenderer::AddPartNameToRebuildQueue(std::string_view partName) {
  // The |= keeps an earlier request for one part when the other part is queued.
  for (Part& part : m_parts) part.needsRebuild |= part.name == partName;
}

void MaterialRenderer::RebuildBaseMaterialCache() {
  for (Part& part : m_parts) {
    if (std::exchange(part.needsRebuild, false)) RebuildBaseMaterialCache(part);
  }
}

void MaterialRenderer::RebuildBaseMaterialCache(Part& part) {
  // This list holds bare pointers to wrappers that the caches own, so it is emptied along with
  // them.
  part.materialsThatCanUpdate.clear();
  part.caches.clear();
  for (const Ref<MeshRenderer>& renderer : GetRenderer(part.objects)) {
    MaterialGroup& group = part.caches.emplace_back(RenderCache{renderer}).looks[MaterialConstant::Base];
    for (const std::shared_ptr<Material>& material : renderer->Materials()) {
      // An empty slot gets an empty entry, so that index i means the same slot in the renderer and
      // in each look's group. The wrappers live on the heap, so their pointers stay valid when
      // caches grows.
      group.push_back(material ? std::make_unique<BaseMaterial>(material, MaterialCreateType::Assignment) : nullptr);
      if (material) part.materialsThatCanUpdate.push_back(group.back().get());
    }
  }
}

void MaterialRenderer::ChangeMaterial(const std::string& look) {
  // Queued parts go first, so that the look is derived from the current models and skin.
  RebuildBaseMaterialCache();
  for (Part& part : m_parts) ChangeMaterial(part, look);
}

void MaterialRenderer::ChangeMaterial(Part& part, const std::string& look) {
  part.materialsThatCanUpdate.clear();
  for (RenderCache& cache : part.caches) {
    if (!cache.renderer) continue;
    const MaterialGroup& base = cache.looks.at(MaterialConstant::Base);
    // For the base look this is the same group as base: nothing is created, and the slots get
    // their base materials back. For a new look the map adds an entry without moving base.
    MaterialGroup& group = cache.looks[look];
    group.resize(base.size());
    MeshRenderer::MaterialList slots(base.size());
    for (size_t i = 0; i < base.size(); ++i) {
      if (!base[i]) continue;
      if (!group[i]) group[i] = CreateMaterial(look);
      // Copied at each change, so a reused wrapper picks up what has changed in the base since.
      // Reset comes second, so the copy cannot overwrite what it sets.
      group[i]->CopyProperty(base[i]->Material);
      group[i]->Reset();
      slots[i] = group[i]->Material;
      part.materialsThatCanUpdate.push_back(group[i].get());
    }
    cache.renderer->SetMaterials(std::move(slots));
  }
}

std::unique_ptr<IMaterial> MaterialRenderer::CreateMaterial(const std::string& look) const {
  using namespace MaterialConstant;
  constexpr auto kNew = MaterialCreateType::NewAndCopyProperty;
  const Ref<BattleResourcesManager> preloader = BattleResourcesManager::Active;
  std::shared_ptr<Material> prototype;
  if (preloader) prototype = preloader->Find(preloader->CommonSkinMaterialDict, ShortNameToPathDict.at(look));
  // Without a preloaded prototype, this look falls back on the member of the same name; the
  // leading :: picks the class instead. The other looks pass on an empty prototype.
  if (look == DoubleSided)
    return std::make_unique<::DoubleSidedMaterial>(prototype ? prototype : DoubleSidedMaterial, kNew);
  if (look == Transparent) return std::make_unique<TransparentMaterial>(prototype, kNew);
  if (look == Dissolve) return std::make_unique<DissolveMaterial>(prototype, kNew);
  if (look == Stone) {
    auto stone = std::make_unique<StoneMaterial>(prototype, kNew);
    // The light's direction is read here just once for each wrapper, when the look is first put
    // on.
    if (ShadowProjector::Active) stone->SetLightDir(ShadowProjector::Active->GetLightDirect());
    return stone;
  }
  if (look == Ice) {
    auto ice = std::make_unique<IceMaterial>(prototype, kNew);
    ice->SetHeight();
    return ice;
  }
  return std::make_unique<BaseMaterial>(prototype, kNew);
}

// Each entry would cover every slot, so only the last one shows.
void MaterialRenderer::ReplaceBaseMaterial(const std::vector<MaterialReplaceData>& replacements) {
  if (replacements.empty()) return;
  Part& body = m_parts.front();
  for (const Ref<MeshRenderer>& renderer : GetRenderer(body.objects)) {
    MeshRenderer::MaterialList slots = renderer->SharedMaterials();
    for (std::shared_ptr<Material>& slot : slots) {
      // Empty slots stay empty. With two replacements and three filled slots, all three get the
      // second material.
      if (slot) slot = replacements.back().Material;
    }
    renderer->SetMaterials(std::move(slots));
    // The cached base wrappers still hold the materials from before the skin, so the body has to
    // be rebuilt.
    body.needsRebuild = true;
  }
}

void MaterialRenderer::UpdateMaterial() {
  // Renderers may have been exchanged since the last update, so the list of wrappers is renewed
  // before it is used.
  RebuildBaseMaterialCache();
  for (Part& part : m_parts) {
    for (IMaterial* material : part.materialsThatCanUpdate) material->Update();
  }
}

void MaterialRenderer::RestartAttackedFlash() {
  for (Part& part : m_parts) {
    // Wrappers of looks that are not worn now are not in this list and get no flash.
    for (IMaterial* material : part.materialsThatCanUpdate) material->Restart(MaterialConstant::AttackedFlash);
  }
}
