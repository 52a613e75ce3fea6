// Single textured rectangles: the shaders' shared vertex stage, and pictures that fill a camera's view.
#pragma once

#include <memory>
#include <string>

#include "platform/render/material.h"
#include "platform/render/renderer.h"

// For the square from -1 to 1. Its `main` writes `fragColor`, and may use `v_uv` and `_MainTex`.
class QuadShader final : public Shader {
 public:
  QuadShader(std::string name, Blend blend, const std::string& main);
};

// Draws the square through the current QuadShader; `matrix` takes it to clip space, and `toUv` to the texture,
// whose edges are at -1 and 1.
void DrawQuad(Shader& shader, const Mat4& matrix = Mat4(1), const Mat4& toUv = Mat4(1));

// The "_MainTex" of its material across the whole view of a camera, wherever the node stands; nothing without one. The
// picture keeps its shape: it covers the view, or with fit="bottom" spans it along the lower edge. The shaders
// "Unlit/Texture" and "Unlit/Transparent" suit it.
class ViewPicture final : public Renderer {
 public:
  enum class Fit { Cover, Bottom };

  Material material{"Unlit/Texture"};

  int Queue() const override { return material.Queue(); }
  void Draw(const View& view, const Mat4& world) override;
  void Read(Attributes& attributes) override;

 private:
  Fit m_fit = Fit::Cover;
};
