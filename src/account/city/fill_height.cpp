// Fits the city's view to screens of any shape.
#include "platform/platform.h"

namespace {

// Scales its node until it is as high as its parent, and gives it the parent's width. So a narrow screen shows less of
// a scrolling scene, in place of bars above and below it. The scene, its first child, is moved so that the point at
// m_anchor of the width, from the left edge (0) to the right (1), stays where it was: what a narrow screen cuts off is
// then taken more from one side, where nothing is needed at the start.
class FillHeight final : public Component {
  PROPERTY(float, m_anchor, 0.5f);

  void OnStart() override { Update(); }

  void Update() override {
    const Vec2 room = node()->Parent()->Size();
    if (room == m_room || room.y <= 0) return;
    m_room = room;
    const float scale = room.y / node()->Size().y;
    node()->SetScale(scale);
    const float width = room.x / scale;
    const Ref<Node> scene = node()->Child(0);
    scene->SetLocalPosition(scene->LocalPosition() + Vec3((m_anchor - 0.5f) * (width - node()->Size().x), 0, 0));
    node()->SetWidth(width);
  }

  Vec2 m_room{0};
};
COMPONENT(FillHeight);

}  // namespace
