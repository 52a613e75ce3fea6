// Texture pages that many small pictures share, so that widgets draw in few calls. Pictures are added as they are first
// drawn and only ever removed all at once.
#pragma once

#include <memory>
#include <vector>

#include "platform/render/texture.h"

class Atlas {
 public:
  Atlas(int pageWidth, int pageHeight, size_t pageBudget)
      : m_width(pageWidth), m_height(pageHeight), m_budget(pageBudget), m_limit(pageBudget) {}

  // The bitmap must be smaller than a page.
  TextureRegion Add(const Bitmap& bitmap);
  // Empties it, and says so, when it has outgrown its budget. Call it before each frame is drawn.
  bool Trim();

 private:
  // A strip of a page, filled from the left.
  struct Shelf {
    Texture* page;
    int bottom;
    int height;
    int used;
  };
  Shelf& ShelfFor(int width, int height);

  int m_width;
  int m_height;
  size_t m_budget;
  // The budget, or what the first frame after the last emptying needed, if that was more.
  size_t m_limit;
  bool m_justEmptied = false;
  int m_usedHeight = 0;
  std::vector<std::unique_ptr<Texture>> m_pages;
  std::vector<Shelf> m_shelves;
};
