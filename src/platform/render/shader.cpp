/*
 * Registers shaders by name when they are constructed, which makes no GL calls, so statics can
 * exist before there is a context. The first Use compiles and links; each Use then sets the whole
 * drawing state, and the setters look up uniforms through a cache.
 */
#include "platform/render/shader.h"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace {

// A static inside a function is made at the first call, so shaders in other source files can
// register whatever the order in which statics are initialised.
std::map<std::string, Shader*, std::less<>>& Shaders() {
  static std::map<std::string, Shader*, std::less<>> shaders;
  return shaders;
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void Attach(GLuint program, GLenum stage, const std::string& source, const std::string& name) {
  const char* parts[] = {"#version 300 es\nprecision highp float;\n", source.c_str()};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  char report[1024] = "";
  glGetShaderInfoLog(shader, sizeof report, nullptr, report);
  glAttachShader(program, shader);
  // This only marks it for deletion: GL keeps it while it is attached to the program.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error("the shader " + name + " does not compile: " + report);
}

}  // namespace

Shader::Shader(std::string name, State state, std::string vertex, std::string fragment)
    : m_name(std::move(name)), m_state(state), m_vertex(std::move(vertex)), m_fragment(std::move(fragment)) {
  // The map does not own the shader, and a later one of the same name takes its place.
  Shaders()[m_name] = this;
}

Shader* Shader::Find(std::string_view name) {
  const auto found = Shaders().find(name);
  return found == Shaders().end() ? nullptr : found->second;
}

void Shader::Link() {
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, m_vertex, m_name);
  Attach(program, GL_FRAGMENT_SHADER, m_fragment, m_name);
  glLinkProgram(program);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  char report[1024] = "";
  glGetProgramInfoLog(program, sizeof report, nullptr, report);
  if (!linked) throw std::runtime_error("the shader " + m_name + " does not link: " + report);
  // Stays 0 when a step above throws, so the next Use tries again.
  m_program = program;
}

void Shader::Use() {
  if (!m_program) Link();
  glUseProgram(m_program);
  Switch(GL_BLEND, m_state.blend != Blend::Off);
  // Over gives source + target * (1 - alpha). Multiply gives source * target + target * (1 -
  // alpha): at alpha 1, 0.5 on 0.8 leaves 0.4.
  glBlendFunc(m_state.blend == Blend::Multiply ? GL_DST_COLOR : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  Switch(GL_CULL_FACE, m_state.cull != Cull::Off);
  glCullFace(m_state.cull == Cull::Front ? GL_FRONT : GL_BACK);
  Switch(GL_DEPTH_TEST, m_state.depthTest);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(m_state.depthWrite);
}

// Needs a linked program, so Use comes first: otherwise -1 would be cached for good. A missing
// uniform is also cached as -1, which GL ignores when setting.
int Shader::Location(std::string_view uniform) {
  if (const auto known = m_locations.find(uniform); known != m_locations.end()) return known->second;
  const std::string name(uniform);
  return m_locations[name] = glGetUniformLocation(m_program, name.c_str());
}

void Shader::Set(std::string_view uniform, int value) { glUniform1i(Location(uniform), value); }
void Shader::Set(std::string_view uniform, float value) { glUniform1f(Location(uniform), value); }
void Shader::Set(std::string_view uniform, Vec2 value) { glUniform2fv(Location(uniform), 1, &value.x); }
void Shader::Set(std::string_view uniform, Vec3 value) { glUniform3fv(Location(uniform), 1, &value.x); }
void Shader::Set(std::string_view uniform, Vec4 value) { glUniform4fv(Location(uniform), 1, &value.x); }

void Shader::Set(std::string_view uniform, const Mat4& value) {
  glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}
