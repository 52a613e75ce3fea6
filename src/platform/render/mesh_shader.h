// A shader for meshes: the shared vertex stage and toon lighting, and a `main` of its own that writes `fragColor`
// (premultiplied). That `main` may use:
//   v_color      the vertex colour; its alpha is 1 for lit surfaces, 0.5 for glowing ones and 0 for the ink outline
//   v_world      the world position              v_local     the position within the model
//   u_alpha      the opacity from canvas groups  Normal()    in view space, where -z is towards the viewer
//   IsInk()      whether this is the outline     Rim(width)  1 at the silhouette, 0 from that far (0 to 1) inside it
//   Toon(paint)  the paint in two tones, unless the surface glows or is ink
//   Flash(color) the colour under a rim of _RimColor that is _RimWidth wide
// and the material's `_Color`.
#pragma once

#include <string>
#include <string_view>

#include "platform/render/material.h"
#include "platform/render/renderer.h"

class MeshShader final : public Shader {
 public:
  MeshShader(std::string name, State state, std::string_view main);

  // Makes the material current for a mesh at `world`, and gives its shader.
  static Shader& Use(const Material& material, const View& view, const Mat4& world);
};
