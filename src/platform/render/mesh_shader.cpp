#include "platform/render/mesh_shader.h"

#include <GLES3/gl3.h>

#include "platform/render/light.h"

namespace {

// A corner of an InkOutline's stroke has its end of the edge as position, the other end as normal, and its number in
// the alpha. v_stroke is in pixels: along the edge, across it, the edge's length and the stroke's radius.
constexpr char kVertex[] = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
uniform mat4 u_world, u_worldToClip, u_turn;
uniform vec4 u_inkLift;
uniform vec2 u_halfScreen;
uniform float u_inkRadius;
out vec4 v_color, v_stroke;
out vec3 v_normal, v_world, v_local;
void WidenStroke(float corner) {
  vec4 here = gl_Position, there = u_worldToClip * (u_world * vec4(a_normal, 1.0));
  vec2 edge = (there.xy / there.w - here.xy / here.w) * u_halfScreen + 0.0001;
  float radius = u_inkRadius / here.w + 0.7, reach = radius + 0.5, side = mod(corner, 2.0) * 2.0 - 1.0;
  vec2 along = normalize(edge);
  vec4 lifted = here + u_inkLift;
  gl_Position.xy += (vec2(-along.y, along.x) * side - along) * reach / u_halfScreen * here.w;
  gl_Position.z = lifted.z / lifted.w * here.w;
  v_stroke.xy = corner < 2.0 ? vec2(-reach, side * reach) : vec2(length(edge) + reach, -side * reach);
  v_stroke.zw = vec2(length(edge), radius);
  v_normal = vec3(0.0, 0.0, -1.0);
}
void main() {
  vec4 world = u_world * vec4(a_position, 1.0);
  v_color = a_color;
  v_normal = mat3(u_turn) * a_normal;
  v_world = world.xyz;
  v_local = a_position;
  gl_Position = u_worldToClip * world;
  v_stroke = vec4(0.0, 0.0, 0.0, 1.0);
  if (a_color.a < 0.25) WidenStroke(round(a_color.a * 255.0));
})";

constexpr char kLighting[] = R"(
in vec4 v_color, v_stroke;
in vec3 v_normal, v_world, v_local;
uniform vec4 _Color, _RimColor;
uniform float _RimWidth, u_alpha;
out vec4 fragColor;
uniform vec3 u_light, u_shade;
vec3 Normal() { return normalize(v_normal); }
bool IsInk() { return v_color.a < 0.25; }
float Rim(float width) { return clamp(1.0 - abs(Normal().z) / max(width, 0.0001), 0.0, 1.0); }
vec3 Toon(vec3 paint) {
  float lit = v_color.a < 0.75 ? 1.0 : clamp((dot(Normal(), u_light) - 0.27) * 30.0, 0.0, 1.0);
  return paint * mix(u_shade, vec3(1.0), lit);
}
vec3 Flash(vec3 color) { return IsInk() ? color : mix(color, _RimColor.rgb, min(1.0, 1.5 * Rim(2.0 * _RimWidth))); }
#define main Paint
)";

constexpr char kSoftEdge[] = R"(
#undef main
void main() {
  Paint();
  float away = length(vec2(v_stroke.x - clamp(v_stroke.x, 0.0, v_stroke.z), v_stroke.y));
  fragColor *= clamp(v_stroke.w + 0.5 - away, 0.0, 1.0);
})";

// Without the scale, which would tip the normals of a model that a canvas has flattened.
Mat4 TurnOf(Mat4 matrix) {
  for (int axis = 0; axis < 3; ++axis) {
    const float length = glm::length(matrix[axis]);
    if (length > 0) matrix[axis] /= length;
  }
  return matrix;
}

// _Sheen is a steady light along the silhouette; its alpha is its strength.
const MeshShader kToon("Battle/Self-Illumin/Diffuse", {}, R"(
uniform vec4 _Sheen;
void main() {
  vec3 color = mix(Toon(v_color.rgb * _Color.rgb), _Sheen.rgb, _Sheen.a * step(abs(Normal().z), 0.42));
  fragColor = vec4(Flash(color), 1.0) * u_alpha;
})");

}  // namespace

MeshShader::MeshShader(std::string name, State state, std::string_view main)
    : Shader(std::move(name), state, kVertex, std::string(kLighting).append(main).append(kSoftEdge)) {}

Shader& MeshShader::Use(const Material& material, const View& view, const Mat4& world) {
  material.Use();
  Shader& shader = material.shader();
  shader.Set("u_world", world);
  shader.Set("u_worldToClip", view.projection * view.view);
  shader.Set("u_turn", TurnOf(view.view * world));
  shader.Set("u_alpha", view.alpha);
  shader.Set("u_light", Light::KeyDirection());
  shader.Set("u_shade", Light::Shade());
  if (view.alpha < 1) glEnable(GL_BLEND);
  return shader;
}
