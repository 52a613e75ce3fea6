// Rows, columns and grids: they place their active children, and a node with size="auto" fits around them.
#pragma once

#include "platform/scene/fields.h"

// A component whose node can take its size from it.
class Sized : public Component {
 public:
  // Along one axis (0 or 1). A height is asked for at the given width.
  virtual float Preferred(int axis, float width) = 0;

 protected:
  using Component::Component;
};

enum class Align { Start, Center, End, Between };

class Flow : public Sized {
 public:
  static constexpr Role kRole = Role::Flow;
  virtual void Place(Vec2 size) = 0;
  void Read(Attributes& attributes) override;

 protected:
  Flow() : Sized(kRole) {}
  Vec2 Padding() const { return {m_pad[0] + m_pad[2], m_pad[1] + m_pad[3]}; }

  Vec2 m_gap{0};
  // Left, top, right, bottom.
  Vec4 m_pad{0};
  // Along the flow, and across it.
  Align m_justify = Align::Center;
  Align m_align = Align::Center;
};

// When the children do not fit, those that fit their content are squeezed, so that labels shrink instead of
// overflowing.
class Stack : public Flow {
 public:
  float Preferred(int axis, float width) override;
  void Place(Vec2 size) override;

 protected:
  explicit Stack(int axis) : m_axis(axis) {}

 private:
  struct Slot {
    Node* node;
    Vec2 size;
  };
  std::vector<Slot> Measure(float width, std::optional<float> height);
  void Share(std::vector<Slot>& slots, float room) const;

  int m_axis;
};

class Row final : public Stack {
 public:
  Row() : Stack(0) {}
};

class Column final : public Stack {
 public:
  Column() : Stack(1) {}
};

// Equal cells in lines from the top. `justify` places each line, `align` the block of lines.
class Grid final : public Flow {
 public:
  PROPERTY(int, columns, 1);
  // By default the size of the first child.
  PROPERTY(Vec2, cell, 0);

  Grid() { m_justify = m_align = Align::Start; }
  float Preferred(int axis, float width) override;
  void Place(Vec2 size) override;

 private:
  Vec2 CellSize(const std::vector<Node*>& children) const;
};

// Settles the sizes and places of the whole tree that the node is in. The engine does so before drawing and hit tests;
// call it to read a fitted size right after changing the content.
void UpdateLayout(Node& node);
// The same for one branch, whose own width is taken as it is.
void UpdateBranchLayout(Node& node);
