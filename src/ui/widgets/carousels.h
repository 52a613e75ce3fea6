// Rings of pictures that a sideways drag turns by one place. The picture in the last place is the front one; it shakes
// now and then to invite a tap. The pictures are the widgets with id="m_group", siblings in place order.
#pragma once

#include <vector>

#include "platform/platform.h"

// What both rings share.
class Carousel : public Component {
 public:
  // Refused while it turns.
  virtual void Move(bool isRight);
  void LeftButtonEvent() { Move(false); }
  void RightButtonEvent() { Move(true); }
  // Start and stop the front picture's shake.
  void OpenEvent() { CreateShake(); }
  void CloseEvent() { KillShake(); }

  bool IsTurning() const;
  // While it turns, this is still the picture that is leaving.
  Ref<Node> Front() const { return m_ginfo.back()._group; }

 protected:
  static constexpr float animation_time = 0.5f;

  // One place of the ring, and the picture that is in it.
  struct GroupInfo {
    Ref<Node> _group;
    Vec3 _pos;
    float _scale;
    int _index;
    Tween _tween = {};
  };

  // The way of the picture in one place to the next or the previous one.
  virtual Tween Travel(int from, int to, bool isRight) = 0;
  virtual void OnShake(bool /*shaking*/) {}
  void RestoreOrder(int shift);

  WIDGETS(Node, m_group);
  std::vector<GroupInfo> m_ginfo;

 private:
  void OnStart() override;
  void Send(int from, int to, bool isRight);
  void CreateShake();
  void KillShake();

  Tween _shake;
};

// Four places on an ellipse: right, back, left and front.
class Ellipse final : public Carousel {
 public:
  static inline Ref<Ellipse> mInstance;

  Vec3 getPosition(float degrees, Vec3 center) const;

 private:
  void OnCreate() override;
  Tween Travel(int from, int to, bool isRight) override;

  PROPERTY(float, m_heightR, 100);
  PROPERTY(float, m_widthR, 200);
  WIDGET(Node, m_center);
};

// Five images where the layout puts them, each named by its camp's number: id="3 m_group". Places 1 and 2 are out of
// sight. The front picture's material flows, and its camp's icon is shown.
class Ellipse2 final : public Carousel {
 public:
  static inline Ref<Ellipse2> mInstance;

  void Move(bool isRight) override;
  int FrontGroup() const;

 private:
  void OnCreate() override;
  Tween Travel(int from, int to, bool isRight) override;
  void OnShake(bool shaking) override;

  WIDGET(Image, m_icon);
  // Shown in place of the icon for the group of light and dark.
  WIDGET(Node, m_specIcon);
  PROPERTY(std::shared_ptr<Material>, m_mat);
};
