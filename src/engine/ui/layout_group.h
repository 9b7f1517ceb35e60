// Components that place their node's children in a row, a column or a grid. Lengths are canvas units.
//
// Children that are switched off or have no UiRect take no room. The others are anchored to the top left
// corner, so a child's anchored position is its pivot's distance from there. Positions are up to date
// whenever they are read, in inactive nodes too.
#pragma once

#include <span>

#include "engine/ui/ui_rect.h"

namespace kitbloom {

class LayoutGroup : public UiComponent {
 public:
  void OnAttached() override;
  void OnChildrenChanged() override { Invalidate(); }
  void OnLayout() override;

 protected:
  virtual void Arrange(std::span<UiRect* const> children) = 0;

  void Invalidate();
  /// Along one axis, anchors `child` to the top left corner, with its near edge `start` away from there.
  static void Put(UiRect& child, int axis, float start, float length);
  void Resize(int axis, float length);

 private:
  friend class UiRect;

  bool arranging_ = false;
};

struct LineOptions {
  float spacing = 0;
  Insets padding;
  /// Where the children gather when there is room to spare.
  Vec2 alignment = anchor::kCenter;
  /// Makes the group as long as its children.
  bool fitsContent = false;
  /// Makes the children share the group's length equally, where they would else keep their own.
  bool sharesLength = false;
};

/// Across the line, a child whose anchors are apart keeps stretching between them.
class LineLayout : public LayoutGroup {
 public:
  const LineOptions& Options() const { return options_; }
  float Spacing() const { return options_.spacing; }
  void SetSpacing(float spacing);

 protected:
  LineLayout(int axis, const LineOptions& options) : axis_(axis), options_(options) {}

 private:
  void Arrange(std::span<UiRect* const> children) override;

  int axis_;
  LineOptions options_;
};

/// From left to right.
class HorizontalLayout final : public LineLayout {
 public:
  explicit HorizontalLayout(const LineOptions& options = {}) : LineLayout(0, options) {}
};

/// From top to bottom.
class VerticalLayout final : public LineLayout {
 public:
  explicit VerticalLayout(const LineOptions& options = {}) : LineLayout(1, options) {}
};

struct GridOptions {
  enum class Constraint { Columns, Rows };

  Vec2 cellSize{100};
  Vec2 spacing{0};
  Insets padding;
  /// With a fixed count of columns it fills row by row and grows down; with rows, column by column to the
  /// right.
  Constraint constraint = Constraint::Columns;
  int constraintCount = 2;
  /// Where the cells gather when there is room to spare.
  Vec2 alignment = anchor::kTopLeft;
  /// Makes the group as long as its cells, in the direction in which it grows.
  bool fitsContent = false;
};

/// Gives every child the size of a cell.
class GridLayout final : public LayoutGroup {
 public:
  explicit GridLayout(const GridOptions& options) : options_(options) {}

  const GridOptions& Options() const { return options_; }

 private:
  void Arrange(std::span<UiRect* const> children) override;

  GridOptions options_;
};

}  // namespace kitbloom
