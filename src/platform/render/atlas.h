// Texture pages that many small pictures share, so that widgets draw in few calls. Pictures are added as they are first
// drawn and only ever removed all at once.
#pragma once

#include <memory>
#include <vector>

#include "platform/render/texture.h"

class Atlas {
 public:
  Atlas(int pageWidth, int pageHeight) : m_width(pageWidth), m_height(pageHeight) {}

  // The bitmap must be smaller than a page.
  TextureRegion Add(const Bitmap& bitmap);
  // Whether Add would do without a further page.
  bool HasRoomFor(int width, int height);
  size_t PageCount() const { return m_pages.size(); }
  // Keeps the first page's memory for what comes next.
  void Clear();

 private:
  // A strip of a page, filled from the left.
  struct Shelf {
    Texture* page;
    int bottom;
    int height;
    int used;
  };
  Shelf* OpenShelfFor(int width, int height);
  Shelf& ShelfFor(int width, int height);

  int m_width;
  int m_height;
  int m_usedHeight = 0;
  std::vector<std::unique_ptr<Texture>> m_pages;
  std::vector<Shelf> m_shelves;
};
