// The shaders of the battle looks, but for the base look's, which every model can use.
#include "platform/render/mesh_shader.h"

namespace {

const std::string kShared = R"(
float Brightness() { return dot(v_color.rgb * _Color.rgb, vec3(0.3, 0.55, 0.15)); }
// Soft blotches from 0 to 1 that stay in place on the model.
float Blotches(float density) {
  vec3 p = v_local * density;
  return 0.5 + 0.167 * dot(sin(p + 1.7 * sin(p.yzx * 1.3)), vec3(1.0));
}
)";

// The stone spreads in patches as _Weight grows.
const MeshShader kStone("Battle/Stone", {}, kShared + R"(
uniform float _Weight;
uniform vec4 _LightDir;
void main() {
  float patches = Blotches(6.0), crack = 1.0 - smoothstep(0.0, 0.02, abs(patches - 0.42));
  vec3 stone = mix(vec3(0.38, 0.36, 0.42), vec3(0.76, 0.73, 0.70), Brightness()) * (1.0 - 0.4 * crack);
  stone *= 0.95 - 0.15 * dot(Normal(), _LightDir.xyz);
  float turned = IsInk() ? 0.0 : smoothstep(0.0, 0.06, sqrt(_Weight) * 1.1 - patches);
  fragColor = vec4(Flash(Toon(mix(v_color.rgb * _Color.rgb, stone, turned))), 1.0) * u_alpha;
})");

// The ice climbs to _IceHightLine above the ground.
const MeshShader kIce("Battle/Ice", {}, kShared + R"(
uniform float _IceHightLine;
void main() {
  float glint = step(0.84, fract(dot(v_local, vec3(0.9, 1.6, 1.3))));
  vec3 ice = mix(vec3(0.27, 0.56, 0.92), vec3(0.74, 0.95, 1.0), Brightness()) + 0.22 * glint + 0.5 * Rim(0.6);
  if (IsInk()) ice = vec3(0.08, 0.2, 0.46);
  float frozen = step(v_world.y + 0.3 * Blotches(7.0), _IceHightLine);
  fragColor = vec4(Flash(Toon(mix(v_color.rgb * _Color.rgb, min(ice, 1.0), frozen))), 1.0) * u_alpha;
})");

const MeshShader kTransparent("Battle/Transparent", {RenderQueue::kTransparent, Shader::Blend::Over}, R"(
uniform float _TransVal;
void main() {
  vec3 color = mix(Toon(v_color.rgb * _Color.rgb), _RimColor.rgb, IsInk() ? 0.0 : 0.25 + 0.7 * Rim(0.8));
  fragColor = vec4(color, 1.0) * _TransVal * u_alpha;
})");

// Burns away whatever lies below _DissolveThreshold, behind a glowing edge.
const MeshShader kDissolve("Battle/Dissolve", {}, kShared + R"(
uniform float _DissolveThreshold;
uniform vec4 _EdgeColor;
void main() {
  float left = Blotches(8.0) - _DissolveThreshold;
  if (left < 0.0) discard;
  vec3 color = Toon(v_color.rgb * _Color.rgb) * mix(vec3(0.45, 0.35, 0.6), vec3(1.0), smoothstep(0.05, 0.6, left));
  fragColor = vec4(mix(color, _EdgeColor.rgb, step(left, 0.06)), 1.0) * u_alpha;
})");

// The base look for models that are turned about: capes and banners show from behind as well.
const MeshShader kDoubleSided("Battle/DoubleSided", {.cull = Shader::Cull::Off}, R"(
uniform vec4 _Sheen;
void main() {
  vec3 color = mix(Toon(v_color.rgb * _Color.rgb), _Sheen.rgb, _Sheen.a * step(abs(Normal().z), 0.42));
  fragColor = vec4(Flash(color), 1.0) * u_alpha;
})");

}  // namespace
