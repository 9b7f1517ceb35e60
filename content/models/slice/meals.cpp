// The category "Meals".
#include "garnish.h"

namespace kitbloom {
namespace {

constexpr Color kRice = Hex(0xFFFCF4), kNori = Hex(0x2C5238), kSalmon = Hex(0xFF7A45), kPasta = Hex(0xFFD564);

void Pancakes(SliceModel& model) {
  constexpr float kThickness = 0.56;
  const Detail coarse(0.72);
  model += Dish(2.35, kTeal);
  const float edge = kThickness / 2;
  const Shape pancake =
      Lathe(Curve({{1.3, -edge}, {1.68, -0.2}, {1.8, 0}, {1.68, 0.2}, {1.3, edge}})).Paint([](Vec3 p) {
        // Painted by distance from the pancake's own middle, pale within 0.03 and brown from 0.24,
        // so the rim shows a light band. This has to come before stacking, which changes y.
        return Mix(Hex(0xFFE3A0), Hex(0xDE8C36), Ramp(0.03, 0.24, std::abs(p.y)));
      });
  // Pancakes are 0.56 thick but rise by 0.53, so each sinks 0.03 into the one below. The top ends
  // at 0.28 + 3 * 0.53 + 0.28 = 2.15, the height that the syrup and the toppings are set for.
  model += Repeat(4, [&](int i) { return pancake.At(Around(140 * i, 0.06, edge + 0.53 * i)); });

  // Syrup pools on top and runs down over the edges.
  const Color syrup = Hex(0xB4541A);
  const Outline pool = Scallop(7, 1.42, 0.25);
  model += Slab(pool, 0.16, 0.07).Paint(syrup).At(0, 2.15, 0);
  // The first pair spells out its type, from which the braces after it take theirs. The bearings
  // are odd multiples of 180 / 7, rounded, so the runs keep step with the seven lobes of the pool.
  for (const auto& [bearing, fall] : {std::pair{-26, 1.15f}, {26, 0.68f}, {129, 1.1f}, {231, 0.68f}}) {
    // Leaves the pool, bends over the rim and ends at 2 - `fall`, so a fall of 1.15 stops at 0.85.
    // A fall under 0.16 would end above the bend at 1.84.
    const Path run{{0, 2.1, -1.15}, {0, 2.1, -1.56}, {0, 1.84, -1.83}, {0, 2 - fall, -1.8}};
    model += Tube(run, {0.13, 0.13, 0.12, 0.14}).Scale(1.9, 1, 1).Paint(syrup).Turn(bearing);
  }
  model += Box(0.95, 0.42, 0.95, 0.12).Paint(kLemon).Turn(35).On(-0.15, 2.18, -0.2);
  model += HulledStrawberry(0.95).Roll(-12).At(0.7, 2.17, 0.55);
  model += Blueberry(0.24).At(-0.75, 2.18, 0.6) + Blueberry(0.22).At(0.85, 2.18, -0.4);
  model.section = Hex(0xF9D585);
}

/// Its cut side is up, at y = 0.
Shape HalfEgg() {
  const Detail fine(1.3);
  // Upside down, the dome has its flat face at y = 0. The yolk is sunk by 0.01 so that its base
  // does not share that plane.
  return Dome(0.45, 0.4).Roll(180).Scale(1, 1, 1.3).Paint(kRice) +
         Dome(0.27, 0.08).Paint(Hex(0xFFA51F)).At(0, -0.01, 0);
}

/// A slice of fish cake, lying flat, with its pink whirl.
Shape FishCake() {
  return Slab(Rounded(Star(9, 0.54, 0.42), 0.02), 0.16, 0).Paint(kRice) +
         Tube(Helix(0.03, 0.3, 0, 1.6), 0.05).Paint(Hex(0xFF5C9A)).At(0, 0.07, 0);
}

/// A chopstick whose thick end is painted.
Shape Chopstick(Vec3 tip, Vec3 end) {
  // Paints the last quarter: the plane lies three quarters of the way along, and `end - tip`
  // points to the side that is covered.
  return Tube({tip, end}, {0.06, 0.11}).Paint(kSand).PaintBeyond(kInk, glm::mix(tip, end, 0.75f), end - tip);
}

void Ramen(SliceModel& model) {
  const Detail coarse(0.72);
  const Outline outside = Curve({{0.95, 0.25}, {1.65, 0.8}, {2.05, 1.55}, {2.15, 2.1}});
  const Shape bowl = Lathe(Outline{{1, 0}} + outside + Outline{{1.97, 2.1}, {1.9, 1.7}}, 0.08)
                         .Paint(kRed)
                         .PaintAbove(kCream, 1.98);
  model += bowl + Box(0.26, 0.06, 0.26, 0).Paint(kSun).Turn(45).At(HitFront(bowl, 0, 1.5)).Ring(18);
  // The broth is wider than the inner wall and narrower than the outer, so its edge is hidden in
  // the bowl. Its surface is at 1.88.
  model += Cylinder(1.96, 0.2, 0).Paint(Hex(0xC97A2A)).At(0, 1.78, 0);

  // Noodles hang from the chopsticks and wriggle away through the broth.
  model += Repeat(5, [](int i) {
    // Strands are 0.2 apart where they hang; `fan` is added only to the last three points and
    // widens that to 0.3.
    const float x = -0.42 + 0.2 * i, fan = 0.1 * (i - 2);
    // The path begins and ends below the broth's surface, which hides the cut ends, and its turn
    // at 3.42 passes over the chopsticks.
    const Path strand{{x, 1.8, 0.75},
                      {x, 2.9, 0.62},
                      {x, 3.42, 0.4},
                      {x, 2.9, 0.16},
                      {x, 2.1, 0},
                      {x + 0.14f, 1.92, -0.4},
                      {x - 0.1f + fan, 1.92, -0.85},
                      {x + 0.1f + fan, 1.92, -1.3},
                      {x + fan, 1.78, -1.7}};
    return Tube(strand, 0.1).Paint(i % 2 ? kPasta : Lighter(kPasta));
  });
  model += Chopstick({-1.1, 3.15, 0.4}, {2.1, 3.45, 0.4}) + Chopstick({-1.1, 2.95, 0.38}, {2.15, 3, 0.45});

  model += HalfEgg().Pitch(-18).Turn(20).At(-1.12, 2.1, -0.75) +
           HalfEgg().Pitch(-18).Turn(-15).At(-1.3, 2.12, 0.42);
  const Shape pork = Cylinder(0.55, 0.16, 0.05).Paint(kBrick) + Cylinder(0.45, 0.19, 0).Paint(Hex(0xF7BFA5));
  model += pork.Pitch(-32).At(1.15, 2.12, 0.6) + pork.Pitch(-28).At(1.28, 2.08, 0.1);
  model += FishCake().Pitch(-25).At(1.1, 2.1, -0.85);
  model += Box(0.95, 1.3, 0.1, 0.03).Paint(kNori).Pitch(14).Turn(-35).At(-0.95, 2.3, 1.35);
  const Shape onion = Torus(0.11, 0.05).Paint(kLeaf);
  for (const Vec2 at : Outline{{-0.2, -0.7}, {0.25, -1.05}, {-0.4, -1.25}, {0.3, 1.4}})
    model += onion.Pitch(-20).At(at.x, 2.03, at.y);
  model.section = Hex(0xF0B654);
}

/// A finger of rice under a slice of something, which is centred on the origin and droops over its ends.
Shape Nigiri(const Shape& topping) {
  // The drop grows with the square of the distance from the middle: 0.06 at z = 0.5 and 0.24 at z
  // = 1.
  const auto droop = [](Vec3 p) { return p - kUp * (0.24 * p.z * p.z); };
  return Box(0.95, 0.78, 1.55, 0.32).Paint(kRice).On(0, 0, 0) + topping.Deform(droop).At(0, 0.88, 0);
}

Shape Maki(Color filling) {
  constexpr float kHeight = 1.3;
  const Shape grain = Ellipsoid(0.13, 0.07, 0.08).Paint(kRice).Turn(30).At(0, kHeight + 0.04f, -0.42);
  const Detail fine(1.3);
  // Each layer tops the one round it, at 1.3, 1.35 and 1.44, so rice and filling both show.
  return Cylinder(0.64, kHeight, 0.06).Paint(kNori).On(0, 0, 0) +
         Cylinder(0.56, 0.14, 0).Paint(kRice).At(0, kHeight - 0.02f, 0) + grain.Ring(8) +
         Cylinder(0.26, 0.22, 0.06).Paint(filling).At(0, kHeight + 0.03f, 0);
}

void Sushi(SliceModel& model) {
  const Detail coarse(0.75);
  model += Box(4.2, 0.5, 3.5, 0.1).Paint(Hex(0xE8B06A)).At(0, -0.24, 0);
  model += Box(0.5, 0.6, 3.3, 0.08).Paint(kWood).At(1.3, -0.7, 0).MirrorX();

  // One body serves all three slices. It is built along x and turned to lie along z, since Nigiri
  // bends its topping by z. The sizes of 0 at both ends close it to a point.
  const Shape fish = Body({{-0.98, 0, 0, 0},
                           {-0.9, 0, 0.13, 0.42},
                           {-0.4, 0, 0.19, 0.56},
                           {0.4, 0, 0.19, 0.56},
                           {0.9, 0, 0.13, 0.42},
                           {0.98, 0, 0, 0}},
                          0.4)
                         .Turn(90);
  model += Nigiri(fish.Paint(kSalmon).Stripes(Hex(0xFFDCC0), {0.16, 0, 0.3}, 0.2)).At(-1.32, 0, -0.68);
  model += Nigiri(fish.Gradient(Hex(0xCF1F3E), Hex(0xF2445A))).At(0, 0, -0.68);
  // The band is sized to go round rice and egg together: the egg's top is at 0.88 + 1.2 * 0.19 =
  // 1.11, under the band's 1.18.
  model += (Nigiri(fish.Scale(0.95, 1.2, 0.95).Paint(Hex(0xFFD640))) +
            Extrude(Rectangle(1.2, 1.18, 0.24), 0.42, 0.03).Paint(kNori).On(0, 0, 0))
               .At(1.32, 0, -0.68);

  model += Maki(kGrass).At(-1.32, 0, 1) + Maki(kSalmon).At(0, 0, 1);
  // A boat of roe.
  model += Cylinder(0.64, 1.2, 0.06).Paint(kNori).On(1.32, 0, 1);
  const Shape roe = Ball(0.19).Gradient(Hex(0xF0401A), kOrange);
  // Ring turns about the y axis, so the heap of seven and three is made at the origin and then
  // moved as one; moving the balls first would spread them round the board.
  model += (roe.At(0, 0, -0.38).Ring(7) + roe.At(0, 0.22, -0.18).Ring(3)).At(1.32, 1.26, 1);
  model.section = Hex(0xEDBE78);
  model.yaw = 22;
}

/// Its meaty end is at the origin and its bone points up.
Shape Drumstick() {
  return Lathe(Curve({{0, -0.75}, {0.55, -0.5}, {0.7, 0.05}, {0.42, 0.8}, {0.2, 1.3}}))
             .Gradient(Hex(0xEE9838), Hex(0xC25E1C)) +
         (Cylinder(0.13, 0.6, 0).At(0, 1.5, 0) + Ball(0.19).At(0.13, 1.85, 0).MirrorX()).Paint(kCream);
}

void RoastChicken(SliceModel& model) {
  const Detail coarse(0.75);
  model += Dish(2.1, kBlue).Scale(1.15, 1, 1);
  const Shape bird = Body({{-1.7, 0.95, 0, 0},
                           {-1.5, 1, 0.6, 0.62},
                           {-0.5, 1.15, 1.15, 1.15},
                           {0.7, 0.98, 0.95, 0.98},
                           {1.4, 0.8, 0.45, 0.5},
                           {1.55, 0.8, 0, 0}})
                         .Gradient(Hex(0xFFC25E), Hex(0xE0822A));
  const Shape herb = Box(0.13, 0.04, 0.07, 0).Paint(kPine);
  model += bird + Scatter(herb, bird, 26, [](Vec3 p) { return p.y > 1.65; });
  model += Drumstick().Roll(-48).Turn(-6).At(0.5, 1, -1.05).MirrorZ();
  const Path wing{{-0.75, 1.05, -1}, {-1.2, 0.7, -1.1}, {-0.85, 0.48, -1.28}, {-0.4, 0.45, -1.3}};
  model += Tube(wing, {0.36, 0.3, 0.14}).Gradient(Hex(0xCC6A20), Hex(0xF09C3C)).MirrorZ();

  // A bed of salad.
  const Shape lettuce = Slab(Scallop(6, 0.58, 0.12), 0.12, 0).Paint(kGrass).Pitch(14);
  // The ring is stretched after it is made, so it becomes an oval, 1.35 out across the dish and
  // 1.59 along it, to suit the widened dish.
  model += lettuce.At(0, 0.2, -1.35).Ring(9).Scale(1.18, 1, 1);
  const Shape tomato =
      Ball(0.29).Paint(kRed) + Slab(Star(5, 0.16, 0.06), 0.06, 0).Paint(kPine).At(0, 0.28, 0);
  model += (tomato.At(-1.65, 0.52, -0.8) + tomato.At(1.7, 0.52, -0.7)).MirrorZ();
  model.section = Hex(0xEFBB78);
  model.yaw = 25;
}

/// Its prongs point down from the origin.
Shape Fork() {
  const Outline handle = Rounded(Symmetric({{0.36, -0.1}, {0.36, 0.25}, {0.1, 0.5}, {0.2, 1.7}}), 0.12);
  // The three prongs sit 0.29 apart about the middle, reaching 0.355 to each side, just within the
  // handle's 0.36.
  return (Extrude(handle, 0.13, 0.04) + Box(0.13, 0.9, 0.11, 0).At(0, -0.45, 0).Row(3, {0.29, 0, 0}))
      .Paint(kSteel);
}

void Spaghetti(SliceModel& model) {
  const Detail coarse(0.7);
  model += Dish(2.25, kLeaf);
  const Shape heap = Dome(1.72, 1.75).Paint(Hex(0xEDB040));
  model += heap;
  // Each strand goes once round the heap, rising and dipping across its neighbours.
  model += Repeat(10, [](int strand) {
    Path path;
    // Stops at 330 because Loop joins the last point to the first; a point at 360 would repeat the
    // first.
    for (int bearing = 0; bearing < 360; bearing += 30) {
      // Strand 0 swings between 1 and 9 degrees up and strand 9 between about 48 and 56.
      // Neighbours are 5.2 apart and swing by 4 out of step, so they can cross. The whole
      // multiples of the bearing bring each curve back to its start.
      const float rise = 5 + 5.2 * strand + 4 * Sin(2 * bearing + 125 * strand);
      const float reach = 1.78 + 0.07 * Sin(3 * bearing + 80 * strand);
      path.push_back(Around(bearing, reach * Cos(rise), reach * Sin(rise)));
    }
    const Detail thin(0.9);
    return Loop(path, 0.12).Paint(Lighter(kPasta, 0.12 * (strand % 3)));
  });

  const auto drape = [](Vec3 p) { return p - kUp * (0.27 * Radial(p) * Radial(p)); };
  const Shape sauce =
      Slab(Scallop(7, 1.3, 0.25), 0.34, 0.15).Deform(drape).Paint(Hex(0xE5341F)).At(0, 1.9, 0);
  model += sauce;
  const Shape meatball = Ball(0.42).Lumpy(0.03, 0.25).Gradient(kCocoa, Hex(0x9A5430));
  model += meatball.At(0, 2.17, -0.66).Ring(3).Turn(50) + Sprig(1).At(0, 2.1, -0.1);
  model += Scatter(Box(0.16, 0.07, 0.07, 0).Paint(kCream), sauce, 16, [](Vec3 p) { return p.y > 1.8; });
  model += Fork().Roll(-28).At(1.4, 1.65, 0.25);
  model.section = Hex(0xF8CB62);
}

/// A sausage cut to look like an octopus.
Shape SausageOctopus() {
  const Shape head = Capsule(0.29, 0.85).Paint(Hex(0xF2513A)).At(0, 0.45, 0);
  const Shape leg = Tube({{0, 0.25, -0.14}, {0, 0.08, -0.38}}, 0.11).Paint(Hex(0xF2513A));
  // MirrorX applies to the eye alone, as member calls bind before the plus signs.
  return head + leg.Ring(6) + Ball(0.045).Paint(kInk).At(HitFront(head, 0.11, 0.58)).MirrorX();
}

/// A ball of rice with a face and seaweed ears.
Shape RiceBear() {
  const Shape head = Ellipsoid(0.88, 0.76, 0.6).Paint(kRice);
  return head + SmileOn(head, 0.03, 0.8) +
         Ellipsoid(0.27, 0.27, 0.18).Paint(kNori).At(0.6, 0.62, -0.1).MirrorX();
}

void Bento(SliceModel& model) {
  const Detail coarse(0.75);
  const Outline plan = Rectangle(4.2, 3.2, 0.7);
  // Row centres the two tiers on y = 0.62, at 0.31 and 0.93. They are 0.66 thick, so they overlap
  // by 0.04, and the thin band below covers the join.
  model += Slab(plan, 0.66, 0.16).Paint(kCoral).At(0, 0.62, 0).Row(2, {0, 0.62, 0});
  // A negative inset widens the outline, which lets the band stand out by 0.02.
  model += Slab(Inset(plan, -0.02), 0.14, 0).Paint(kSun).At(0, 0.62, 0);
  model += Frame(Inset(plan, -0.07), 0.24, 0.42, 0.08).Pitch(90).Paint(kRed).At(0, 1.36, 0);
  model += Slab(Inset(plan, 0.1), 0.2, 0).Paint(kLeaf).At(0, 1.3, 0);
  model += Box(0.12, 0.4, 3, 0).Paint(kRed).At(0.1, 1.36, 0);

  const Shape frill = Slab(Scallop(12, 1, 0.12), 0.12, 0).Scale(1, 1, 1.45).Paint(kLime);
  model += frill.At(-0.95, 1.52, 0);
  model += RiceBear().Pitch(42).At(-0.95, 1.9, -0.5);
  const Shape floret = Ball(0.3).At(0, 0, -0.25).Ring(4) + Ball(0.32).At(0, 0.22, 0);
  model += floret.Gradient(kPine, kLeaf).At(-1.3, 1.95, 0.85);
  model += Ball(0.38).Paint(kRed).At(-0.42, 1.95, 0.95);

  // Rolled omelette at the back, sausages in front.
  const Shape omelette = Box(0.8, 0.9, 1.05, 0.25).Paint(Hex(0xFFD640)) +
                         Tube(Helix(0.03, 0.27, 0, 1.5), 0.035).Scale(1, 1, 1.3).Paint(kCrust).At(0, 0.45, 0);
  model += omelette.Pitch(-15).At(1.05, 1.7, 0.75).Row(2, {0.82, 0, 0});
  model += SausageOctopus().Turn(10).At(0.62, 1.42, -0.4) + SausageOctopus().Turn(-15).At(1.45, 1.42, -0.65);
  model += Slab(Scallop(5, 0.33, 0.12), 0.3, 0.04).Paint(kOrange).Pitch(-20).At(0.7, 1.52, -1.08);
  model.section = Hex(0xF5B85E);
  model.yaw = 15;

  // Six portions of two tiers each, and one of them halved.
  model.CutAll({0, 0.95, 0}, {0.08, 1, 0});
  model.CutAll({0, 0, 0.2}, {0, 0.1, 1});
  model.CutAll({-0.75, 0, 0}, {1, 0, 0.15});
  model.CutAll({0.7, 0, 0}, {1, 0, -0.15});
  // The planes above split the box by 2, 2 and 3 into 12. This last cut divides only the lower,
  // front, middle piece, which holds the point, and makes 13.
  model.Cut({0, 0.5, -0.7}, {0.2, 0, 1});
}

const Recipe kPancakes({"Meals", 1, "pancakes", "Pancakes", "パンケーキ"}, Pancakes);
const Recipe kRamen({"Meals", 2, "ramen", "Ramen", "ラーメン"}, Ramen);
const Recipe kSushi({"Meals", 3, "sushi", "Sushi", "おすし", {.gold = 325}}, Sushi);
const Recipe kRoastChicken({"Meals", 4, "roast_chicken", "Roast Chicken", "ローストチキン", {.videos = 2}},
                           RoastChicken);
const Recipe kSpaghetti({"Meals", 5, "spaghetti", "Spaghetti", "スパゲッティ", {.gold = 325}}, Spaghetti);
const Recipe kBento({"Meals", 6, "bento", "Bento Box", "おべんとう", {.gems = 24}, kSpecial}, Bento);

}  // namespace
}  // namespace kitbloom
