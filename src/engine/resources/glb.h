// What the model reader and writer have in common: the binary glTF envelope, and the mirror between glTF's
// right-handed space and the engine's.
#pragma once

#include <string>
#include <string_view>

#include "engine/math/math.h"

namespace kitbloom {

/// Views into a file's bytes.
struct GlbChunks {
  std::string_view json;
  /// Empty when the file has none.
  std::string_view binary;
};

/// Takes untrusted bytes, and throws std::runtime_error unless the header and both chunks lie inside them.
GlbChunks SplitGlb(std::string_view bytes);
std::string JoinGlb(GlbChunks chunks);

/// Each is its own inverse. Subtracting, unlike negating, never makes a negative zero.
inline Vec3 Mirrored(Vec3 v) {
  return {v.x, v.y, 0 - v.z};
}
inline Vec4 Mirrored(Vec4 tangent) {
  return {tangent.x, tangent.y, 0 - tangent.z, 0 - tangent.w};
}
inline Quat Mirrored(Quat q) {
  return {q.w, 0 - q.x, 0 - q.y, q.z};
}

}  // namespace kitbloom
