// Gathers widgets' quads into few draw calls. A quad joins an earlier batch of its texture and material whenever
// nothing that was added in between overlaps it, so the picture is the same as if all were drawn in order.
#pragma once

#include <optional>
#include <vector>

#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

class Batcher {
 public:
  void Add(Graphic& graphic, const CanvasItem& item);
  // Builds the quads that Add would, so that the pictures and letters that they need are in the atlas before a draw.
  static void Prepare(Graphic& graphic, const CanvasItem& item);
  // Whether the item draws an opaque quad over all of `target`, so that nothing drawn before it can be seen.
  static bool Hides(Graphic& graphic, const CanvasItem& item, const Rect& target);
  // Draws what was added; `matrix` takes the items' space to clip space.
  void Flush(const Mat4& matrix);
  bool IsEmpty() const { return m_used == 0; }

 private:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    uint32_t color;
  };
  struct Key {
    Texture* texture;
    const Material* material;
    bool grey;
    std::optional<Rect> clip;
    bool operator==(const Key&) const = default;
  };
  struct Batch {
    Key key;
    std::vector<Vertex> vertices;
    std::vector<Rect> covered;
  };

  static bool CutUpright(Vertex (&corners)[4], const Rect& clip);
  void AddRun(std::span<const UiQuad> quads, const Graphic& graphic, const CanvasItem& item);
  Batch& BatchFor(const Key& key, const Rect& bounds);
  void Upload();

  // Kept between frames with their memory; the first m_used are in use.
  std::vector<Batch> m_batches;
  size_t m_used = 0;
  std::vector<Vertex> m_vertices;
  unsigned m_array = 0;
  unsigned m_buffer = 0;
};

// Confines drawing to a rectangle of the target, or lifts that.
void SetScissor(const std::optional<Rect>& clip);
