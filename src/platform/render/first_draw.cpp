/*
 * Keeps a list of draws that add themselves as they are constructed, and makes them one per call,
 * each once, in the order in which they were added.
 */
#include "platform/render/first_draw.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <vector>

#include "platform/render/texture.h"

namespace {

// A local static, so that the list exists whichever file's static FirstDraw is constructed first.
std::vector<FirstDraw*>& All() {
  static std::vector<FirstDraw*> all;
  return all;
}

}  // namespace

FirstDraw::FirstDraw(std::function<void()> draw) : m_draw(std::move(draw)) { All().push_back(this); }

FirstDraw* FirstDraw::Next() {
  const auto next = std::find_if(All().begin(), All().end(), [](const FirstDraw* first) { return !first->m_made; });
  return next == All().end() ? nullptr : *next;
}

bool FirstDraw::AnyLeft() { return Next() != nullptr; }

bool FirstDraw::MakeNext() {
  FirstDraw* const next = Next();
  if (!next) return false;
  next->m_made = true;
  // Onto the window, whose kind of target the rasteriser's code is made for too.
  RenderTexture::DrawInto(nullptr);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 0, 0);
  next->m_draw();
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  return true;
}
