/*
 * Runs the live image steps of a node in turn, each on the picture that the one before it left in
 * the target. A step that does not work in place is handed a copy of the target and draws its
 * result back over it. Bloom takes the bright parts of that copy, blurs them between two small
 * textures and blends them over the target. The textures are made at first use, remade when the
 * size changes and dropped when the step is disabled.
 */
#include "platform/render/image_step.h"

#include <GLES3/gl3.h>

#include "platform/render/quad.h"

COMPONENT(Bloom);

namespace {

constexpr int kReduction = 4;

// The sideways offset is divided by the aspect, so the samples lie as far across as up: at an
// aspect of 2, 0.01 of the height is 0.005 of the width.
const QuadShader kBlur("Hidden/Blur", Shader::Blend::Off, R"(
uniform float offset, u_aspect;
void main() {
  vec2 rising = vec2(offset / u_aspect, offset), falling = vec2(rising.x, -rising.y);
  fragColor = 0.25 * (texture(_MainTex, v_uv + rising) + texture(_MainTex, v_uv - rising) +
                      texture(_MainTex, v_uv + falling) + texture(_MainTex, v_uv - falling));
})");
// The weights add up to 1. With a threshold of 0.78, a brightness of 0.89 is halfway to 1 and
// keeps half its colour.
const QuadShader kBright("Hidden/Bright", Shader::Blend::Off, R"(
uniform float _Threshold;
void main() {
  vec3 color = texture(_MainTex, v_uv).rgb;
  fragColor = vec4(color * smoothstep(_Threshold, 1.0, dot(color, vec3(0.35, 0.45, 0.2))), 0.0);
})");
const QuadShader kAdd("Hidden/Add", Shader::Blend::Over, R"(
uniform float _Intensity;
void main() { fragColor = texture(_MainTex, v_uv) * _Intensity; })");
const QuadShader kNoAlpha("Hidden/NoAlpha", Shader::Blend::Off,
                          "void main() { fragColor = vec4(texture(_MainTex, v_uv).rgb, 1.0); }");

RenderTexture& Fitted(std::shared_ptr<RenderTexture>& texture, glm::ivec2 size) {
  size = glm::max(size, 1);
  if (!texture || texture->Size() != Vec2(size)) texture = std::make_shared<RenderTexture>(size.x, size.y, false);
  return *texture;
}

RenderTexture& CopyOf(RenderTexture* picture, std::shared_ptr<RenderTexture>& copy) {
  const glm::ivec2 size(RenderTexture::DrawInto(picture));
  GLint original = 0;
  // Kept because binding the copy replaces it, and the blit has to read from it.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &original);
  RenderTexture::DrawInto(&Fitted(copy, size));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, original);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  return *copy;
}

}  // namespace

void ImageStep::RunAll(const Node& node, RenderTexture* target) {
  for (const auto& component : node.components()) {
    auto* step = dynamic_cast<ImageStep*>(component.get());
    if (step && step->IsLive() && !step->OnRenderInPlace(target)) {
      step->OnRenderImage(CopyOf(target, step->m_source), target);
    }
  }
}

void ImageStep::OnDisable() { m_source = m_quarters[0] = m_quarters[1] = nullptr; }

void ImageStep::Blit(Texture& source, RenderTexture* destination, const Material& material) {
  RenderTexture::DrawInto(destination);
  material.Use(1);
  source.Bind();
  material.shader().Set("_MainTex", 0);
  material.shader().Set("u_aspect", source.Size().x / source.Size().y);
  DrawQuad(material.shader());
}

void ImageStep::MakeOpaque(RenderTexture* target) {
  RenderTexture::DrawInto(target);
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

Texture& ImageStep::Reduce(Texture& source, const Material& first, const Material& then, int times) {
  const glm::ivec2 size = glm::ivec2(source.Size()) / kReduction;
  Blit(source, &Fitted(m_quarters[0], size), first);
  for (int i = 0; i < times; ++i) {
    Blit(*m_quarters[0], &Fitted(m_quarters[1], size), then);
    // A texture cannot be read while it is drawn into, so the two change places; the latest result
    // is then in the first, even when `times` is 0.
    std::swap(m_quarters[0], m_quarters[1]);
  }
  return *m_quarters[0];
}

void Bloom::OnCreate() {
  constexpr float kSpread = 1.f / 120;
  m_bright.SetFloat("_Threshold", threshold);
  m_blur.SetFloat("offset", kSpread);
  m_add.SetFloat("_Intensity", intensity);
}

void Bloom::OnRenderImage(Texture& source, RenderTexture* destination) {
  constexpr int kBlurs = 3;
  Blit(Reduce(source, m_bright, m_blur, kBlurs), destination, m_add);
}
