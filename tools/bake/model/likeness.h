// Whether two parts, or two sides of one, look the same to a player.
//
// It compares small pictures rather than geometry, since it is looks that matter: a difference that is
// hidden, or too fine to see, is none.
#pragma once

#include <array>
#include <vector>

#include "bake/kit/shape.h"

namespace kitbloom {

class Likeness {
 public:
  /// As the player sees the shape, turned by `yaw` and then by each quarter turn.
  Likeness(const Shape& shape, float yaw);

  /// Whether it looks as it did after so many quarter turns.
  bool SurvivesTurn(int quarters) const { return Matches(*this, quarters); }
  /// Whether the other is about as large and, at some turn, looks the same.
  bool Resembles(const Likeness& other) const;

 private:
  /// Row by row: a colour in xyz, and in w a depth from -1 to 1, or more where nothing shows.
  using View = std::vector<Vec4>;

  bool Matches(const Likeness& other, int quarters) const;

  float radius_;
  std::array<View, 4> views_;
};

}  // namespace kitbloom
