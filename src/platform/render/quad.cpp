/*
 * Draws rectangles without vertex buffers: the vertex stage makes the corners from the vertex
 * index, and two matrices place them on the screen and in the texture. A ViewPicture works out its
 * matrix at each draw.
 */
#include "platform/render/quad.h"

#include <GLES3/gl3.h>

#include "platform/render/first_draw.h"
#include "platform/scene/fields.h"

COMPONENT(ViewPicture);

namespace {

// Indices 0 to 3 give (-1, -1), (1, -1), (-1, 1) and (1, 1), the order that a triangle strip
// needs.
constexpr char kVertex[] = R"(
uniform mat4 u_matrix, u_toUv;
out vec2 v_uv;
void main() {
  vec4 corner = vec4(vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0, 0.0, 1.0);
  vec4 mapped = u_toUv * corner;
  v_uv = mapped.xy / mapped.w * 0.5 + 0.5;
  gl_Position = u_matrix * corner;
})";

constexpr char kPlain[] = "void main() { fragColor = texture(_MainTex, v_uv); }";
const QuadShader kOpaque("Unlit/Texture", Shader::Blend::Off, kPlain);
const QuadShader kTransparent("Unlit/Transparent", Shader::Blend::Over, kPlain);

// A camera's background picture.
const FirstDraw kBackground([] {
  Shader& shader = *Shader::Find(kOpaque.Name());
  shader.Use();
  shader.Set("_MainTex", 0);
  Texture::White()->Bind();
  DrawQuad(shader);
});

}  // namespace

QuadShader::QuadShader(std::string name, Blend blend, const std::string& main)
    : Shader(std::move(name), {RenderQueue::kBackground, blend, Cull::Off, false, false}, kVertex,
             "uniform sampler2D _MainTex; in vec2 v_uv; out vec4 fragColor;\n" + main) {}

// The uniforms go to the current program, so the caller must have called Use on this shader.
void DrawQuad(Shader& shader, const Mat4& matrix, const Mat4& toUv) {
  shader.Set("u_matrix", matrix);
  shader.Set("u_toUv", toUv);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  ++g_drawCalls;
}

void ViewPicture::Read(Attributes& attributes) {
  int queue = Queue();
  attributes.Read("queue", queue);
  material.SetQueue(queue);
  attributes.Read("fit", m_fit, {"cover", "bottom"});
}

void ViewPicture::Draw(const View& view, const Mat4&) {
  const std::shared_ptr<Texture> picture = material.GetTexture("_MainTex");
  if (!picture) return;
  const float viewAspect = view.projection[1].y / view.projection[0].x;
  // As a share of the view's height, at equal widths: a 2:1 picture in a square view gets 0.5,
  // which Cover zooms by 2, cropping the sides.
  const float height = viewAspect * picture->Size().y / picture->Size().x;
  const float zoom = m_fit == Fit::Cover ? std::max(1.f, 1 / height) : 1;
  Mat4 matrix(1);
  matrix[0].x = zoom;
  matrix[1].y = zoom * height;
  // A height of 0.5 is shifted by -0.5, and so spans -1 to 0.
  matrix[3].y = m_fit == Fit::Bottom ? height - 1 : 0;
  material.Use();
  DrawQuad(material.shader(), matrix);
}
