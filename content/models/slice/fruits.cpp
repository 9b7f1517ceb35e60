// The category "Fruits".
#include "bake/kit/kit.h"

namespace kitbloom {
namespace {

void Apple(SliceModel& model) {
  const Outline profile = Curve({{0, -1.35},
                                 {0.4, -1.48},
                                 {0.95, -1.55},
                                 {1.65, -0.98},
                                 {2, 0.2},
                                 {1.72, 1.2},
                                 {1, 1.62},
                                 {0.4, 1.45},
                                 {0, 1.12}});
  const auto lobes = [](Vec3 p) {
    return p + kUp * (0.03 * Cos(5 * Bearing(p)) * Ramp(0.2, 1, Radial(p)) * Ramp(0, -1.6, p.y));
  };
  model += Lathe(profile)
               .Deform(lobes)
               .Gradient(Hex(0xD81F30), Hex(0xF5402E))
               .Tint(Hex(0xFF8A3A),
                     [](Vec3 p) {
                       const float streak = Noise(Around(Bearing(p), 5, p.y * 0.5));
                       return Ramp(2.3, 0.3, glm::distance(p, Vec3(-0.9, 1.3, -0.9))) * (0.4 + 0.2 * streak);
                     })
               .Tint(kLime, [](Vec3 p) { return Ramp(0.6, 0.1, Radial(p)) * 0.7; });
  model += Tube({{0, 1.05, 0}, {-0.04, 1.75, 0}, {-0.24, 2.3, 0}}, {0.09, 0.1, 0.15}).Paint(kBark);

  const Shape blade = Leaf(1.65, 0.9, -35, 0.14).Gradient(kLeaf, kGrass);
  const Shape rib = Tube({{0, -0.1, 0},
                          HitFront(blade, 0, 0.4).position,
                          HitFront(blade, 0, 0.85).position,
                          HitFront(blade, 0, 1.3).position},
                         {0.05, 0.015})
                        .Paint(kLime);
  model += (blade + rib).Pitch(15).Roll(-62).At(0.02, 1.75, -0.05);
  model.section = Hex(0xF8DF8E);
  model.minPieces = model.maxPieces = 6;
}

void Watermelon(SliceModel& model) {
  const auto depth = [](Vec3 p) { return glm::length(Vec2(p)); };
  const auto halfMoon = [](float radius, float top, float thickness) {
    const Outline outline =
        Rounded(Outline{{radius, top}, {-radius, top}} + Arc({0, 0}, radius, 183, 357), 0.12);
    return Extrude(outline, thickness, 0.1);
  };
  const auto swell = [](Vec3 p) { return Vec3(p.x, p.y, p.z * (0.62 - 0.3 * p.y)); };
  const Shape flesh = halfMoon(1.92, 0.1, 1.06).Deform(swell).Paint([&](Vec3 p) {
    return Mix(Hex(0xF7334A), Hex(0xFF7C78), Ramp(1.2, 2, depth(p)));
  });
  const Shape pith = halfMoon(2.14, 0.04, 0.98).Deform(swell).Paint(Hex(0xEAF7C4));
  const Shape rind =
      halfMoon(2.36, 0, 0.9)
          .Deform(swell)
          .Paint(kLeaf)
          .PaintWhere(
              Hex(0x1E7A41),
              [&](Vec3 p) { return depth(p) > 2.28 && Sin(p.z * 800 + 70 * Sin(p.x * 260)) < 0.1; }, 0.1);
  model += flesh + pith + rind;

  const Shape seed =
      Lathe(Curve({{0, -0.12}, {0.09, -0.03}, {0.06, 0.09}, {0, 0.19}})).Scale(1, 1, 0.6).Paint(kInk);
  const auto seeds = [&](int count, float radius, float step) {
    return Repeat(count, [&](int i) {
      const float angle = (i - (count - 1) / 2.f) * step;
      return seed.Roll(angle).At(HitFront(flesh, radius * Sin(angle), -radius * Cos(angle)).position);
    });
  };
  model += (seeds(6, 1.35, 27) + seeds(3, 0.72, 46)).MirrorZ();
  model.shape = model.shape.Pitch(12);
  model.section = Hex(0xFF6672);
  model.yaw = 22;

  // Wedges that fan out from the middle of the edge.
  for (const float angle : {-54, -18, 18, 54})
    model.Cut({Sin(angle), -Cos(angle), 0}, {Cos(angle), Sin(angle), 0});
}

const Recipe kApple({"Fruits", 1, "apple", "Apple", "りんご"}, Apple);
const Recipe kWatermelon({"Fruits", 5, "watermelon", "Watermelon", "すいか", {.gold = 150}}, Watermelon);

}  // namespace
}  // namespace kitbloom
