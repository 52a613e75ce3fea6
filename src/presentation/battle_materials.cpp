/*
 * Animates shader numbers of an actor's looks. A look's constructor settles its material, then
 * adds updaters that hold the same material and write to it. Reset starts the ramps and puts the
 * flash back to 0, Start and Restart set off one updater by name, and Update moves the running
 * ones on. New data is copied into the material; if the material were replaced, the updaters would
 * go on writing to the old one.
 */
#include "presentation/battle_materials.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/os/clock.h"
#include "platform/os/log.h"

using Curve = MaterialUpdaterInterpolationType;
using ResetType = MaterialUpdaterResetType;

namespace {

constexpr char kMainTexture[] = "_MainTex";
constexpr char kColor[] = "_Color";

}  // namespace

MaterialUpdater::MaterialUpdater(std::shared_ptr<Material> material, std::string propertyName, Curve interpolationType,
                                 ResetType resetType)
    : PropertyName(std::move(propertyName)),
      _interpolationType(interpolationType),
      _resetType(resetType),
      _material(std::move(material)) {}

// May be called again while the updater runs: the share of the time already passed stays, and only
// the range and the length change.
void MaterialUpdater::Init(float min, float max, float duration) {
  _minValue = min;
  _maxValue = max;
  _duration = duration;
  _isInited = true;
}

float MaterialUpdater::CalculatedInterpolation(float t) const {
  // The minimum plays no part here. A maximum of 0.7 is reached at t = 0.5, and t = 1 is back at
  // about 0.
  if (_interpolationType == Curve::Sin) return _maxValue * std::sin(t * std::numbers::pi_v<float>);
  return _minValue + (_maxValue - _minValue) * std::clamp(t, 0.f, 1.f);
}

bool MaterialUpdater::CheckProperty() const {
  if (_material->Has(PropertyName)) return true;
  Log::Warning("警告：丢失{}属性, 请检查shader:{}", PropertyName, _material->shader().Name());
  return false;
}

void MaterialUpdater::OnlyReset() {
  // Time and running state are left alone, so a pulse under way goes on at the next Update.
  if (_isInited && CheckProperty()) _material->SetFloat(PropertyName, CalculatedInterpolation(0));
}

void MaterialUpdater::Reset() {
  OnlyReset();
  if (_resetType == ResetType::ResetAndStart) Restart();
}

void MaterialUpdater::Restart() {
  if (!_isInited) return;
  _t = 0;
  _isStarted = true;
}

void MaterialUpdater::Start() {
  if (!_isStarted) Restart();
}

void MaterialUpdater::Update() {
  if (!_isStarted || !CheckProperty()) return;
  // A duration of 0 or less goes straight to the end instead of being divided by.
  _t = _duration > 0 ? std::min(_t + Clock::Delta() / _duration, 1.f) : 1;
  // The step that reaches 1 stops the updater, but still writes the end value below.
  _isStarted = _t < 1;
  _material->SetFloat(PropertyName, CalculatedInterpolation(_t));
}

IMaterial::IMaterial(std::string name, const Shared& prototype, MaterialCreateType createType)
    : Name(std::move(name)), Material(prototype) {
  // `name` has been moved from by now, so the message takes the member.
  if (!prototype) throw std::runtime_error("the look " + Name + " has no prototype material");
  if (createType == MaterialCreateType::Assignment) return;
  // A material of its own keeps the animation off the prototype; with Assignment the two are one.
  Material = std::make_shared<::Material>(prototype->shader().Name());
  Material->CopyPropertiesFrom(*prototype);
}

void IMaterial::CopyProperty(const Shared& dataMaterial) {
  if (dataMaterial->Has(kMainTexture)) Material->SetTexture(kMainTexture, dataMaterial->GetTexture(kMainTexture));
  if (Material->Has(kColor) && dataMaterial->Has(kColor)) Material->SetColor(kColor, dataMaterial->GetColor(kColor));
}

