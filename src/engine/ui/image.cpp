#include "engine/ui/image.h"

#include <algorithm>
#include <array>

#include "engine/draw/painter.h"

namespace kitbloom {
namespace {

Rect FitInside(const Rect& area, Vec2 shape) {
  const Vec2 scales = area.Extent() / shape;
  const Vec2 half = shape * (std::min(scales.x, scales.y) / 2);
  return {area.Center() - half, area.Center() + half};
}

void DrawWhole(Painter& painter, const Image& image, Rect area, const Mat4& toScene, Color32 color) {
  Rect uv = image.sprite ? image.sprite.Uv() : Rect{};
  if (image.fillAmount < 1) {
    area.max.x = glm::mix(area.min.x, area.max.x, image.fillAmount);
    uv.max.x = glm::mix(uv.min.x, uv.max.x, image.fillAmount);
  }
  painter.AddQuads(image.sprite.texture, MakeQuad(toScene, area, uv, color),
                   image.material.shader == Shader::Grey);
}

void DrawSliced(Painter& painter, const Image& image, Rect area, const Mat4& toScene, Color32 color) {
  const Vec2 pixels = image.sprite.size;
  Vec2 corner = pixels * (image.cornerRadius / std::min(pixels.x, pixels.y));
  const Vec2 room = area.Extent() / (2.f * corner);
  corner *= std::min({room.x, room.y, 1.f});
  if (image.fillAmount < 1) area.max.x = area.min.x + std::max(area.Width() * image.fillAmount, 2 * corner.x);

  // Neighbouring slices share their corners to the last bit, or a seam could show between them.
  const Rect uv = image.sprite.Uv();
  const Vec2 stops[] = {area.min, area.min + corner, area.max - corner, area.max};
  const Vec2 uvStops[] = {uv.min, uv.Center(), uv.Center(), uv.max};
  UiVertex grid[4][4];
  for (int y = 0; y < 4; ++y) {
    const Vec3 row = Vec3(toScene[3]) + Vec3(toScene[1]) * stops[y].y;
    for (int x = 0; x < 4; ++x) {
      grid[y][x] = {row + Vec3(toScene[0]) * stops[x].x, {uvStops[x].x, uvStops[y].y}, color};
    }
  }

  std::array<UiVertex, 36> vertices;
  std::size_t count = 0;
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      if (stops[x].x == stops[x + 1].x || stops[y].y == stops[y + 1].y) continue;
      vertices[count++] = grid[y][x];
      vertices[count++] = grid[y][x + 1];
      vertices[count++] = grid[y + 1][x + 1];
      vertices[count++] = grid[y + 1][x];
    }
  }
  painter.AddQuads(image.sprite.texture, std::span(vertices).first(count),
                   image.material.shader == Shader::Grey);
}

}  // namespace

void Image::OnDraw(Painter& painter) {
  if (color.a <= 0 || !(fillAmount > 0)) return;
  Rect area = GetRect().LocalRect();
  const Mat4& toScene = GetNode().LocalToScene();
  if (area.Width() <= 0 || area.Height() <= 0 || !painter.Sees(area.Transformed(toScene))) return;

  if (sprite && keepAspect) area = FitInside(area, sprite.size);
  const auto draw = sprite && cornerRadius > 0 ? DrawSliced : DrawWhole;
  draw(painter, *this, area, toScene, (color * material.color).Packed());
}

}  // namespace kitbloom
