// Texture pages that many small pictures share, so that widgets draw in few calls. Pictures are added as they are first
// drawn and only ever removed all at once.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/render/texture.h"

// Where rectangles go on one page. Each takes the lowest place that it fits in along the skyline, the upper edge of
// what is placed already, which wastes far less of the page than strips of fixed heights when sizes are mixed.
class Skyline {
 public:
  Skyline(int width, int height) : m_height(height), m_spans{{0, width, 0}} {}

  // The bottom left corner for a rectangle of this size, or nothing when the page has no room for it.
  std::optional<glm::ivec2> Find(int width, int height) const;
  // Takes the rectangle at a corner that Find gave for its size.
  void Take(glm::ivec2 corner, int width, int height);

 private:
  // A piece of the skyline: from x, so wide, at this height. The spans lie side by side from left to right.
  struct Span {
    int x;
    int width;
    int top;
  };

  int m_height;
  std::vector<Span> m_spans;
};

class Atlas {
 public:
  Atlas(int pageWidth, int pageHeight) : m_width(pageWidth), m_height(pageHeight) {}

  // Gives a picture's strips from the bottom up, as put(y, strip).
  using Put = std::function<void(int, const Bitmap&)>;
  using Strips = std::function<void(const Put&)>;

  // Throws when the bitmap, with its frame, is larger than a page.
  TextureRegion Add(const Bitmap& bitmap);
  // The same for a picture of this size that comes in strips, which go to the page one by one.
  TextureRegion Add(int width, int height, const Strips& strips);
  // Whether Add would do without a further page than the first.
  bool HasRoomFor(int width, int height) const;
  size_t PageCount() const { return m_pages.size(); }
  // Keeps the first page's memory for what comes next.
  void Clear();

 private:
  struct Page {
    std::unique_ptr<Texture> texture;
    Skyline skyline;
  };

  int m_width;
  int m_height;
  std::vector<Page> m_pages;
};
