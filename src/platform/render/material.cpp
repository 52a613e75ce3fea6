/*
 * Reads a material from JSON into a shader, a queue and a map of property values, and hands those
 * values to the shader at each use. The kind of JSON value decides how a property is stored: an
 * array as a vector, a number as a float, and a string as a colour if it parses as one, otherwise
 * as a texture.
 */
#include "platform/render/material.h"

#include "platform/assets/bundle.h"
#include "platform/assets/json_reader.h"

namespace {

// Members that are not given stay 0: [1, 1] becomes (1, 1, 0, 0).
Vec4 ReadVector(JsonReader& reader) {
  Vec4 vector(0);
  for (int i = 0; reader.Next() != JsonToken::ArrayEnd; ++i) {
    if (i == Vec4::length()) reader.Fail("a vector has at most four numbers");
    vector[i] = static_cast<float>(reader.Number());
  }
  return vector;
}

void ReadProperty(JsonReader& reader, const std::string& name, Material& material) {
  if (reader.Token() == JsonToken::ArrayStart) {
    material.SetVector(name, ReadVector(reader));
  } else if (reader.Token() != JsonToken::String) {
    material.SetFloat(name, static_cast<float>(reader.Number()));
  } else if (const std::optional<Color> color = Color::Parse(reader.String())) {
    material.SetColor(name, *color);
  } else if (auto texture = Bundle::Find<Texture>(reader.String())) {
    material.SetTexture(name, std::move(texture));
  } else {
    reader.Fail(name + " is neither a colour nor a picture that can be loaded");
  }
}

const AssetType kMaterials(".mat", Material::Parse);

}  // namespace

std::shared_ptr<Material> Material::Parse(const std::string& json, const std::string&) {
  // A file that names no shader keeps this one.
  auto material = std::make_shared<Material>("UI/Default");
  JsonReader reader(json);
  reader.Expect(JsonToken::ObjectStart);
  while (reader.Next() == JsonToken::Name) {
    const std::string name = reader.String();
    reader.Next();
    if (name == "shader") {
      material->SetShader(reader.String());
    } else if (name == "queue") {
      material->SetQueue(static_cast<int>(reader.Integer()));
    } else {
      ReadProperty(reader, name, *material);
    }
  }
  return material;
}

void Material::SetShader(std::string_view shaderName) {
  Shader* shader = Shader::Find(shaderName);
  if (!shader) throw std::runtime_error("there is no shader " + std::string(shaderName));
  // Set only after the check, so a failed change keeps the shader there was.
  m_shader = shader;
}

// Each texture property uses up one unit, an empty one too, with white in it: from unit 1, two of
// them get 1 and 2.
void Material::Use(int firstUnit) const {
  m_shader->Use();
  for (const auto& [property, value] : m_properties) {
    if (const auto* texture = std::get_if<std::shared_ptr<Texture>>(&value)) {
      (*texture ? *texture : Texture::White())->Bind(firstUnit);
      m_shader->Set(property, firstUnit++);
    } else if (const float* number = std::get_if<float>(&value)) {
      m_shader->Set(property, *number);
    } else {
      m_shader->Set(property, std::get<Vec4>(value));
    }
  }
}
