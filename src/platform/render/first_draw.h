// The rasteriser makes its code for a shader, with its drawing state and vertex layout, at their first draw together,
// which takes a few milliseconds of that frame: a form's first model or sparks would pay it in the frame that shows the
// form. A FirstDraw, declared as a static beside the code that draws, is that draw made ahead with nothing drawn.
#pragma once

#include <functional>

class FirstDraw {
 public:
  // `draw` draws a triangle as the code beside it does, with its shader, state, vertex layout and kind of texture.
  explicit FirstDraw(std::function<void()> draw);
  FirstDraw(const FirstDraw&) = delete;

  static bool AnyLeft();
  // Makes the next one that has not been made, on the window with every pixel scissored away. False once all are.
  static bool MakeNext();

 private:
  static FirstDraw* Next();

  std::function<void()> m_draw;
  bool m_made = false;
};
