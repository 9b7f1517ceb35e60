/*
 * Keeps the lines in one component, which draws each as a thin quad and drops it when its game
 * time is up. The component is made when the World's slot for it is empty.
 */
#include "engine/draw/debug_lines.h"

#include "engine/draw/painter.h"
#include "engine/scene/world.h"

namespace kitbloom {
namespace {

constexpr float kHalfWidth = 2 * kCanvasScale;

class DebugLines : public Component {
 public:
  struct Line {
    Vec3 from;
    Vec3 to;
    Color32 color;
    /// In game time.
    double until;
  };

  void OnDraw(Painter& painter) override {
    for (const auto& [from, to, color, until] : lines) {
      // At right angles to both the line and the view axis, so the quad shows its full width to
      // the camera.
      const Vec3 aside = Normalized(glm::cross(to - from, kForward)) * kHalfWidth;
      const UiVertex quad[] = {{from - aside, {}, color},
                               {from + aside, {}, color},
                               {to + aside, {}, color},
                               {to - aside, {}, color}};
      painter.AddQuads(nullptr, quad);
    }
    // Comes after the drawing, so that a line of 0 seconds is still drawn once.
    std::erase_if(lines, [&](const Line& line) { return HasCome(GetWorld().GetTime().game, line.until); });
  }

  std::vector<Line> lines;
};

}  // namespace

void DrawDebugLine(Vec3 from, Vec3 to, Color color, float seconds) {
  World& world = World::Current();
  auto& shown = world.Static<Ref<DebugLines>>();
  if (!shown) shown = Node::Create("DebugLines").Add<DebugLines>();
  shown->lines.push_back({from, to, color.Packed(), world.GetTime().game + seconds});
}

}  // namespace kitbloom
