#include "platform/render/mesh_shader.h"

namespace {

constexpr char kVertex[] = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
uniform mat4 u_world, u_worldToClip, u_turn;
out vec4 v_color;
out vec3 v_normal, v_world, v_local;
void main() {
  vec4 world = u_world * vec4(a_position, 1.0);
  v_color = a_color;
  v_normal = mat3(u_turn) * a_normal;
  v_world = world.xyz;
  v_local = a_position;
  gl_Position = u_worldToClip * world;
})";

// The light hangs on the camera, above and to the left, as it does in all the painted art.
constexpr char kLighting[] = R"(
in vec4 v_color;
in vec3 v_normal, v_world, v_local;
uniform vec4 _Color, _RimColor;
uniform float _RimWidth, u_alpha;
out vec4 fragColor;
const vec3 kLight = vec3(-0.40, 0.52, -0.755);
const vec3 kShade = vec3(0.76, 0.69, 0.86);
vec3 Normal() { return normalize(v_normal); }
bool IsInk() { return v_color.a < 0.25; }
float Rim(float width) { return clamp(1.0 - abs(Normal().z) / max(width, 0.0001), 0.0, 1.0); }
vec3 Toon(vec3 paint) {
  float lit = v_color.a < 0.75 ? 1.0 : clamp((dot(Normal(), kLight) - 0.36) * 30.0, 0.0, 1.0);
  return paint * mix(kShade, vec3(1.0), lit);
}
vec3 Flash(vec3 color) { return IsInk() ? color : mix(color, _RimColor.rgb, min(1.0, 1.5 * Rim(2.0 * _RimWidth))); }
)";

// _Sheen is a steady light along the silhouette; its alpha is its strength.
const MeshShader kToon("Battle/Self-Illumin/Diffuse", {.blend = Shader::Blend::Over}, R"(
uniform vec4 _Sheen;
void main() {
  vec3 color = Toon(v_color.rgb * _Color.rgb);
  if (!IsInk()) color = mix(color, _Sheen.rgb, _Sheen.a * step(abs(Normal().z), 0.42));
  fragColor = vec4(Flash(color), 1.0) * u_alpha;
})");

}  // namespace

MeshShader::MeshShader(std::string name, State state, std::string_view main)
    : Shader(std::move(name), state, kVertex, std::string(kLighting).append(main)) {}
