// The room that an object takes up, in its node's own units, for whoever needs to know how big it is.
#pragma once

#include "platform/scene/fields.h"

class BoxCollider final : public Component {
 public:
  // The attribute is "box", since "size" belongs to the node's rectangle.
  Vec3 size{1};

  void Read(Attributes& attributes) override { attributes.Read("box", size); }
};
