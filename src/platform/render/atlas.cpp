#include "platform/render/atlas.h"

#include <algorithm>

namespace {

// Shelf heights come in steps, so that pictures of nearly the same height share one.
constexpr int kHeightStep = 8;

// Repeats the edge pixels once all round, so that filtering never reaches a neighbour.
Bitmap Framed(const Bitmap& bitmap) {
  Bitmap framed{bitmap.width + 2, bitmap.height + 2};
  framed.pixels.reserve(framed.width * framed.height);
  for (int y = -1; y <= bitmap.height; ++y) {
    const auto row = bitmap.pixels.begin() + std::clamp(y, 0, bitmap.height - 1) * bitmap.width;
    framed.pixels.push_back(row[0]);
    framed.pixels.insert(framed.pixels.end(), row, row + bitmap.width);
    framed.pixels.push_back(row[bitmap.width - 1]);
  }
  return framed;
}

}  // namespace

Atlas::Shelf* Atlas::OpenShelfFor(int width, int height) {
  for (Shelf& shelf : m_shelves) {
    const bool snug = shelf.height >= height && shelf.height <= height + height / 4 + kHeightStep;
    if (snug && shelf.used + width <= m_width) return &shelf;
  }
  return nullptr;
}

bool Atlas::HasRoomFor(int width, int height) {
  return OpenShelfFor(width + 2, height + 2) || m_usedHeight + height + 2 + kHeightStep <= m_height;
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
  if (Shelf* open = OpenShelfFor(width, height)) return *open;
  height = (height + kHeightStep - 1) / kHeightStep * kHeightStep;
  if (m_pages.empty() || m_usedHeight + height > m_height) {
    m_pages.push_back(std::make_unique<Texture>(m_width, m_height));
    m_usedHeight = 0;
  }
  m_usedHeight += height;
  return m_shelves.emplace_back(Shelf{m_pages.back().get(), m_usedHeight - height, height, 0});
}

TextureRegion Atlas::Add(const Bitmap& bitmap) {
  const Bitmap framed = Framed(bitmap);
  Shelf& shelf = ShelfFor(framed.width, framed.height);
  shelf.page->Upload(shelf.used, shelf.bottom, framed);
  const Vec2 corner(shelf.used + 1, shelf.bottom + 1);
  shelf.used += framed.width;
  const Vec2 side = shelf.page->Size();
  return {shelf.page, {corner / side, (corner + Vec2(bitmap.width, bitmap.height)) / side}};
}

void Atlas::Clear() {
  m_shelves.clear();
  m_pages.resize(std::min<size_t>(m_pages.size(), 1));
  m_usedHeight = 0;
}
