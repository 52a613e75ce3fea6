// The six looks of an actor. Each wraps the material of one slot of one renderer, and animates some of its properties
// in game time. The render controller makes them and steps them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/material.h"

namespace MaterialConstant {

inline constexpr char BaseShaderName[] = "Battle/Self-Illumin/Diffuse";
// The parts of a figure.
inline constexpr char Model[] = "Model";
inline constexpr char Equipment[] = "Equipment";
// The looks.
inline constexpr char Base[] = "Base";
inline constexpr char Stone[] = "Stone";
inline constexpr char Ice[] = "Ice";
inline constexpr char Transparent[] = "Transparent";
inline constexpr char Dissolve[] = "Dissolve";
inline constexpr char DoubleSided[] = "DoubleSided";
// The properties of their shaders.
inline constexpr char AttackedFlash[] = "_RimWidth";
inline constexpr char StoneWeight[] = "_Weight";
inline constexpr char IceHightLine[] = "_IceHightLine";
inline constexpr char TransVal[] = "_TransVal";

// The asset path of each look's prototype.
inline const std::map<std::string, std::string> ShortNameToPathDict{
    {Base, "Assets/ArtRes/Materials/Battle - Base.mat"},
    {Ice, "Assets/ArtRes/Materials/Battle - Ice.mat"},
    {Stone, "Assets/ArtRes/Materials/Battle - Stone.mat"},
    {Transparent, "Assets/ArtRes/Materials/Battle - Transparent.mat"},
    {Dissolve, "Assets/ArtRes/Materials/Battle - Dissolve.mat"},
    {DoubleSided, "Assets/ArtRes/Materials/Battle - DoubleSided.mat"},
};

}  // namespace MaterialConstant

enum class MaterialCreateType { NewAndCopyProperty, Assignment };
enum class MaterialUpdaterInterpolationType { Sin, Linear };
enum class MaterialUpdaterResetType { OnlyReset, ResetAndStart };

// One animated number of one material. It does nothing before Init; a material that lacks the property is warned about.
class MaterialUpdater {
 public:
  MaterialUpdater(std::shared_ptr<Material> material, std::string propertyName,
                  MaterialUpdaterInterpolationType interpolationType, MaterialUpdaterResetType resetType);

  void Init(float min, float max, float duration);
  // Sin is one pulse from 0 up to the maximum and back.
  float CalculatedInterpolation(float t) const;
  void OnlyReset();
  void Reset();
  void Restart();
  // Unless it is running.
  void Start();
  bool IsFinished() const { return !_isInited || _t >= 1; }
  void Update();

  std::string PropertyName;

 private:
  bool CheckProperty() const;

  MaterialUpdaterInterpolationType _interpolationType;
  MaterialUpdaterResetType _resetType;
  std::shared_ptr<Material> _material;
  bool _isInited = false;
  bool _isStarted = false;
  float _t = 0;
  float _minValue = 0;
  float _maxValue = 0;
  float _duration = 0;
};

// The base of the looks.
class IMaterial {
 public:
  using Shared = std::shared_ptr<::Material>;

  // Throws without a prototype.
  IMaterial(std::string name, const Shared& prototype, MaterialCreateType createType);
  virtual ~IMaterial() = default;
  bool operator==(const IMaterial& other) const { return Material == other.Material; }

  // Takes the texture and the colour, and keeps its own settings.
  virtual void CopyProperty(const Shared& dataMaterial);
  MaterialUpdater* GetMaterialUpdater(std::string_view propertyName);
  void Update();
  void Reset();
  void Start(std::string_view propertyName);
  void Restart(std::string_view propertyName);
  bool IsFinished(std::string_view propertyName);

  std::string Name;
  // What goes on the renderer's slot.
  Shared Material;

 protected:
  void AddAttackedFlash();
  // A property that runs from `min` to `max` each time the look is put on.
  void AddRamp(std::string propertyName, float min, float max, float duration);

 private:
  std::vector<MaterialUpdater> MaterialUpdaters;
};

class BaseMaterial : public IMaterial {
 public:
  BaseMaterial(const Shared& prototype, MaterialCreateType createType);
  // Takes every property.
  void CopyProperty(const Shared& dataMaterial) override;
};

// Differs from the base look only in its prototype's shader.
class DoubleSidedMaterial final : public BaseMaterial {
 public:
  using BaseMaterial::BaseMaterial;
};

class StoneMaterial final : public IMaterial {
 public:
  StoneMaterial(const Shared& prototype, MaterialCreateType createType);
  void SetLightDir(Vec4 direction) { Material->SetVector("_LightDir", direction); }
};

class IceMaterial final : public IMaterial {
 public:
  IceMaterial(const Shared& prototype, MaterialCreateType createType);
  void SetHeight();
};

class TransparentMaterial final : public IMaterial {
 public:
  TransparentMaterial(const Shared& prototype, MaterialCreateType createType);
};

class DissolveMaterial final : public IMaterial {
 public:
  DissolveMaterial(const Shared& prototype, MaterialCreateType createType);
};
