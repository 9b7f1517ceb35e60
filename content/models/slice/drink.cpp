// The category "Drink". Every vessel is solid up to its brim, so that its pieces are chunks and not shards.
#include "garnish.h"

namespace kitbloom {
namespace {

/// A white straw with slanting bands.
Shape Straw(const Path& path, float radius, Color band) {
  return Sweep(Circle(radius), path).Paint(kSnow).Stripes(band, {0.14, 0.3, 0});
}

/// A flat disc to set on a surface as a crisp spot of colour.
Shape Dot(float radius, Color color) {
  // The rim reaches 0.06 below the surface, so no gap opens under the edge where the surface
  // curves away. Only 0.04 stands out in the middle.
  return Lathe({{radius, -0.06}, {radius, 0}, {0.6f * radius, 0.03}, {0, 0.04}}).Paint(color);
}

/// A round blossom, lying on y = 0.
Shape Blossom(float radius, Color petals) {
  return Ellipsoid(0.36f * radius, 0.07, 0.48f * radius).Paint(petals).At(0, 0, -0.55f * radius).Ring(5) +
         Dome(0.26f * radius, 0.13).Paint(kSun);
}

void Coffee(SliceModel& model) {
  const Detail coarse(0.9);
  model += Dish(2.15, kSun);
  const Outline outside = Curve({{0.85, 0.15}, {1.4, 0.65}, {1.68, 1.5}, {1.72, 2.35}});
  // The profile climbs the outside, crosses the rim at 2.35 and turns down inside to y = 2. The
  // coffee's edge, at radius 1.55, runs into this wall and closes the cup.
  const Shape cup = Lathe(Outline{{0.9, -0.02}} + outside + Outline{{1.52, 2.35}, {1.5, 2}}, 0.09)
                        .Paint(kCoral)
                        .PaintAbove(kCream, 2.16);
  // Ten dots are 36 degrees apart, so the turn of 18 sets the upper row over the gaps of the lower
  // one.
  model += cup + Dot(0.2, kCream).At(HitFront(cup, 0, 1.65)).Ring(10).Turn(18) +
           Dot(0.17, kCream).At(HitFront(cup, 0, 1)).Ring(10);
  model += Tube({{1.6, 1.85, 0}, {2.2, 1.95, 0}, {2.48, 1.45, 0}, {2.1, 0.9, 0}, {1.42, 0.75, 0}}, 0.19)
               .Paint(kCream);

  // A heart poured in milk.
  model += Lathe({{1.55, 1.9}, {1.55, 2.2}, {1.1, 2.22}, {0, 2.23}}).Paint([](Vec3 p) {
    return Mix(Hex(0xB8733A), kCocoa, Ramp(0.9, 1.5, Radial(p)));
  });
  // The three hearts have their tops at 2.28, 2.295 and 2.31. Each smaller one lies 0.015 above
  // the last, which keeps faces from coinciding, and all stay below the cup's rim at 2.35.
  model += Slab(Heart(1.75), 0.1, 0.04).Paint(kCream).At(0, 2.23, 0);
  model += Slab(Heart(1.1), 0.1, 0).Paint(Hex(0xC98A4B)).At(0, 2.245, 0.03);
  model += Slab(Heart(0.66), 0.1, 0).Paint(kCream).At(0, 2.26, 0.05);

  const Shape sugar = Box(0.46, 0.46, 0.46, 0.07).Paint(kSnow);
  // Half a cube is 0.23, so a centre at y = 0.27 puts the underside at 0.04, on the dish.
  model += sugar.Turn(25).At(Around(38, 1.65, 0.27)) + sugar.Turn(-10).At(Around(17, 1.68, 0.27));
  model.section = Hex(0xA86A3C);
}

void Teapot(SliceModel& model) {
  const Color china = Hex(0x4FA8F2);
  const Detail coarse(0.85);
  const Shape belly = Lathe(Curve({{1, 0.1}, {1.55, 0.6}, {1.72, 1.35}, {1.45, 2.15}, {0.9, 2.55}}))
                          .Gradient(kBlue, Lighter(china, 0.15));
  model += belly + Cylinder(1.1, 0.24, 0.1).Paint(kSun).At(0, 0.06, 0);
  model += Torus(0.98, 0.1).Paint(kSun).At(0, 2.54, 0);
  model += Dome(0.95, 0.48).Paint(kSnow).At(0, 2.55, 0) + Ball(0.27).Paint(kSun).At(0, 3.22, 0);

  const Path spout{{-1.3, 0.95, 0}, {-1.88, 1.25, 0}, {-2.22, 1.92, 0}, {-2.55, 2.4, 0}};
  // The spout's last stretch is (-0.33, 0.48). Leaning it out by 0.15 gives (-0.48, 0.48), so the
  // mouth faces out and up at 45 degrees.
  const Vec3 pour = spout[3] - spout[2] + Vec3(-0.15, 0, 0);
  // The circle has radius 1, so the listed factors are the spout's real radii: 0.55 where it
  // leaves the belly, 0.23 at the lip. The ring of radius 0.21 then hides the open edge.
  model += Sweep(Circle(1), spout, {0.55, 0.35, 0.23}).Paint(china);
  model += (Torus(0.21, 0.07).Paint(kSun) + Dot(0.18, kCocoa)).Toward(pour).At(spout[3]);
  model +=
      Tube({{1.25, 2, 0}, {2.1, 2.25, 0}, {2.52, 1.65, 0}, {2.2, 0.95, 0}, {1.35, 0.7, 0}}, 0.19).Paint(kSun);

  Shape posy = Blossom(0.56, kSnow).At(HitFront(belly, 0, 1.45));
  // Mirrored in x on its own, apart from the middle blossom, which lies at x = 0 and would be
  // doubled. The whole posy is copied to the back only when it is complete.
  posy += Blossom(0.32, kPink).At(HitFront(belly, 0.95, 1.35)).MirrorX();
  posy += Dot(0.09, kSnow).At(HitFront(belly, 0.6, 2)).MirrorX() +
          Dot(0.09, kSnow).At(HitFront(belly, 0.55, 0.8)).MirrorX();
  model += posy.MirrorZ();
  model.section = Hex(0xDB8A3E);
  model.yaw = -12;
}

void Milkshake(SliceModel& model) {
  const Detail coarse(0.7);
  model += Lathe(Curve({{1.1, 0}, {1.05, 0.16}, {0.55, 0.34}, {0.7, 0.6}}), 0.06).Paint(kGlass);
  model += Fluted(12, 0.08, 2.2, {0.68, 1.08, 1.3}).Gradient(Hex(0xFF5C9A), Hex(0xFFB0CB)).At(0, 0.52, 0);
  model += Torus(0.64, 0.12).Paint(kGlass).At(0, 0.54, 0) +
           Cylinder(1.42, 0.26, 0.12).Paint(kGlass).At(0, 2.75, 0);
  const Shape cream = Swirl(1.28, 1.15).Paint(kWhippedCream).At(0, 2.85, 0);
  // Near the cream's foot, at y = 3.15, a sprinkle needs a radius above 1; at y = 4 a radius above
  // 0.32 will do.
  model += cream + Sprinkles(cream, 22, [](Vec3 p) { return Radial(p) + 0.8 * (p.y - 3.15) > 1; });
  model += Cherry(0.33).At(0, cream.Top() - 0.15, 0);
  model += Straw({{0.5, 2.9, 0.2}, {1.15, 4.7, 0.3}}, 0.13, kRed);
  model += Rod({-0.5, 3, 0.1}, {-1.2, 4.2, 0.2}, 0.19).Paint(kSand).Stripes(kBark, {0.05, 0.3, 0}, 0.3);
  model.section = Hex(0xFF9CBE);
}

/// A cow's face in low relief, facing the player.
Shape CowFace() {
  const auto pad = [](float width, float height, Color color) {
    return Ellipsoid(width, height, 0.1).Paint(color);
  };
  // The features are layered by small steps in z, where less is nearer the player. The face comes
  // forward to -0.1, the eyes to -0.13, the muzzle to -0.16 and the nostrils to -0.19. The ears
  // and horns sit slightly behind the face. Only the paired features are mirrored.
  return pad(0.56, 0.56, kSnow) + pad(0.5, 0.3, kPink).At(0, -0.28, -0.06) +
         (pad(0.24, 0.13, kInk).Roll(20).At(0.62, 0.28, 0.02) +
          pad(0.09, 0.19, kSun).Roll(-20).At(0.3, 0.58, 0.02) +
          pad(0.065, 0.085, kInk).At(0.22, 0.15, -0.03) + pad(0.05, 0.06, kCoral).At(0.17, -0.26, -0.09))
             .MirrorX();
}

void MilkCarton(SliceModel& model) {
  const Detail coarse(0.85);
  const Outline gable = Rounded(Symmetric({{1.15, 0}, {1.15, 2.9}, {0, 3.75}}), 0.08);
  model += Extrude(gable, 2.3, 0.08).Turn(90).Paint(kSnow).PaintAbove(kBlue, 2.8).PaintBelow(kGrass, 0.55);
  model += Box(2.3, 0.5, 0.16, 0.06).Paint(kBlue).At(0, 3.85, 0);
  // Slightly longer than the carton, 2.33 against 2.3, so the navy gable shows by 0.015 at each
  // end.
  model += Extrude(Gable(1.6, 0.58), 2.33, 0).Turn(90).Paint(kNavy).At(0, 2.93, 0);
  // The pitch matches the roof, which rises 0.85 over 1.15: atan(0.85 / 1.15) is about 36.5
  // degrees.
  model += Cylinder(0.36, 0.3, 0.07).Paint(kRed).Pitch(-36.5).At(0, 3.42, -0.64);

  // A cow on the front and the back, and her patches on the sides.
  model += (Cylinder(0.95, 0.08, 0.03).Pitch(90).Paint(kSky) + CowFace().At(0, -0.03, -0.05))
               .At(0, 1.68, -1.15)
               .MirrorZ();
  const Shape patch =
      Extrude(Blob({{-0.45, -0.1}, {-0.1, -0.4}, {0.4, -0.3}, {0.3, 0.05}, {0.35, 0.4}, {-0.2, 0.33}}), 0.06,
              0)
          .Paint(kInk);
  const Shape hide = patch.Scale(1.15, 1.15, 1).At(-0.4, 2.1, 0) + patch.Roll(130).At(0.42, 1.2, 0) +
                     patch.Scale(0.55, 0.55, 1).Roll(60).At(0.6, 2.25, 0) +
                     patch.Scale(0.6, 0.6, 1).Roll(220).At(-0.55, 1, 0);
  // The patches are laid out on the front wall and then turned as one onto a side wall.
  model += hide.At(0, 0, -1.15).Turn(90).MirrorX();
  // One row of three is copied onto all four walls. This works because the carton is square in
  // plan, with each wall 1.15 from the middle.
  model += Slab(Scallop(5, 0.17, 0.07), 0.06, 0)
               .Paint(kLemon)
               .Pitch(90)
               .At(0, 0.29, -1.15)
               .Row(3, {0.7, 0, 0})
               .Ring(4);
  model.section = Hex(0xA8D8F7);
  model.yaw = 30;

  // Three storeys of four pieces, under a roof of three.
  model.Cut({0, 2.65, 0}, {0.12, 1, 0});
  // The points at y = 3.2 lie in the roof, which the cut above has just parted from the rest, so
  // these two cuts leave the storeys whole.
  model.Cut({-0.4, 3.2, 0}, {1, 0.15, 0.2});
  model.Cut({0.4, 3.2, 0}, {1, -0.15, -0.2});
  model.Cut({0, 1.8, 0}, {-0.15, 1, 0.1});
  model.Cut({0, 0.9, 0}, {0.12, 1, -0.1});
  // The heights 0.45, 1.35 and 2.2 each fall inside one storey, between the cuts near 0.9, 1.8 and
  // 2.65. The storeys must be parted before this. In all that gives 3 * 4 + 3 = 15 pieces.
  CutInQuarters(model, 0.45, 15);
  CutInQuarters(model, 1.35, -20);
  CutInQuarters(model, 2.2, 40);
}

void BubbleTea(SliceModel& model) {
  const Shape cup =
      Lathe({{1.05, 0}, {1.15, 0.8}, {1.25, 1.6}, {1.35, 2.4}, {1.43, 3.05}}, 0.18).Paint([](Vec3 p) {
        return Mix(Hex(0xD08A48), Hex(0xFBD9A8), Ramp(0, 2.6, p.y));
      });
  model += cup + SmileOn(cup, 2, 1.05);
  model += Cylinder(1.56, 0.26, 0.11).Paint(kViolet).At(0, 3.05, 0) +
           Dome(1.35, 0.7).Gradient(Hex(0xC9B8FF), Hex(0xE6DEFF)).At(0, 3.1, 0);
  // The profile climbs the outside, crosses the lip and goes 0.3 down inside, so the straw's mouth
  // looks hollow.
  const Shape straw = Lathe({{0.24, 0}, {0.24, 1.5}, {0.17, 1.5}, {0.17, 1.2}}).Paint(kTeal);
  model += (straw + Torus(0.28, 0.08).Paint(kViolet).At(0, 0.4, 0)).Roll(-12).At(0.05, 3.4, 0);

  // Tapioca pearls, crowded at the bottom and thinning out above.
  const Shape pearl = Dome(0.21, 0.11).Paint(Hex(0x4A2618)).At(0, -0.025, 0);
  // Fourteen pearls are 25.7 degrees apart; turning the second ring by 13, about half of that,
  // sets its pearls over the gaps of the first.
  model += pearl.At(HitFront(cup, 0, 0.32)).Ring(14) + pearl.At(HitFront(cup, 0, 0.72)).Ring(14).Turn(13);
  model += Repeat(8, [&](int i) {
    // Bearings shift by at most 8 degrees from steps of 45, so neighbours stay at least 29 apart.
    // Height uses the inputs 0 to 7 and bearing 9 to 16, so the two do not vary in step.
    return pearl.At(HitFront(cup, 0, Vary(i, 1.1, 1.3))).Turn(45 * i + Vary(i + 9, -8, 8));
  });
  model.section = Hex(0xE2AC70);
}

/// A paper parasol with its stick's foot at the origin.
Shape Parasol() {
  const Outline canopy{{1.05, 1.45}, {1.05, 1.52}, {0, 1.98}};
  const Shape panels = Wedge(canopy, 36).Paint(kCoral) + Wedge(canopy, 36).Paint(kLemon).Turn(36);
  // Two wedges of 36 degrees make 72, and five such pairs close the circle.
  return panels.Ring(5) + Capsule(0.06, 2.2).Paint(kSand).At(0, 1.05, 0);
}

void Coconut(SliceModel& model) {
  const Detail coarse(0.88);
  // The arc runs from the bottom pole up to 35 degrees, so the husk is a sphere about the origin,
  // open at y = 1.75 * sin(35) = 1.0. The white flesh covers that edge.
  const Shape husk = Lathe(Arc({0, 0}, 1.75, -90, 35), 0.05).Gradient(Hex(0x70401F), Hex(0xA8683A));
  const Shape fibre = Lathe({{0, -0.03}, {0.04, 0}, {0, 0.03}}).Scale(1, 1, 5.5);
  const std::vector<Spot> spots = Spots(husk, 70, [](Vec3 p) { return p.y < 0.8; });
  model += husk + Repeat(70, [&](int i) {
             const Vec3 at = spots[i].position;
             // The same height and radius, but at bearing 0. On a sphere about the origin the
             // direction of a point is also its normal. The fibre is set there and then turned to
             // its true bearing, so all fibres lie the same way relative to the husk's axis. There
             // must be a spot for each of the 70 fibres.
             const Spot front{Around(0, Radial(at), at.y), Normalized(Around(0, Radial(at), at.y))};
             return fibre.Paint(i % 2 ? kWood : kCocoa).At(front).Turn(Bearing(at));
           });
  model += Hoop(Shifted(Rectangle(0.32, 0.3, 0.1), {1.22, 1.03})).Paint(kSnow);
  model += Cylinder(1.12, 0.1, 0).Paint(Hex(0xFFE08A)).At(0, 1.02, 0);

  model +=
      Straw({{0.2, 0.9, 0}, {0.45, 1.7, 0}, {0.68, 2.3, 0}, {1.05, 2.52, 0}, {1.55, 2.55, 0}}, 0.13, kTeal);
  model += Parasol().Pitch(8).Roll(26).At(-0.35, 0.85, 0.35);
  // Rind, pith and segments are 0.16, 0.18 and 0.21 thick, so each inner layer stands out on both
  // faces of the slice.
  const Shape lime = Cylinder(0.62, 0.16, 0.04).Paint(kLeaf) + Cylinder(0.54, 0.18, 0).Paint(kCream) +
                     Slab({{0, 0.06}, {0.21, 0.44}, {0, 0.5}, {-0.21, 0.44}}, 0.21, 0).Paint(kLime).Ring(6);
  model += lime.Pitch(90).Turn(-12).At(1.3, 1.3, 0.1);
  const Shape flower =
      Blossom(0.68, Hex(0xFF4F8E)) +
      Leaf(1.1, 0.55, 25, 0.12).Gradient(kPine, kGrass).Pitch(-88).Turn(65).At(0, -0.1, 0).MirrorX();
  model += flower.Toward({-0.4, 0.65, -0.8}).At(-0.72, 1, -1.3);
  model.section = Hex(0xF5CF72);
}

const Recipe kCoffee({"Drink", 1, "coffee", "Coffee", "コーヒー"}, Coffee);
const Recipe kMilkCarton({"Drink", 2, "milk_carton", "Milk", "牛乳"}, MilkCarton);
const Recipe kTeapot({"Drink", 3, "teapot", "Teapot", "ティーポット", {.gold = 350}}, Teapot);
const Recipe kMilkshake({"Drink", 4, "milkshake", "Milkshake", "ミルクシェイク", {.videos = 3}}, Milkshake);
const Recipe kBubbleTea(
    {"Drink", 5, "bubble_tea", "Bubble Tea", "タピオカティー", {.gold = 350}, kOrdinary, kNew}, BubbleTea);
const Recipe kCoconut({"Drink", 6, "coconut_drink", "Coconut Drink", "ココナッツ", {.gems = 26}, kSpecial},
                      Coconut);

}  // namespace
}  // namespace kitbloom
