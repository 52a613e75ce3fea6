// A shader with values for its uniforms. The asset is JSON:
//   {"shader": "UI/Flow", "queue": 3000, "_Speed": 0.5, "_Color": "#ffe08a", "_Tiling": [1, 1], "_MainTex":
//   "Assets/..."}
// A loaded material is shared; Clone it before changing it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/render/shader.h"
#include "platform/render/texture.h"

class Material final : public Asset {
 public:
  static std::shared_ptr<Material> Parse(const std::string& json, const std::string& path);
  // Throws when there is no such shader.
  explicit Material(std::string_view shaderName) { SetShader(shaderName); }
  std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

  Shader& shader() const { return *m_shader; }
  void SetShader(std::string_view shaderName);
  // The shader's, unless set.
  int Queue() const { return m_queue.value_or(m_shader->state().queue); }
  void SetQueue(int queue) { m_queue = queue; }

  bool Has(std::string_view property) const { return m_properties.contains(property); }
  // An unset property reads as zero, or as no texture.
  float GetFloat(std::string_view property) const { return Get<float>(property); }
  Vec4 GetVector(std::string_view property) const { return Get<Vec4>(property); }
  Color GetColor(std::string_view property) const { return Color::From(GetVector(property)); }
  std::shared_ptr<Texture> GetTexture(std::string_view property) const {
    return Get<std::shared_ptr<Texture>>(property);
  }
  void SetFloat(const std::string& property, float value) { m_properties[property] = value; }
  void SetVector(const std::string& property, Vec4 value) { m_properties[property] = value; }
  void SetColor(const std::string& property, Color value) { SetVector(property, value.ToVec4()); }
  void SetTexture(const std::string& property, std::shared_ptr<Texture> value) {
    m_properties[property] = std::move(value);
  }
  void CopyPropertiesFrom(const Material& other) { m_properties = other.m_properties; }

  // Makes the shader current with these values. Textures take the units from `firstUnit` up.
  void Use(int firstUnit = 0) const;

 private:
  template <class T>
  T Get(std::string_view property) const {
    const auto found = m_properties.find(property);
    const T* value = found == m_properties.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T{};
  }

  Shader* m_shader = nullptr;
  std::optional<int> m_queue;
  std::map<std::string, std::variant<float, Vec4, std::shared_ptr<Texture>>, std::less<>> m_properties;
};
