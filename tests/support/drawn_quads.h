// The quads of a frame as one sequence, for tests that look at what was drawn rather than how it was batched.
#pragma once

#include <vector>

#include "engine/draw/draw_list.h"

namespace kitbloom {

/// Every vertex of the list's quads, in the order they are drawn.
inline std::vector<UiVertex> VerticesOf(const DrawList& list) {
  std::vector<UiVertex> all;
  for (const auto* run : {&list.behind, &list.labels, &list.front}) {
    for (const UiBatch& batch : *run) all.insert(all.end(), batch.vertices.begin(), batch.vertices.end());
  }
  return all;
}

}  // namespace kitbloom
