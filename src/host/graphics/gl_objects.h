// Owners of GL objects. The context that made one must be current when it is destroyed.
#pragma once

#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

namespace kitbloom {

template <auto Generate, auto Delete>
class GlObject {
 public:
  GlObject() { Generate(1, &name_); }
  GlObject(GlObject&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  ~GlObject() { Delete(1, &name_); }

  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

class GlProgram {
 public:
  /// The sources are GLSL ES 3.00 without the version line; `defines` is put before both. Throws
  /// std::runtime_error with the compiler's message.
  GlProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = "");
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram() { glDeleteProgram(name_); }

  void Use() const { glUseProgram(name_); }
  /// -1, which GL ignores, for a uniform that the program doesn't use.
  GLint Uniform(const char* name) const { return glGetUniformLocation(name_, name); }

 private:
  GLuint name_;
};

inline void SetEnabled(GLenum capability, bool enabled) {
  enabled ? glEnable(capability) : glDisable(capability);
}

/// A place in the bound buffer, in the form that GL asks for.
inline const void* BufferOffset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);
}

}  // namespace kitbloom
