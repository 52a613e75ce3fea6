/*
 * Lists the enabled lights: the first with a direction sets the key direction, the fills of all
 * are added to the usual shade, and a disabled light drops out.
 */
#include "platform/render/light.h"

COMPONENT(Light);

namespace {

constexpr Vec3 kUsualKey(-0.40f, 0.52f, -0.755f);
constexpr Vec3 kUsualShade(0.83f, 0.74f, 0.85f);

std::vector<const Light*> g_lights;

}  // namespace

Vec3 Light::KeyDirection() {
  for (const Light* light : g_lights) {
    if (light->direction != Vec3(0)) return glm::normalize(light->direction);
  }
  return kUsualKey;
}

Vec3 Light::Shade() {
  Vec3 shade = kUsualShade;
  for (const Light* light : g_lights) shade += Vec3(light->fill.ToVec4());
  return shade;
}

void Light::OnEnable() { g_lights.push_back(this); }

void Light::OnDisable() { std::erase(g_lights, this); }
