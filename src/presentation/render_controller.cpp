/*
 * Carries out a change of equipment on a figure's nodes and passes changes of look to the material
 * worker. Both workers share one EquipmentData: ModelRenderer edits its lists and queues the part
 * concerned, and MaterialRenderer reads the same lists when it rebuilds that part. Models must
 * therefore be exchanged before the rebuild, or the new ones are left out of the looks.
 */
#include "presentation/render_controller.h"

#include <algorithm>

#include "platform/render/particle_system.h"
#include "presentation/material_renderer.h"
#include "presentation/small_components.h"

// The render controller's worker for models: mounts equipment, and shows and hides the body's own models.
class ModelRenderer {
 public:
  ModelRenderer(const ActorFigure& actor, EquipmentData& equipmentData, MaterialRenderer& materials)
      : _actor(actor), _data(equipmentData), _materials(materials) {}

  void ReplaceModel(const std::vector<ModelReplaceData>& replacements) {
    for (const ModelReplaceData& entry : replacements) {
      const Ref<Node> dummy = Named(_data.DummyList, entry.DummyName);
      // Without the dummy the whole entry is skipped, and nothing is taken off or queued.
      if (!dummy) continue;
      // The worn models leave the list before they are destroyed, so it keeps no references to
      // dead nodes. An entry with no objects just bares the dummy.
      for (const Ref<Node>& worn : dummy->Children()) std::erase(_data.EquipmentList, worn);
      dummy->DestroyChildren();
      for (const Ref<Node>& object : entry.ObjectList) Mount(object, dummy);
      _materials.AddPartNameToRebuildQueue(MaterialConstant::Equipment);
    }
  }

  void SetModelVisible(const std::vector<ModelVisibleData>& changes) {
    for (const ModelVisibleData& entry : changes) {
      const Ref<Node> model = Named(_data.ModelList, entry.ModelName);
      if (!model) continue;
      model->SetActive(entry.IsVisible);
      // Once out of the list, a hidden model is passed over by later skins and rebuilds.
      if (!entry.IsVisible) std::erase(_data.ModelList, model);
      _materials.AddPartNameToRebuildQueue(MaterialConstant::Model);
    }
  }

 private:
  static Ref<Node> Named(const std::vector<Ref<Node>>& objects, const std::string& name) {
    const auto found =
        std::ranges::find_if(objects, [&](Ref<Node> object) { return object && object->Name() == name; });
    return found == objects.end() ? nullptr : *found;
  }

  void Mount(Ref<Node> object, Ref<Node> dummy) {
    object->SetParent(dummy, Node::Keep::Local);
    // Position and rotation are zeroed so that the object sits exactly on the dummy; its local
    // scale stays as the template has it.
    object->SetPosition(Vec3(0));
    object->SetEuler(Vec3(0));
    object->Add<AutoParticleScaler>(_actor.IsEnemy());
    _data.EquipmentList.push_back(object);
  }

  const ActorFigure& _actor;
  EquipmentData& _data;
  MaterialRenderer& _materials;
};

// The model worker gets a reference to the material worker, so the header must declare
// _materialRenderer before _modelRenderer; members are built in the order of their declaration.
RenderController::RenderController(ActorFigure& actor, EquipmentData& equipmentData)
    : _equipmentData(equipmentData),
      _materialRenderer(std::make_unique<MaterialRenderer>(equipmentData)),
      _modelRenderer(std::make_unique<ModelRenderer>(actor, equipmentData, *_materialRenderer)) {}

// Defined here because the unique_ptr needs the complete ModelRenderer to delete it, and that
// class exists only in this file.
RenderController::~RenderController() = default;

void RenderController::SetDoubleSideMaterial(std::shared_ptr<Material> material) {
  // Reaches only double-sided wrappers that are made later, and those only when no preloaded
  // prototype is found.
  _materialRenderer->DoubleSidedMaterial = std::move(material);
}

// Hidden models leave the body before the skin is put on it.
void RenderController::ChangeEquipment(const Equipment& equipment) {
  _modelRenderer->ReplaceModel(equipment.ChangeWeapon);
  _modelRenderer->SetModelVisible(equipment.ShowModel);
  _materialRenderer->ReplaceBaseMaterial(equipment.ChangeSkin);
  // What the renderers wear at this moment becomes their base look, so this comes after both the
  // models and the skin.
  _materialRenderer->RebuildBaseMaterialCache();
}

void RenderController::ChangeMaterial(const std::string& look) { _materialRenderer->ChangeMaterial(look); }

void RenderController::UpdateMaterial() { _materialRenderer->UpdateMaterial(); }

void RenderController::RestartAttackedFlash() { _materialRenderer->RestartAttackedFlash(); }

void RenderController::SetParticleSystem(bool isVisible) {
  for (const Ref<Node>& dummy : _equipmentData.DummyList) {
    for (const Ref<ParticleSystem>& system : dummy->GetAllInChildren<ParticleSystem>()) system->emission = isVisible;
    for (const Ref<MeshRenderer>& mesh : dummy->GetAllInChildren<MeshRenderer>()) {
      // Meshes that can take a look are part of the equipment itself and stay visible. The others
      // count as effects and go on and off with the particles.
      if (!_materialRenderer->Dresses(mesh)) mesh->SetActive(isVisible);
    }
  }
}
