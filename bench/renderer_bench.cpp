// The renderer's share of the heaviest frame of play: a background, a halo, three large panels and 60,000
// triangles.

#include "bare/bare_frame.h"
#include "figure.h"
#include "host/graphics/offscreen_renderer.h"

namespace kitbloom {
namespace {

constexpr Rect kView{{-2.8125f, -5}, {2.8125f, 5}};

// Whitens each pixel whose distance from the middle is under half the side, with no softened edge.
// The others keep what `Picture` starts them with.
SharedTexture Disc(int side) {
  Picture picture({side, side});
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      if (glm::length(Vec2(x, y) - side / 2.f) < side / 2.f) picture.At(x, y) = kWhite.Packed();
    }
  }
  return std::make_shared<Texture>(std::move(picture));
}

/// A nine-slice image whose corners are `corner` scene units large; with none, the texture is stretched.
void AddImage(DrawList& list, const SharedTexture& texture, const Rect& area, Color color, float corner = 0) {
  using Stops = std::vector<std::pair<Vec2, float>>;
  // The same stops serve both axes: two make one quad, four make nine. With corners, each end of
  // an axis takes 0.48 of the texture whatever the panel's size, and the middle 0.04 stretches
  // between them, so a disc becomes a rounded panel. An image must be at least two corners wide
  // and high, or its stops cross.
  const Stops stops =
      corner == 0
          ? Stops{{area.min, 0}, {area.max, 1}}
          : Stops{{area.min, 0}, {area.min + corner, 0.48f}, {area.max - corner, 0.52f}, {area.max, 1}};
  UiBatch& batch = list.behind.emplace_back(UiBatch{texture});
  for (std::size_t row = 1; row < stops.size(); ++row) {
    for (std::size_t column = 1; column < stops.size(); ++column) {
      for (const auto& [i, j] :
           {std::pair(column - 1, row - 1), {column, row - 1}, {column, row}, {column - 1, row}}) {
        batch.vertices.push_back(
            {{stops[i].first.x, stops[j].first.y, 0}, {stops[i].second, stops[j].second}, color.Packed()});
      }
    }
  }
}

void DrawingAFullFrame(benchmark::State& state) {
  DrawList list{.view = kView};
  AddImage(list, std::make_shared<Texture>(Picture({4, 128}, {255, 230, 208, 255})), kView, kWhite);
  AddImage(list, Disc(512), {{-2.4f, -1.2f}, {2.4f, 3.6f}}, kWhite.WithAlpha(0.4f));
  const SharedTexture round = Disc(128);
  AddImage(list, round, {kView.min, {kView.max.x, -1.5f}}, Color::Hex(0xFFF6E9), 0.32f);
  AddImage(list, round, {{-2.6f, -4.6f}, {2.6f, -2.4f}}, kWhite, 0.32f);
  AddImage(list, round, {{-2.6f, 3.8f}, {2.6f, 4.8f}}, Color::Hex(0x1FB5A3), 0.32f);

  const SharedMesh sphere = Share(MakeSphere());
  // The first three numbers are a sphere's place, and the fourth is its scale on every axis. The
  // entries share one mesh.
  for (const Vec4 place :
       {Vec4(0, 1.2f, -3, 2.25f), Vec4(-1.2f, -3.5f, -3, 0.9f), Vec4(1.2f, -3.5f, -3, 0.9f)}) {
    list.meshes.push_back({sphere, 0, Compose(place, kNoRotation, Vec3(place.w)), {Color::Hex(0xFF6B5E)}});
  }

  OffscreenRenderer renderer;
  const Work draw = [&] { renderer.Draw(list, kBareFrameSize); };
  // One draw ahead of the timing keeps what the renderer does only once, on first meeting this
  // list, out of the figure.
  draw();
  TimeInBareFrames(state, 2, draw);
}
BENCHMARK(DrawingAFullFrame)->Apply(Rounds<100>);

}  // namespace
}  // namespace kitbloom
