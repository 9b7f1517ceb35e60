/*
 * Renders models to pictures: a thumbnail of one, or a sheet with many views of several. Each view
 * goes through Shoot, which turns the assembly, frames it by its own bounds and renders it on a
 * clear ground. Thumbnails are drawn at double size, halved and given edge colours; sheets paste
 * the views as cells on a page that grows band by band.
 */
#include "bake/output/studio.h"

#include <algorithm>

namespace kitbloom {
namespace {

/// The share of a picture's width that its subject takes.
constexpr float kFill = 0.94f;
/// Pixels.
constexpr int kSheetWidth = 1920, kStageCell = 240, kPartCell = 120;
// (1920 - 240) / 120 = 14 parts beside the finished stage.
constexpr int kPartsInRow = (kSheetWidth - kStageCell) / kPartCell;
constexpr Color kSheetGround = Color::Hex(0xE4EEF6);

// Weighting by alpha keeps the hidden colour of clear pixels out of a sum.
Vec4 Premultiplied(Color32 pixel) {
  const Color color = Color::From(pixel);
  return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}

Picture HalfSize(const Picture& large) {
  Picture small({large.width / 2, large.height / 2});
  for (int y = 0; y < small.height; ++y) {
    for (int x = 0; x < small.width; ++x) {
      Vec4 sum(0);
      for (int i = 0; i < 4; ++i) sum += Premultiplied(large.At(2 * x + i % 2, 2 * y + i / 2));
      // One opaque red pixel among three clear ones gives full red at alpha 1/4. Where all four
      // are clear, the division by zero is avoided.
      if (sum.a > 0) small.At(x, y) = Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / 4}.Packed();
    }
  }
  return small;
}

/// Gives the clear pixels at the subject's edge a neighbour's colour, so that scaling draws no dark fringe.
Picture WithBleed(const Picture& picture) {
  Picture result = picture;
  for (int y = 1; y + 1 < picture.height; ++y) {
    for (int x = 1; x + 1 < picture.width; ++x) {
      // Reads the original and writes the copy, so the colour spreads by one pixel only. The last
      // neighbour found wins.
      for (int i = 0; i < 9 && picture.At(x, y).a == 0; ++i) {
        const Color32 near = picture.At(x + i % 3 - 1, y + i / 3 - 1);
        if (near.a > 0) result.At(x, y) = {near.r, near.g, near.b, 0};
      }
    }
  }
  return result;
}

Picture Greyed(Picture picture) {
  for (Color32& pixel : picture.pixels) {
    pixel.r = pixel.g = pixel.b =
        static_cast<std::uint8_t>(0.3f * pixel.r + 0.59f * pixel.g + 0.11f * pixel.b);
  }
  return picture;
}

/// A page that grows downwards.
class SheetPage {
 public:
  /// Starts a band of that height under the last one.
  void AddBand(int height) {
    top_ = picture_.height;
    picture_.height += height;
    // The width is fixed, so growing the array adds rows at the end and leaves the earlier ones in
    // place.
    picture_.pixels.resize(static_cast<std::size_t>(picture_.height) * kSheetWidth, kSheetGround.Packed());
  }

  /// `at` is measured from the band's top left corner.
  void Paste(const Picture& cell, Size at) {
    for (int y = 0; y < cell.height; ++y) {
      for (int x = 0; x < cell.width; ++x) {
        const Color color = Color::From(cell.At(x, y));
        // Blends with the ground rather than with what is there, so a cell pasted over another
        // replaces it.
        picture_.At(at.x + x, top_ + at.y + y) = Mix(kSheetGround, color.WithAlpha(1), color.a).Packed();
      }
    }
  }

  const Picture& Result() const { return picture_; }

 private:
  Picture picture_{{kSheetWidth, 0}};
  int top_ = 0;
};

}  // namespace

Picture ModelStudio::Thumbnail(const BuiltModel& model) {
  // The bleed comes last, since halving discards the colour of clear pixels.
  return WithBleed(HalfSize(Shoot(model, model.whole, 2 * kThumbnailSize)));
}

Picture ModelStudio::Sheet(std::span<const BuiltModel> models) {
  // Each model has two large views and four small ones. Several slice models stand two abreast.
  const bool abreast =
      models.size() > 2 &&
      std::ranges::all_of(models, &std::vector<BuiltModel::Stage>::empty, &BuiltModel::stages);
  // A model is three large cells wide: 1920 with cells of 640, or 960 with cells of 320 when
  // abreast. The second of a pair shares the first one's band.
  const int large = kSheetWidth / (abreast ? 6 : 3), small = large / 2;
  SheetPage page;
  for (std::size_t i = 0; i < models.size(); ++i) {
    const BuiltModel& model = models[i];
    const int left = abreast && i % 2 ? kSheetWidth / 2 : 0;
    if (left == 0) page.AddBand(large);
    page.Paste(Shoot(model, model.whole, large), {left, 0});
    page.Paste(
        model.exploded.empty() ? Shoot(model, model.whole, large, 90) : Shoot(model, model.exploded, large),
        {left + large, 0});
    page.Paste(Shoot(model, model.whole, small, 180), {left + 2 * large, 0});
    page.Paste(Shoot(model, model.whole, small, 270), {left + 2 * large + small, 0});
    page.Paste(Shoot(model, model.whole, small, 0, kModelPitch + 45), {left + 2 * large, small});
    page.Paste(Greyed(Shoot(model, model.whole, small)), {left + 2 * large + small, small});

    for (const BuiltModel::Stage& stage : model.stages) {
      const int parts = static_cast<int>(stage.parts.size());
      // Rows are rounded up: 29 parts take (29 + 13) / 14 = 3 rows, 360 pixels, while up to 28 fit
      // the stage's own height.
      page.AddBand(std::max(kStageCell, (parts + kPartsInRow - 1) / kPartsInRow * kPartCell));
      page.Paste(Shoot(model, stage.complete, kStageCell), {0, 0});
      for (int part = 0; part < parts; ++part) {
        page.Paste(Shoot(model, stage.parts[part], kPartCell),
                   {kStageCell + part % kPartsInRow * kPartCell, part / kPartsInRow * kPartCell});
      }
    }
  }
  return page.Result();
}

Picture ModelStudio::Shoot(const BuiltModel& model, const Assembly& assembly, int pixels, float yaw,
                           float pitch) {
  const Quat turn = AngleAxis(pitch, kRight) * AngleAxis(model.yaw + yaw, kUp);
  DrawList list{.background = kClear};
  std::vector<Vec3> seen;
  for (const PlacedMesh& placed : assembly) {
    // The offset is turned too, so the assembly turns as one about the origin.
    const Mat4 toScene = Compose(turn * placed.position, turn, kOne);
    for (const Vec3 position : placed.mesh->positions) seen.push_back(TransformPoint(toScene, position));
    for (std::uint32_t i = 0; i < placed.mesh->submeshes.size(); ++i) {
      list.meshes.push_back({placed.mesh, i, toScene, model.materials.at(i)});
    }
  }
  const Bounds box = Bounds::Around(seen);
  // A subject 1.88 wide gives a reach of 1.88 / 2 / 0.94 = 1, so the square view is 2 wide.
  const float reach = std::max(box.Extent().x, box.Extent().y) / 2 / kFill;
  list.view = {Vec2(box.Center()) - reach, Vec2(box.Center()) + reach};
  return renderer_.Render(list, {pixels, pixels});
}

}  // namespace kitbloom
