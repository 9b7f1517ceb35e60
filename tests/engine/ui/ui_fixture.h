// An empty canvas to build on. The screen is 1080 by 1920, so a pixel is a canvas unit.
#pragma once

#include <string>

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "support/near.h"

namespace kitbloom {

class UiFixture : public testing::Test {
 protected:
  static Node& AddCanvas(DrawLayer layer) { return Node::Create("canvas").Add<Canvas>(layer).GetNode(); }

  /// `corner` is its bottom left one, from the parent's.
  static Node& AddBox(Node& parent, std::string name, Vec2 corner, Vec2 size) {
    return UiRect::Of(parent.AddChild(std::move(name))).Place(anchor::kBottomLeft, corner, size).GetNode();
  }

  /// Its clicks are noted in `heard`.
  Button& AddButton(Node& parent, const std::string& name, Vec2 corner, Vec2 size) {
    Button& button = AddBox(parent, name, corner, size).Add<Button>();
    button.onClick.Add([this, name] { heard.push_back(name); });
    return button;
  }

  std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

  Driver driver{{.screen = {1080, 1920}}};
  Node& page = AddCanvas(DrawLayer::Page);
  std::vector<std::string> heard;
};

}  // namespace kitbloom
