/*
 * Covers the helpers that need the screen, the scene or pixels: a pointer test, the box around a
 * model, watermarks, and conversion between sprites and textures. The picture helpers work on
 * copies, so their source images stay unchanged.
 */
#include "core/text/ultils_funtion.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/world.h"

namespace kitbloom {
namespace {

/// Along one axis, where the mark starts: `place` is 0 for the low end, 1 for the middle and 2 for the high
/// end.
int MarkStart(int place, int imageLength, int markLength) {
  // Each half is rounded down by itself: lengths 4 and 3 give 2 - 1 = 1. A mark longer than the
  // image starts below zero, as 10 and 20 give -5.
  if (place == 1) return imageLength / 2 - markLength / 2;
  return place == 2 ? imageLength - markLength : 0;
}

/// Blends all four channels by the mark's alpha.
Color32 Blend(Color32 image, Color32 mark) {
  const auto mix = [weight = mark.a](int from, int to) {
    // Adding 127 rounds to the nearest: from 100 to 200 at weight 50 is 30500 / 255, about 119.6,
    // and gives 120. Weight 0 keeps the image and 255 gives the mark exactly.
    return static_cast<std::uint8_t>((from * (255 - weight) + to * weight + 127) / 255);
  };
  return {mix(image.r, mark.r), mix(image.g, mark.g), mix(image.b, mark.b), mix(image.a, mark.a)};
}

}  // namespace

bool UltilsFuntion::IsOutScreen() {
  const World& world = World::Current();
  const Vec2 pointer = world.GetInput().PointerPosition();
  // On a screen 100 wide `last.x` is 99, so x counts as inside from 1 up to, but not including,
  // 99.
  const Vec2 last = world.GetCamera().ScreenSize() - 1;
  return pointer.x < 1 || pointer.y < 1 || pointer.x >= last.x || pointer.y >= last.y;
}

Bounds UltilsFuntion::CalculateBoundGroupModel(const Node& root) {
  // Starts as a point, which is also the result when there are no renderers.
  Bounds bounds{root.Position(), root.Position()};
  for (const MeshRenderer* renderer : root.AllBelow<MeshRenderer>()) bounds.Enclose(renderer->SceneBounds());
  return bounds;
}

Texture UltilsFuntion::AddWaterMark(const Texture& image, const Texture& mark, MarkAnchor anchor) {
  Picture marked = image.PixelsCopy();
  const std::shared_ptr<const Picture> stamp = mark.Pixels();

  constexpr int kAnchorsInRow = 3;
  // Relies on the order of MarkAnchor, three to a row from the top. LowerCenter is 7, so its
  // column is 1 and its row from the bottom 0; a mark 20 high on an image 100 high then gets top =
  // 100 - 20 - 0 = 80.
  const int column = static_cast<int>(anchor) % kAnchorsInRow;
  const int rowFromBottom = 2 - static_cast<int>(anchor) / kAnchorsInRow;
  const int left = MarkStart(column, marked.width, stamp->width);
  const int top = marked.height - stamp->height - MarkStart(rowFromBottom, marked.height, stamp->height);

  // The limits clip the mark to the image, so a negative start skips its first rows or columns.
  for (int y = std::max(top, 0); y < std::min(top + stamp->height, marked.height); ++y) {
    for (int x = std::max(left, 0); x < std::min(left + stamp->width, marked.width); ++x) {
      marked.At(x, y) = Blend(marked.At(x, y), stamp->At(x - left, y - top));
    }
  }
  return Texture(std::move(marked));
}

Sprite UltilsFuntion::CreateSpriteFromTexture(Texture texture) {
  return Sprite::Whole(std::make_shared<Texture>(std::move(texture)));
}

Texture UltilsFuntion::ConvertSpriteToTexture(const Sprite& sprite) {
  if (!sprite) throw std::runtime_error("there is no sprite to make a texture of");
  const std::shared_ptr<const Picture> whole = sprite.texture->Pixels();
  // Only the sprite's own region is copied; its pixel (0, 0) comes from `origin` in the texture.
  Picture region(sprite.size);
  for (int y = 0; y < region.height; ++y) {
    for (int x = 0; x < region.width; ++x)
      region.At(x, y) = whole->At(sprite.origin.x + x, sprite.origin.y + y);
  }
  return Texture(std::move(region));
}

}  // namespace kitbloom
