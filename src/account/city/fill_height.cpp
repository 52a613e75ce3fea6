// Fits the city's view to screens of any shape.
#include "platform/platform.h"

namespace {

// Scales its node until it is as high as its parent, and gives it the parent's width. So a narrow screen shows less of
// a scrolling scene, in place of bars above and below it.
class FillHeight final : public Component {
  void OnStart() override { Update(); }

  void Update() override {
    const Vec2 room = node()->Parent()->Size();
    if (room == m_room || room.y <= 0) return;
    m_room = room;
    const float scale = room.y / node()->Size().y;
    node()->SetScale(scale);
    node()->SetWidth(room.x / scale);
  }

  Vec2 m_room{0};
};
COMPONENT(FillHeight);

}  // namespace
