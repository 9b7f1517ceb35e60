// The category "Foods".
#include "bake/kit/kit.h"

namespace kitbloom {
namespace {

void Burger(SliceModel& model) {
  const Color crumb = Hex(0xFAD796), toasted = Hex(0xE58A32);
  model += Lathe(Curve({{1.3, 0}, {1.72, 0.14}, {1.85, 0.42}, {1.7, 0.62}})).Gradient(toasted, Hex(0xF6BE6A));
  model += Cylinder(1.88, 0.54, 0.26).Lumpy(0.04, 0.5).Gradient(kCocoa, Hex(0x84492A)).On(0, 0.58, 0);

  const auto melt = [](Vec3 p) {
    const float overhang = Ramp(1.7, 2.8, Radial(p));
    return Vec3(p.x * (1 - 0.14 * overhang), p.y - 0.55 * overhang, p.z * (1 - 0.14 * overhang));
  };
  model += Slab(Rectangle(3.55, 3.55, 0.2), 0.1, 0.05).Deform(melt).Paint(kSun).Turn(30).At(0, 1.2, 0);
  model += Cylinder(1, 0.26, 0.09).Paint(kRed).Pitch(-3).At(0, 1.38, -0.9).Ring(4).Turn(-15);

  const auto ruffle = [](Vec3 p) {
    return p + kUp * (Ramp(1.3, 2.1, Radial(p)) * (0.09 * Sin(7 * Bearing(p)) - 0.02));
  };
  model += Slab(Scallop(14, 2.12, 0.14), 0.13, 0.05)
               .Deform(ruffle)
               .Paint([](Vec3 p) { return Mix(kLime, Hex(0x5CC43C), Ramp(1.2, 2, Radial(p))); })
               .At(0, 1.63, 0);

  const Shape bun =
      Lathe(Curve({{1.6, 1.68}, {1.87, 1.9}, {1.75, 2.45}, {1.1, 3}, {0, 3.2}})).Paint([=](Vec3 p) {
        return Mix(crumb, toasted, Ramp(1.5, 2.6, p.y));
      });
  const Shape sesame = Ellipsoid(0.13, 0.045, 0.07).Paint(kCream);
  model += bun + Scatter(sesame, bun, 34, [](Vec3 p) { return p.y > 2.45; });
  model.section = Hex(0xDFAE6B);
}

const Recipe kBurger({"Foods", 1, "burger", "Burger", "ハンバーガー"}, Burger);

}  // namespace
}  // namespace kitbloom
