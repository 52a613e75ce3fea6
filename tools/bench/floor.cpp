// The yardstick: a bare window that blends three full-screen textured layers and waits for them to finish.
#include <GLES3/gl3.h>
#include <SDL.h>

#include <numeric>

#include "bench/figures.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kLayers = 3;
constexpr int kFrames = 300;

// Needs no vertex buffer: the corners come from the vertex number. Numbers 0 to 3 give uv (0,0),
// (1,0), (0,1) and (1,1), which the strip spreads over the whole window.
void UseProgram() {
  const std::pair<GLenum, const char*> stages[] = {{GL_VERTEX_SHADER, R"(#version 300 es
         out vec2 uv;
         void main() {
           uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
           gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
         })"},
                                                   {GL_FRAGMENT_SHADER, R"(#version 300 es
         precision highp float;
         uniform sampler2D picture;
         in vec2 uv;
         out vec4 color;
         void main() { color = texture(picture, uv); })"}};
  const GLuint program = glCreateProgram();
  for (const auto& [stage, source] : stages) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  }
  glLinkProgram(program);
  glUseProgram(program);
}

void UseTexture() {
  std::vector<uint32_t> pixels(kWidth * kHeight);
  // Colours count up while the top byte, the alpha on a little-endian machine, stays 0x80: the
  // 921,600 pixels do not fill the lower 24 bits. Each layer is thus half transparent and has to
  // be blended.
  std::iota(pixels.begin(), pixels.end(), 0x80000000);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // The default filter expects mipmaps, and with only level 0 loaded the texture would be
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

void DrawFrame() {
  glClear(GL_COLOR_BUFFER_BIT);
  for (int layer = 0; layer < kLayers; ++layer) glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  // Waits for the drawing to end; otherwise only the handing over of commands would be timed.
  glFinish();
}

}  // namespace

int main() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_Init(SDL_INIT_VIDEO);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_Window* window = SDL_CreateWindow("Floor", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
  if (!window || !SDL_GL_CreateContext(window)) {
    std::fprintf(stderr, "%s\n", SDL_GetError());
    return 1;
  }
  UseProgram();
  UseTexture();
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // The first frame counts towards the start, so that what the driver puts off until then stays
  // out of the frame times.
  DrawFrame();
  bench::Report("ready_at", bench::NowMs());

  std::vector<double> frames(kFrames);
  for (double& frame : frames) frame = bench::TimeMs(DrawFrame);
  bench::Report("frame_ms", bench::Median(frames));
  bench::Report("peak_mb", bench::MemoryMb("VmHWM:"));
  // A GL error ends in a failing status, which makes Run() in main.cpp throw instead of using the
  // figures.
  return glGetError() == GL_NO_ERROR ? 0 : 1;
}