// The pointer holds until another updater is added, which may move the vector's storage.
MaterialUpdater* IMaterial::GetMaterialUpdater(std::string_view propertyName) {
  const auto found = std::ranges::find(MaterialUpdaters, propertyName, &MaterialUpdater::PropertyName);
  return found == MaterialUpdaters.end() ? nullptr : &*found;
}

void IMaterial::Update() {
  for (MaterialUpdater& updater : MaterialUpdaters) updater.Update();
}

void IMaterial::Reset() {
  for (MaterialUpdater& updater : MaterialUpdaters) updater.Reset();
}

void IMaterial::Start(std::string_view propertyName) {
  if (MaterialUpdater* updater = GetMaterialUpdater(propertyName)) updater->Start();
}

void IMaterial::Restart(std::string_view propertyName) {
  if (MaterialUpdater* updater = GetMaterialUpdater(propertyName)) updater->Restart();
}

bool IMaterial::IsFinished(std::string_view propertyName) {
  if (const MaterialUpdater* updater = GetMaterialUpdater(propertyName)) return updater->IsFinished();
  Log::Warning("警告，无法刷新属性 {}这个属性不存在 shader：{}", propertyName, Material->shader().Name());
  // A missing name counts as unfinished, whereas an updater before Init counts as finished.
  return false;
}

void IMaterial::AddAttackedFlash() {
  constexpr float kPeak = 0.7f, kSeconds = 0.3f;
  // Reset does not set the flash off; that takes Start or Restart. The peak comes after 0.15
  // seconds.
  MaterialUpdaters.emplace_back(Material, MaterialConstant::AttackedFlash, Curve::Sin, ResetType::OnlyReset)
      .Init(0, kPeak, kSeconds);
}

void IMaterial::AddRamp(std::string propertyName, float min, float max, float duration) {
  MaterialUpdaters.emplace_back(Material, std::move(propertyName), Curve::Linear, ResetType::ResetAndStart)
      .Init(min, max, duration);
}

BaseMaterial::BaseMaterial(const Shared& prototype, MaterialCreateType createType)
    : IMaterial(MaterialConstant::Base, prototype, createType) {
  AddAttackedFlash();
}

void BaseMaterial::CopyProperty(const Shared& dataMaterial) {
  // The two are the same after an Assignment from this very material, and then there is nothing to
  // copy.
  if (Material != dataMaterial) Material->CopyPropertiesFrom(*dataMaterial);
}

StoneMaterial::StoneMaterial(const Shared& prototype, MaterialCreateType createType)
    : IMaterial(MaterialConstant::Stone, prototype, createType) {
  AddAttackedFlash();
  AddRamp(MaterialConstant::StoneWeight, /*min=*/0, /*max=*/1, /*duration=*/2);
}

IceMaterial::IceMaterial(const Shared& prototype, MaterialCreateType createType)
    : IMaterial(MaterialConstant::Ice, prototype, createType) {
  AddAttackedFlash();
  AddRamp(MaterialConstant::IceHightLine, /*min=*/0, /*max=*/10, /*duration=*/4);
}

void IceMaterial::SetHeight() {
  // Relies on the ramp that the constructor added. Called a quarter of the way through, it changes
  // the value there from 2.5 to 1.25, and the rest takes 0.75 seconds instead of 3.
  GetMaterialUpdater(MaterialConstant::IceHightLine)->Init(/*min=*/0, /*max=*/5, /*duration=*/1);
}

TransparentMaterial::TransparentMaterial(const Shared& prototype, MaterialCreateType createType)
    : IMaterial(MaterialConstant::Transparent, prototype, createType) {}

DissolveMaterial::DissolveMaterial(const Shared& prototype, MaterialCreateType createType)
    : IMaterial(MaterialConstant::Dissolve, prototype, createType) {
  // Climbs 0.34 a second, so it passes 0 about 1.5 seconds after Reset and 1 after about 4.4.
  AddRamp("_DissolveThreshold", /*min=*/-0.5f, /*max=*/1.2f, /*duration=*/5);
}
