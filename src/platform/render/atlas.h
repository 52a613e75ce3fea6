// Texture pages that many small pictures share, so that widgets draw in few calls. Pictures are added as they are first
// drawn and only ever removed all at once.
#pragma once

#include <memory>
#include <vector>

#include "platform/render/texture.h"

class Atlas {
 public:
  explicit Atlas(int pageSide) : m_side(pageSide) {}

  // The bitmap must be smaller than a page.
  TextureRegion Add(const Bitmap& bitmap);
  size_t PageCount() const { return m_pages.size(); }
  void Clear();

 private:
  // A strip of a page, filled from the left.
  struct Shelf {
    Texture* page;
    int bottom;
    int height;
    int used;
  };
  Shelf& ShelfFor(int width, int height);

  int m_side;
  int m_usedHeight = 0;
  std::vector<std::unique_ptr<Texture>> m_pages;
  std::vector<Shelf> m_shelves;
};
