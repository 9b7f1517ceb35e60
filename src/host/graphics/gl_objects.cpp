/*
 * Compiles two shader stages and links them into a program, turning any failure into one
 * exception. Compile status isn't asked for: a stage that doesn't compile makes the link fail, and
 * the logs of both stages, gathered on the way, become the message.
 */
#include "host/graphics/gl_objects.h"

#include <array>
#include <stdexcept>
#include <string>

namespace kitbloom {
namespace {

/// Returns what the compiler had to say.
std::string AttachShader(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
  // GLSL ES wants the version line first, so the defines follow it.
  std::string source = "#version 300 es\nprecision highp float;\n";
  source.append(defines).append("\n").append(body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);

  std::array<char, 512> messages{};
  glGetShaderInfoLog(shader, messages.size(), nullptr, messages.data());
  // Only marks the shader for deletion, since it is still attached; it goes with the program.
  glDeleteShader(shader);
  return messages.data();
}

}  // namespace

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : name_(glCreateProgram()) {
  std::string messages = AttachShader(name_, GL_VERTEX_SHADER, defines, vertexSource);
  messages += AttachShader(name_, GL_FRAGMENT_SHADER, defines, fragmentSource);
  glLinkProgram(name_);

  GLint linked = GL_FALSE;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (linked) return;
  // No destructor runs for an object whose constructor throws.
  glDeleteProgram(name_);
  throw std::runtime_error("a shader doesn't build: " + messages);
}

}  // namespace kitbloom
