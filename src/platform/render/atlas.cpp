#include "platform/render/atlas.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Pictures are framed by one pixel all round.
constexpr int kFrame = 2;

// Repeats the edge pixels once all round, so that filtering never reaches a neighbour: the rows of a strip get their
// first and last pixels twice, the bottom strip its first row and the top strip its last. Fills `framed`, whose memory
// serves every strip of a picture.
void Frame(const Bitmap& strip, bool bottom, bool top, Bitmap& framed) {
  framed.width = strip.width + kFrame;
  framed.height = strip.height + bottom + top;
  framed.pixels.clear();
  framed.pixels.reserve(size_t{1} * framed.width * framed.height);
  for (int y = bottom ? -1 : 0; y < strip.height + top; ++y) {
    const auto row = strip.pixels.begin() + std::clamp(y, 0, strip.height - 1) * strip.width;
    framed.pixels.push_back(row[0]);
    framed.pixels.insert(framed.pixels.end(), row, row + strip.width);
    framed.pixels.push_back(row[strip.width - 1]);
  }
}

}  // namespace

std::optional<glm::ivec2> Skyline::Find(int width, int height) const {
  std::optional<glm::ivec2> best;
  for (auto first = m_spans.begin(); first != m_spans.end(); ++first) {
    const int left = first->x, right = left + width;
    if (right > m_spans.back().x + m_spans.back().width) break;
    int bottom = 0;
    for (auto span = first; span != m_spans.end() && span->x < right; ++span) bottom = std::max(bottom, span->top);
    // The lowest top edge wins, and of those the leftmost.
    if (bottom + height <= m_height && (!best || bottom < best->y)) best = glm::ivec2(left, bottom);
  }
  return best;
}

void Skyline::Take(glm::ivec2 corner, int width, int height) {
  const int right = corner.x + width;
  std::vector<Span> spans;
  spans.reserve(m_spans.size() + 2);
  for (const Span& span : m_spans) {
    const int end = span.x + span.width;
    if (end <= corner.x || span.x >= right) {
      spans.push_back(span);
      continue;
    }
    if (span.x < corner.x) spans.push_back({span.x, corner.x - span.x, span.top});
    if (span.x <= corner.x) spans.push_back({corner.x, width, corner.y + height});
    if (end > right) spans.push_back({right, end - right, span.top});
  }
  // Neighbours at the same height become one, which keeps the search short.
  m_spans.clear();
  for (const Span& span : spans) {
    if (!m_spans.empty() && m_spans.back().top == span.top) {
      m_spans.back().width += span.width;
    } else {
      m_spans.push_back(span);
    }
  }
}

bool Atlas::HasRoomFor(int width, int height) const {
  return m_pages.empty() || std::any_of(m_pages.begin(), m_pages.end(), [&](const Page& page) {
           return page.skyline.Find(width + kFrame, height + kFrame).has_value();
         });
}

TextureRegion Atlas::Add(const Bitmap& bitmap) {
  return Add(bitmap.width, bitmap.height, [&bitmap](const Put& put) { put(0, bitmap); });
}

TextureRegion Atlas::Add(int width, int height, const Strips& strips) {
  const int framedWidth = width + kFrame, framedHeight = height + kFrame;
  Page* page = nullptr;
  std::optional<glm::ivec2> corner;
  for (Page& each : m_pages) {
    if ((corner = each.skyline.Find(framedWidth, framedHeight))) {
      page = &each;
      break;
    }
  }
  if (!page) {
    m_pages.push_back({std::make_unique<Texture>(m_width, m_height), Skyline(m_width, m_height)});
    page = &m_pages.back();
    corner = page->skyline.Find(framedWidth, framedHeight);
    if (!corner) throw std::invalid_argument("a picture is larger than an atlas page");
  }
  page->skyline.Take(*corner, framedWidth, framedHeight);
  Bitmap framed;
  strips([&](int y, const Bitmap& strip) {
    const bool bottom = y == 0, top = y + strip.height == height;
    Frame(strip, bottom, top, framed);
    page->texture->Upload(corner->x, corner->y + (bottom ? 0 : y + 1), framed);
  });
  const Vec2 inner = Vec2(*corner + 1), side = page->texture->Size();
  return TextureRegion{page->texture.get(), {inner / side, (inner + Vec2(width, height)) / side}};
}

void Atlas::Clear() {
  if (m_pages.size() > 1) m_pages.erase(m_pages.begin() + 1, m_pages.end());
  for (Page& page : m_pages) page.skyline = Skyline(m_width, m_height);
}
