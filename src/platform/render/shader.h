// GL programs by name, with the drawing state that goes with each. A shader is declared as a static beside the code
// that needs it and is compiled at its first use; one that does not compile throws.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "platform/scene/geometry.h"

namespace RenderQueue {
constexpr int kBackground = 1000;
constexpr int kOpaque = 2000;
// From here on, things are drawn far to near.
constexpr int kTransparent = 3000;
constexpr int kOverlay = 4000;
}  // namespace RenderQueue

class Shader {
 public:
  // Shaders give premultiplied colours, so an alpha of 0 adds light.
  enum class Blend { Off, Over, Multiply };
  enum class Cull { Off, Back, Front };
  struct State {
    int queue = RenderQueue::kOpaque;
    Blend blend = Blend::Off;
    Cull cull = Cull::Back;
    bool depthTest = true;
    bool depthWrite = true;
  };

  // The sources are GLSL ES 3.00 without the version and precision lines.
  Shader(std::string name, State state, std::string vertex, std::string fragment);
  Shader(const Shader&) = delete;
  // Null when there is none of that name.
  static Shader* Find(std::string_view name);

  const std::string& Name() const { return m_name; }
  const State& state() const { return m_state; }

  // Makes it current. The setters then apply to it, and ignore a uniform that it does not have.
  void Use();
  void Set(std::string_view uniform, int value);
  void Set(std::string_view uniform, float value);
  void Set(std::string_view uniform, Vec2 value);
  void Set(std::string_view uniform, Vec3 value);
  void Set(std::string_view uniform, Vec4 value);
  void Set(std::string_view uniform, const Mat4& value);

 private:
  void Link();
  int Location(std::string_view uniform);

  std::string m_name;
  State m_state;
  std::string m_vertex;
  std::string m_fragment;
  unsigned m_program = 0;
  std::map<std::string, int, std::less<>> m_locations;
};

// Every draw call adds one; the engine clears it when a frame's drawing begins.
inline int g_drawCalls = 0;
// Every clear of the whole window adds one; the engine zeroes it when a frame's drawing begins.
inline int g_windowClears = 0;
