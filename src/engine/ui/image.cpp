/*
 * Turns a sprite or a plain colour into quads in scene space and hands them to the painter. The
 * setters go through Change, which asks for a redraw only when the value differs. OnDraw drops
 * what would not show, fits the area to the sprite's shape if asked, and then builds either one
 * quad or up to nine.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <array>

#include "engine/draw/painter.h"

namespace kitbloom {
namespace {

// The smaller scale wins, so the whole shape fits. A 50 by 50 shape in an area of 200 by 100 has
// scales 4 and 2, and comes out 100 by 100.
Rect FitInside(const Rect& area, Vec2 shape) {
  const Vec2 scales = area.Extent() / shape;
  const Vec2 half = shape * (std::min(scales.x, scales.y) / 2);
  return {area.Center() - half, area.Center() + half};
}

std::array<UiVertex, 4> WholeQuad(const Image& image, Rect area, const Mat4& toScene, Color32 color) {
  Rect uv = image.GetSprite() ? image.GetSprite().Uv() : Rect{};
  // Area and texture are cut by the same share, so the sprite is cropped and not squeezed.
  if (image.FillAmount() < 1) {
    area.max.x = glm::mix(area.min.x, area.max.x, image.FillAmount());
    uv.max.x = glm::mix(uv.min.x, uv.max.x, image.FillAmount());
  }
  return MakeQuad(toScene, area, uv, color);
}

/// Nine quads, less those of no size. They are valid until the next call.
std::span<const UiVertex> SlicedQuads(const Image& image, Rect area, const Mat4& toScene, Color32 color) {
  const Vec2 pixels = image.GetSprite().size;
  // The sprite's shorter side is matched to the radius: 64 by 32 pixels with radius 10 gives
  // corners of 20 by 10. If two don't fit side by side, both lengths shrink together; an area 30
  // wide makes them 15 by 7.5.
  Vec2 corner = pixels * (image.CornerRadius() / std::min(pixels.x, pixels.y));
  const Vec2 room = area.Extent() / (2.f * corner);
  corner *= std::min({room.x, room.y, 1.f});
  // The corners are sized before this, from the full width, so a low fill amount leaves two whole
  // corners rather than smaller ones.
  if (image.FillAmount() < 1)
    area.max.x = area.min.x + std::max(area.Width() * image.FillAmount(), 2 * corner.x);

  // Neighbouring slices share their corners to the last bit, or a seam could show between them.
  const Rect uv = image.GetSprite().Uv();
  const Vec2 stops[] = {area.min, area.min + corner, area.max - corner, area.max};
  // Both inner stops are the centre, so each corner slice shows a quarter of the sprite and the
  // slices between them stretch its middle line.
  const Vec2 uvStops[] = {uv.min, uv.Center(), uv.Center(), uv.max};
  Vec3 columns[4], rows[4];
  for (int i = 0; i < 4; ++i) {
    // The matrix product is split into a part for x and a part for y, with z at 0, and the
    // translation goes into the rows.
    columns[i] = Vec3(toScene[0]) * stops[i].x;
    rows[i] = Vec3(toScene[3]) + Vec3(toScene[1]) * stops[i].y;
  }
  // Each corner is shared by up to four slices, so it is worked out once.
  Vec3 corners[4][4];
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) corners[y][x] = rows[y] + columns[x];
  }

  static std::array<UiVertex, 36> vertices;
  UiVertex* next = vertices.data();
  const auto add = [&](int x, int y) { *next++ = {corners[y][x], {uvStops[x].x, uvStops[y].y}, color}; };
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      if (stops[x].x == stops[x + 1].x || stops[y].y == stops[y + 1].y) continue;
      add(x, y);
      add(x + 1, y);
      add(x + 1, y + 1);
      add(x, y + 1);
    }
  }
  return {vertices.data(), next};
}

}  // namespace

template <class T>
Image& Image::Change(T& field, T value) {
  if (field == value) return *this;
  field = std::move(value);
  Redraw();
  return *this;
}

Image& Image::SetSprite(Sprite sprite) {
  return Change(sprite_, std::move(sprite));
}

Image& Image::SetColor(Color color) {
  return Change(color_, color);
}

Image& Image::SetCornerRadius(float radius) {
  return Change(cornerRadius_, radius);
}

Image& Image::SetFillAmount(float amount) {
  return Change(fillAmount_, amount);
}

Image& Image::SetKeepsAspect(bool keeps) {
  return Change(keepAspect_, keeps);
}

Image& Image::SetMaterial(const Material& material) {
  return Change(material_, material);
}

void Image::OnDraw(Painter& painter) {
  // Written as a negation so that a fill amount that is not a number is dropped too.
  if (color_.a <= 0 || !(fillAmount_ > 0)) return;
  Rect area = GetRect().LocalRect();
  const Mat4& toScene = GetNode().LocalToScene();
  // Taken before the aspect fit, so the painter gets the bounds of the whole rectangle even if the
  // sprite covers less.
  const Rect sceneArea = area.Transformed(toScene);
  if (area.Width() <= 0 || area.Height() <= 0 || !painter.Sees(sceneArea)) return;

  if (sprite_ && keepAspect_) area = FitInside(area, sprite_.size);
  const Color32 tint = (color_ * material_.color).Packed();
  const bool grey = material_.shader == Shader::Grey;
  // Slicing divides by the sprite's size, so plain colour takes the other branch whatever its
  // radius.
  if (sprite_ && cornerRadius_ > 0) {
    painter.AddQuadsWithin(sceneArea, sprite_.texture, SlicedQuads(*this, area, toScene, tint), grey);
  } else {
    painter.AddQuadsWithin(sceneArea, sprite_.texture, WholeQuad(*this, area, toScene, tint), grey);
  }
}

}  // namespace kitbloom
