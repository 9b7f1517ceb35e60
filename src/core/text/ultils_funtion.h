// Small conversions that the whole game shares: lists as text, packaged texts, bounds and pictures. No text
// depends on the device's region, and every parser takes any text, throwing std::runtime_error on a wrong
// one.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/texture.h"
#include "engine/math/math.h"

namespace kitbloom {

class Node;

enum class MarkAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

struct UltilsFuntion {
  /// The packaged text at a resource path; empty when there is none.
  static std::string LoadTextFile(const std::string& path);

  /// `pattern` with the n-th value in place of each "{n}". Other braces are ordinary characters.
  static std::string Format(std::string_view pattern, std::initializer_list<std::string_view> values);

  /// `names` are those of the members, from 0 up. Takes a name in any letter case, or a member's number.
  template <class Enum>
  static Enum ParseEnum(std::string_view text, std::span<const std::string_view> names) {
    return static_cast<Enum>(ParseMember(text, names));
  }

  // Lists as text, joined by ':'. A decimal keeps seven significant digits, but a vector only one digit after
  // the point: "(0.0, 1.0, 0.0):(0.7, 0.0, -0.7)".

  static std::string ConvertListToString(const std::vector<int>& items);
  static std::string ConvertListToString(const std::vector<float>& items);
  static std::string ConvertListToString(const std::vector<Vec3>& items);
  template <class Item>
  static std::string ConvertArrayToString(const std::vector<Item>& items) {
    return ConvertListToString(items);
  }

  /// Of `int` or `float`; decimals are finite. The empty text is the empty list.
  template <class Number>
  static std::vector<Number> ParseList(std::string_view text);
  template <class Number>
  static std::vector<Number> ParseArray(std::string_view text) {
    return ParseList<Number>(text);
  }
  /// The empty text is no list of vectors.
  static std::vector<Vec3> ParseListVector3(std::string_view text);
  static std::vector<Vec3> ParseArrayVector3(std::string_view text) { return ParseListVector3(text); }
  static Vec3 ParseVector3(std::string_view text);

  /// The items in a random order. They are taken out of `items`.
  static std::vector<int> ShuffleList(std::vector<int>& items);

  static float VolumeVector(Vec3 size) { return size.x * size.y * size.z; }
  /// Whether the pointer is on an edge pixel of the screen, or beyond.
  static bool IsOutScreen();
  /// The scene-space box around the root's position and every renderer that Node::FindBelow would find.
  static Bounds CalculateBoundGroupModel(const Node& root);

  /// `image` with `mark` blended over it. What doesn't fit is cut off.
  static Texture AddWaterMark(const Texture& image, const Texture& mark, MarkAnchor anchor);
  static Sprite CreateSpriteFromTexture(Texture texture);
  static Texture ConvertSpriteToTexture(const Sprite& sprite);

 private:
  static int ParseMember(std::string_view text, std::span<const std::string_view> names);
};

}  // namespace kitbloom
