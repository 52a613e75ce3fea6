// Scrolling: a view over one large child, and a list that builds only the rows in sight.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/ui/pointer.h"

// Clips its first child and moves it by drag, fling and wheel. Attribute: direction="vertical|horizontal|both".
// The child's position is the only state, so code may also move the child itself.
class ScrollView : public PointerTarget {
 public:
  ScrollView();

  Event<> onScroll;

  virtual Ref<Node> Content() const { return node()->Child(0); }
  // How far the content's top left corner lies left of and above the view's; from 0 to MaxOffset.
  Vec2 Offset() const;
  Vec2 MaxOffset() const;
  // Kept within the range, after settling the layout; stops a fling.
  void ScrollTo(Vec2 offset);
  // Scrolls as little as brings a node of the content into sight.
  void Reveal(const Node& target);
  bool IsDragging() const { return m_dragging; }

  bool TakesDrag(Vec2) const override { return IsInteractable(); }
  void Read(Attributes& attributes) override;

 protected:
  void OnCreate() override;
  void OnDisable() override;
  void LateUpdate() override;
  virtual void Moved() { onScroll(); }
  void SetOffset(Vec2 offset);

  // 1 along the axes that scroll, else 0.
  Vec2 m_axes{0, 1};

 private:
  void Dragged(const PointerEvent& event);
  void Wheeled(const PointerEvent& event);
  Vec2 Clamped(Vec2 offset) const { return glm::clamp(offset, Vec2(0), MaxOffset()); }

  // Whether a drag may pull it past its ends.
  PROPERTY(bool, elastic, true);
  Vec2 m_velocity{0};
  Vec2 m_lastOffset{0};
  bool m_dragging = false;
};

// The list puts one on each of its rows.
class ListRow final : public Component {
 public:
  int index = -1;
  // For the builder's own use: whether it has done the row's one-time set-up.
  bool isSetUp = false;

  template <class T>
  Ref<T> Get() const {
    return node()->GetInChildren<T>();
  }

 private:
  friend class ListView;
  std::string m_template;
};

// The recycling list. Its children in the layout are the row templates, known by their ids; rows may differ in length
// and may fit their content. Attributes: direction, gap, pad (at both ends), reversed (row 0 at the far end).
// Rows are built inside the calls below.
class ListView final : public ScrollView {
 public:
  // Gives the row for an index, from NewRow, or nothing.
  using RowBuilder = std::function<Ref<ListRow>(int index)>;

  // The usual way: shows `count` rows of the first template, each drawn by fill(Row&, index). Call it at every redraw;
  // the position is kept.
  template <class Row, class Fill>
  void Show(const Object* owner, size_t count, Fill fill) {
    Init(owner, static_cast<int>(count), [this, fill](int index) {
      const Ref<ListRow> row = NewRow();
      fill(*row->Get<Row>(), index);
      return row;
    });
  }
  // The same for `count` cells, as many to a row as the template holds; the spare ones are hidden.
  template <class Cell, class Fill>
  void ShowGrid(const Object* owner, size_t count, Fill fill, const std::string& templateName = {}) {
    const int total = static_cast<int>(count);
    const int columns = std::max<int>(1, Template(templateName)->GetAllInChildren<Cell>().size());
    Init(owner, (total + columns - 1) / columns, [=, this](int line) {
      const Ref<ListRow> row = NewRow(templateName);
      int index = line * columns;
      for (const Ref<Cell>& cell : row->node()->GetAllInChildren<Cell>()) {
        cell->SetActive(index < total);
        if (index < total) fill(*cell, index);
        ++index;
      }
      return row;
    });
  }

  void Init(const Object* owner, int count, RowBuilder builder);
  bool IsInitialised() const { return m_owner.Alive(); }
  // Only inside a builder. Without a name it uses the first template.
  Ref<ListRow> NewRow(const std::string& templateName = {});

  int Count() const { return static_cast<int>(m_lengths.size()); }
  // What the first `rows` rows take along the list, with their gaps and the padding at both ends: a view of that
  // length shows them all. Rows not yet built count at their template's length.
  float LengthOf(int rows) const;
  // Rebuilds the shown rows, even when the number is the same, and keeps the position.
  void SetCount(int count);
  void RefreshShown() { SetCount(Count()); }
  void RefreshRow(int index);
  // Puts the row at the start of the view, as far as the ends allow.
  void MoveTo(int index);
  // Empty when that row is out of sight.
  Ref<ListRow> ShownRow(int index) const;
  std::vector<Ref<ListRow>> ShownRows() const;

  Ref<Node> Content() const override { return m_content; }
  void Read(Attributes& attributes) override;

 private:
  void OnCreate() override;
  void LateUpdate() override;
  void Moved() override;
  void Prepare();
  Ref<Node> Template(const std::string& name);
  void Fill();
  bool FillOnce();
  void BuildRow(int index);
  void Recycle(int index);
  void PlaceRows();
  bool Measure();
  float StartOf(int index) const;
  float Along() const;
  void SetAlong(float along);
  int Axis() const { return m_axes.y > 0; }

  PROPERTY(float, gap, 0);
  PROPERTY(float, pad, 0);
  PROPERTY(bool, reversed, false);
  Life m_owner;
  RowBuilder m_builder;
  Ref<Node> m_content;
  std::vector<Ref<Node>> m_templates;
  std::map<int, Ref<ListRow>> m_shown;
  std::vector<Ref<ListRow>> m_idle;
  std::vector<Ref<ListRow>> m_handedOut;
  int m_buildIndex = -1;
  std::vector<float> m_lengths;
  bool m_filling = false;
  bool m_rebuildWanted = false;
};
