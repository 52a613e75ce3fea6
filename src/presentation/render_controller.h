// The one way to change how an actor's model looks: its equipment, its battle look, its hit flash and the particles
// that it carries. The actor owns it.
#pragma once

#include <memory>
#include <string>

#include "presentation/actor_figure.h"
#include "presentation/battle_materials.h"

class MaterialRenderer;
class ModelRenderer;

class RenderController {
 public:
  // Changes the lists of `equipmentData` in place.
  RenderController(ActorFigure& actor, EquipmentData& equipmentData);
  ~RenderController();

  // The prototype of the double-sided look, outside battles.
  void SetDoubleSideMaterial(std::shared_ptr<Material> material);
  // Leaves the parts that it changes in the base look.
  void ChangeEquipment(const Equipment& equipment);
  // One of the looks in MaterialConstant. Throws when its prototype is not loaded.
  void ChangeMaterial(const std::string& look);
  // Once in every frame.
  void UpdateMaterial();
  void RestartAttackedFlash();
  void PlayParticleSystem() { SetParticleSystem(true); }
  void StopParticleSystem() { SetParticleSystem(false); }
  void SetParticleSystem(bool isVisible);

 private:
  EquipmentData& _equipmentData;
  std::unique_ptr<MaterialRenderer> _materialRenderer;
  std::unique_ptr<ModelRenderer> _modelRenderer;
};
