// A colour gradient over the height of some quads: first Span all of them, then Paint each.
#pragma once

#include <algorithm>
#include <limits>

#include "platform/ui/graphic.h"

class VerticalBlend {
 public:
  VerticalBlend(Color bottom, Color top) : m_bottomColor(bottom), m_topColor(top) {}

  void Span(const UiQuad& quad) {
    for (const UiVertex& corner : quad.corners) {
      m_bottom = std::min(m_bottom, corner.position.y);
      m_top = std::max(m_top, corner.position.y);
    }
  }

  // Without any height it gives the top colour.
  void Paint(UiQuad& quad, float alpha = 1) const {
    for (UiVertex& corner : quad.corners) {
      const float height = m_top > m_bottom ? (corner.position.y - m_bottom) / (m_top - m_bottom) : 1;
      corner.color = Color::From(glm::mix(m_bottomColor.ToVec4(), m_topColor.ToVec4(), std::clamp(height, 0.f, 1.f)));
      corner.color.a *= alpha;
    }
  }

 private:
  Color m_bottomColor;
  Color m_topColor;
  float m_bottom = std::numeric_limits<float>::max();
  float m_top = std::numeric_limits<float>::lowest();
};
