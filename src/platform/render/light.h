// The lights of toon shading. They hang on the camera, so directions are in view space. While none is live, the light
// comes from above and to the left, as it does in all the painted art.
#pragma once

#include "platform/scene/fields.h"

class Light final : public Component {
 public:
  // Towards the light that parts the lit side from the shade.
  static Vec3 KeyDirection();
  // What paint is multiplied by in the shade.
  static Vec3 Shade();

 private:
  void OnEnable() override;
  void OnDisable() override;

  // A key light has a direction; a fill light adds its colour to the shade.
  PROPERTY(Vec3, direction, 0, 0, 0);
  PROPERTY(Color, fill, 0, 0, 0, 1);
};
