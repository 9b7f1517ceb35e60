// What kitbloom-played-window writes to its output.
#pragma once

#include <string>

namespace kitbloom {

/// Once it is home again after that many models; the bytes of heap in use follow.
inline std::string PlayedReport(int models) {
  return "heap after " + std::to_string(models) + " models: ";
}

inline constexpr char kRestingReport[] = "at rest";
/// On quitting; their number follows.
inline constexpr char kFramesAtRestReport[] = "frames drawn meanwhile: ";

}  // namespace kitbloom
