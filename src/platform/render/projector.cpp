/*
 * Darkens floors where projectors throw their pictures. Enabled projectors stand in a shared list,
 * which each Ground walks as it draws, blending one quad for each that has a picture. Corners go
 * through the camera's matrix to the screen and the projector's to the picture.
 */
#include "platform/render/projector.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/render/quad.h"

COMPONENT(Projector);
COMPONENT(Ground);

namespace {

std::vector<Projector*> g_projectors;

const QuadShader kShadow("Projector/Shadow", Shader::Blend::Over, R"(
uniform sampler2D _ShadowTex;
uniform float _ShadowAlpha;
uniform vec4 u_color;
void main() { fragColor = vec4(u_color.rgb, 1.0) * (u_color.a * _ShadowAlpha * texture(_ShadowTex, v_uv).a); })");

}  // namespace

void Projector::Read(Attributes& attributes) {
  if (!material) attributes.Fail("a Projector needs a material");
  material = material->Clone();
}

void Projector::OnEnable() { g_projectors.push_back(this); }

void Projector::OnDisable() { std::erase(g_projectors, this); }

Mat4 Projector::WorldToClip() const {
  const float halfWidth = halfHeight * aspect;
  return glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearPlane, farPlane) *
         glm::inverse(node()->WorldMatrix());
}

void Ground::Draw(const View& view, const Mat4& world) {
  const Vec4 color = material ? material->GetVector("_Color") : Vec4(0);
  if (color.a <= 0) return;
  // Swapping the y and z columns lays the quad down: its corner (1, -1, 0) lands at x = 1, z = -1.
  const Mat4 floor(world[0], world[2], world[1], world[3]);
  for (const Projector* projector : g_projectors) {
    const Material& thrown = *projector->material;
    if (!thrown.GetTexture("_ShadowTex")) continue;
    thrown.Use();
    thrown.shader().Set("u_color", color);
    // The beam's edges map to -1 and 1, the picture's edges.
    DrawQuad(thrown.shader(), view.projection * view.view * floor, projector->WorldToClip() * floor);
  }
}
