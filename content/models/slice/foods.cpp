// The category "Foods".
#include "bake/kit/kit.h"

namespace kitbloom {
namespace {

constexpr Color kCrumb = Hex(0xFAD796), kToasted = Hex(0xE58A32), kLettuce = Hex(0x5CC43C);

// The layers are stacked by fixed heights, each partly sunk into its neighbour: the lower bun ends
// at 0.62 and the patty starts at 0.58. Changing one thickness means moving everything above it.
void Burger(SliceModel& model) {
  const Detail coarse(0.85);
  model +=
      Lathe(Curve({{1.3, 0}, {1.72, 0.14}, {1.85, 0.42}, {1.7, 0.62}})).Gradient(kToasted, Hex(0xF6BE6A));
  model += Cylinder(1.88, 0.54, 0.26).Lumpy(0.04, 0.5).Gradient(kCocoa, Hex(0x84492A)).On(0, 0.58, 0);

  // Droops the cheese by its distance from the axis. The middle of an edge, at 1.775, is barely
  // past 1.7 and stays almost level. A corner, at about 2.4, is far into the ramp, so it sinks and
  // is drawn inwards.
  const auto melt = [](Vec3 p) {
    const float overhang = Ramp(1.7, 2.8, Radial(p));
    return Vec3(p.x * (1 - 0.14 * overhang), p.y - 0.55 * overhang, p.z * (1 - 0.14 * overhang));
  };
  model += Slab(Rectangle(3.55, 3.55, 0.2), 0.1, 0.05).Deform(melt).Paint(kSun).Turn(30).At(0, 1.2, 0);
  model += Cylinder(1, 0.26, 0.09).Paint(kRed).Pitch(-3).At(0, 1.38, -0.9).Ring(4).Turn(-15);

  // Seven waves run round a leaf with 14 scallops. One scallop further on, the sine's angle has
  // grown by 7 * 360 / 14 = 180 degrees, so neighbouring scallops bend opposite ways. Inside a
  // radius of 1.3 the leaf stays flat.
  const auto ruffle = [](Vec3 p) {
    return p + kUp * (Ramp(1.3, 2.1, Radial(p)) * (0.09 * Sin(7 * Bearing(p)) - 0.02));
  };
  model += Slab(Scallop(14, 2.12, 0.14), 0.13, 0.05)
               .Deform(ruffle)
               .Paint([](Vec3 p) { return Mix(kLime, kLettuce, Ramp(1.2, 2, Radial(p))); })
               .At(0, 1.63, 0);

  const Shape bun =
      Lathe(Curve({{1.6, 1.68}, {1.87, 1.9}, {1.75, 2.45}, {1.1, 3}, {0, 3.2}})).Paint([=](Vec3 p) {
        return Mix(kCrumb, kToasted, Ramp(1.5, 2.6, p.y));
      });
  const Shape sesame = Ellipsoid(0.13, 0.045, 0.07).Paint(kCream);
  model += bun + Scatter(sesame, bun, 34, [](Vec3 p) { return p.y > 2.45; });
  model.section = Hex(0xDFAE6B);
}

void HotDog(SliceModel& model) {
  const auto bun = [](Vec3 p) {
    return Mix(kToasted, kCrumb, Ramp(0.75, 0.2, std::abs(p.z)) * Ramp(-0.4, 0.1, p.y) + 0.2);
  };
  // The roll lays the capsule along x first, so the scale that follows makes it taller in y and
  // thinner in z. Scaling before the roll would stretch its length instead.
  model += Capsule(0.62, 4).Roll(90).Scale(1, 1.2, 0.85).Pitch(-18).At(0, 0, -0.58).Paint(bun).MirrorZ();
  model += Capsule(0.6, 3.8).Roll(90).Scale(1, 0.75, 1.3).At(0, -0.36, 0).Paint(bun);

  const Shape sausage =
      Tube({{-1.95, 0.72, 0}, {0, 0.58, 0}, {1.95, 0.72, 0}}, 0.46).Gradient(Hex(0xB5341F), Hex(0xDE5432));
  model += sausage;
  Path squiggle;
  // The points run from x = -1.82 to 1.82, inside the sausage's ends at 1.95, so that each ray
  // from above meets it. A wave takes eight steps, which makes three and a half waves, and the
  // height follows the sausage's sag.
  for (int i = 0; i <= 28; ++i)
    squiggle.push_back(HitTop(sausage, 0.13 * (i - 14), 0.19 * Cos(45 * i)).position + kUp * 0.04);

  const Detail coarse(0.75);
  model += Tube(squiggle, 0.095).Paint(Hex(0xFFD426));
  // A frill of lettuce on each side of the sausage.
  model += Repeat(7, [](int i) {
             return Ellipsoid(0.33, 0.08, 0.36)
                 .Paint(Mix(kLettuce, kLime, i % 2 * 0.4))
                 .Roll(i % 2 ? 14 : -14)
                 .Pitch(18)
                 .At(-1.38 + 0.46 * i, 0.74 + i % 2 * 0.03, -0.52);
           }).MirrorZ();
  // The tilt comes last, because the squiggle and the lettuce are placed against an untilted
  // sausage.
  model.shape = model.shape.Pitch(-10);
  model.section = Hex(0xE8B872);
  model.yaw = 30;
}

/// A slice of sausage with flecks of fat, lying on y = 0.
Shape Pepperoni() {
  const Shape meat = Cylinder(0.4, 0.14, 0.05).Paint(Hex(0xDB3528));
  const Detail coarse(0.6);
  return meat + Repeat(4, [](int i) {
           return Dome(0.05, 0.02).Paint(Hex(0xFFA58C)).At(Around(100 * i, 0.12 + 0.04 * i, 0.065));
         });
}

/// The tip is at the front, and the cheese's top at y = 0.
Shape PizzaToppings() {
  Shape toppings;
  for (const Vec3 at : Path{{-0.65, 0, 0.85}, {0.62, 0, 0.5}, {-0.12, 0, -0.5}})
    toppings += Pepperoni().Turn(at.x * 200).At(at);
  const Detail coarse(0.8);
  for (const Vec3 at : Path{{0.15, 0.02, 1.2}, {-0.6, 0.02, 0.08}, {0.04, 0.02, -1.35}})
    toppings += Torus(0.14, 0.07).Paint(kInk).At(at);
  const Shape basil = Leaf(0.62, 0.36, -20, 0.1).Gradient(kPine, kLeaf).Pitch(80);
  toppings += basil.Turn(65).At(0.6, 0.03, 1.05) + basil.Turn(-10).At(0.02, 0.03, 0.08);
  return toppings + Torus(0.25, 0.07, 150).Paint(kLeaf).Turn(200).At(0.38, 0.02, -0.22);
}

void PizzaSlice(SliceModel& model) {
  constexpr float kTilt = -8, kSpread = 0.41;
  const Color cheese = Hex(0xFFD445);
  const auto layer = [](float back, float height, float round) {
    // The half-width grows with the distance from the tip at z = -2.5, so the sides of every layer
    // follow the same two lines however far back it reaches: a back of 1.65 gives 0.41 * 4.15,
    // about 1.7.
    const float halfWidth = kSpread * (back + 2.5f);
    return Slab(Rounded({{0, -2.5}, {halfWidth, back}, {0, back + 0.35}, {-halfWidth, back}}, 0.2), height,
                round);
  };
  model += layer(1.65, 0.6, 0.16).Gradient(kToasted, kCrumb).At(0, -0.54, 0);
  model += layer(1.6, 0.16, 0.07).Paint(Hex(0xE8402A)).At(0, -0.22, 0);
  // With a thickness of 0.2 and its middle at -0.1, the cheese has its top at y = 0, the height
  // that PizzaToppings builds on. The scale pushes its sides slightly past the sauce.
  model += layer(1.15, 0.2, 0.09).Paint(cheese).Scale(1.04, 1, 1).At(0, -0.1, 0);
  model += Tube({{-1.45, -0.26, 1.7}, {0, -0.24, 2}, {1.45, -0.26, 1.7}}, 0.54).Gradient(kCrumb, kToasted);
  model += PizzaToppings();

  // Cheese runs over the edges, here and there: how far back, and how far down.
  for (const Vec2 run : Outline{{-1.1, 0.5}, {-0.72, 0.32}, {0.4, 0.58}}) {
    const Detail coarse(0.8);
    const Shape drip =
        Tube({{-0.1, -0.14, 0}, {-0.04, -0.28, 0}, {0, -run.y - 0.1, 0}}, 0.1).Scale(1, 1, 1.7);
    // run.x is a place along z, and the same half-width formula finds the edge there: -1.1 gives
    // 0.41 * 1.4, about 0.57. The turn of 23 degrees lines the drip up with that edge, whose slope
    // is atan(0.41), about 22 degrees.
    model += drip.Paint(cheese).Turn(23).At(kSpread * (run.x + 2.5), 0, run.x).MirrorX();
  }
  model.shape = model.shape.Pitch(kTilt);
  model.section = Hex(0xEDC27A);
  model.yaw = 32;

  // The tip, then two rows of three.
  const Vec3 along(0, -Sin(kTilt), Cos(kTilt));
  // The shape has been pitched by now, so the cuts have to follow its tilted length: `along` is +z
  // pitched by -8 degrees, about (0, 0.14, 0.99).
  model.CutAll(along * -0.7, along + kRight * 0.25);
  model.CutAll(along * 0.8, along - kRight * 0.12);
  // Each row gets two cuts, at 0.1 or 1.5 along the slice. The second vector is the cut's normal:
  // for at.x = -0.55 it leans towards the crust by 0.19, so the cut itself spreads outwards on its
  // way there, and its twin at 0.55 mirrors it.
  for (const Vec2 at : Outline{{-0.3, 0.1}, {0.35, 0.1}, {-0.55, 1.5}, {0.55, 1.5}})
    model.Cut(kRight * at.x + along * at.y, kRight - along * (0.35 * at.x));
}

/// A striped paper tub with a star on each side, standing on y = 0.
Shape FriesTub() {
  Shape paper = Box(2.1, 2.2, 1.35, 0.22).On(0, 0, 0).Paint(kRed);
  // The places have to ascend. Each step paints everything to the right of x - 0.12 white, then
  // everything to the right of x + 0.12 red again, which leaves one band of 0.24. In descending
  // order a later step would wipe out the bands to its right.
  for (const float x : {-0.75, -0.25, 0.25, 0.75})
    paper =
        paper.PaintBeyond(kSnow, kRight * (x - 0.12), kRight).PaintBeyond(kRed, kRight * (x + 0.12), kRight);
  const Shape badge =
      Cylinder(0.58, 0.14).Paint(kTeal) + Slab(Rounded(Star(5, 0.48, 0.24), 0.05), 0.22).Paint(kSun);
  const Shape tub = paper.Taper(1.32);
  return tub + badge.At(HitFront(tub, 0, 1.05)).MirrorZ() +
         Frame(Rectangle(2.92, 1.92, 0.34), 0.24, 0.28, 0.09).Pitch(90).Paint(kRed).At(0, 2.14, 0);
}

void Fries(SliceModel& model) {
  model += FriesTub();
  model += Box(2.5, 0.2, 1.5).Paint(kToasted).At(0, 2.13, 0);
  model += Repeat(18, [](int i) {
    const int row = i / 6;
    const float across = i % 6 - 2.5,
                length = 1.75 - 0.1 * across * across + (row == 1 ? 0.45 : 0) + Vary(i, -0.35, 0.3);
    // The fry starts 0.3 below the origin, so it turns and leans about a point near the tub's
    // mouth and its foot stays hidden. The roll and pitch lean the outer fries outwards. The
    // offsets 20, 40 and 60 keep the arguments of Vary distinct, as i stays below 18.
    return Box(0.35, length + 0.3, 0.35, 0.07)
        .Gradient(Hex(0xFFB52E), Mix(Hex(0xFFE266), Hex(0xFFCB3D), Vary(i + 40, 0, 1)))
        .On(0, -0.3, 0)
        .Turn(Vary(i + 20, -22, 22))
        .Roll(-5 * across + Vary(i + 60, -4, 4))
        .Pitch(8 * (row - 1))
        .At(0.41 * across, 2.1, 0.48 * (row - 1));
  });
  model.shape = model.shape.Pitch(6);
  model.section = Hex(0xF6D272);
  model.yaw = 20;
}

/// A tortilla folded along x, standing on y = 0.
Shape TacoShell() {
  const Detail coarse(0.85);
  constexpr float kBend = 0.62f, kFold = 80, kBendLength = glm::radians(kFold) * kBend;
  // Wraps the flat sheet round a bend of radius 0.62 centred above it, then carries on straight at
  // 80 degrees. The length along z is kept: (0, 0, 2) spends 0.87 on the bend and 1.13 on the
  // wall, and lands near y = 1.63, z = 0.81. Subtracting p.y from the radius keeps the sheet's
  // thickness, and copysign sends each half to its own side.
  const auto fold = [=](Vec3 p) {
    const float angle = glm::degrees(std::min(std::abs(p.z), kBendLength) / kBend);
    const float straight = std::max(0.f, std::abs(p.z) - kBendLength), radius = kBend - p.y;
    return Vec3(p.x, kBend - radius * Cos(angle) + straight * Sin(kFold),
                std::copysign(radius * Sin(angle) + straight * Cos(kFold), p.z));
  };
  const Outline rim = Arc({2.1, 0}, 0.09, -90, 90);
  const Shape disc = Lathe(Outline{{0.7, -0.09}, {1.4, -0.09}} + rim + Outline{{1.4, 0.09}, {0.7, 0.09}});
  const Shape shell =
      disc.Scale(1, 1, 1.2)
          .Paint([](Vec3 p) { return Mix(Hex(0xFFD05A), Hex(0xF5AE38), Ramp(1, 2.6, Radial(p))); })
          .Deform(fold);

  const Detail coarser(0.6);
  // Tells the outer face of the wall from the inner one. The wall leans 10 degrees from upright,
  // so z grows by tan(10) = 0.176 for each unit of height, and this line runs between the two
  // faces. It has to change along with the bend and the fold.
  const auto outside = [](Vec3 p) {
    return p.y > 0.4 && std::abs(p.z) > 0.62 + 0.176 * (p.y - 0.5) && std::hypot(p.x, p.y) < 1.9;
  };
  return shell + Scatter(Dome(0.07, 0.015).Paint(Hex(0xD98A2B)).At(0, -0.003, 0), shell, 36, outside);
}

void Taco(SliceModel& model) {
  model += TacoShell();
  const Detail coarse(0.6);
  const Shape mince = Ellipsoid(1.95, 1.15, 0.62).At(0, 1.15, 0) + Ellipsoid(2, 0.6, 0.56).At(0, 0.66, 0);
  model += mince.Paint(kBark);

  // The filling is heaped along the shell's arch, whose top is at 0 degrees.
  const auto onMince = [&](float degrees, float z) {
    const Vec3 outward(-Sin(degrees), Cos(degrees), 0);
    return Hit(mince, Vec3(0, 0.6, z) + outward * 5, -outward);
  };
  for (int i = 0; i < 9; ++i) {
    const float angle = 19 * (i - 4), side = i % 2 ? 1 : -1;
    const Shape crumb = Ball(0.27).Paint(Mix(kCocoa, kSoil, Vary(i, 0.4, 0.9)));
    const Shape tomato = Box(0.38, 0.36, 0.38, 0.08).Paint(kRed).Pitch(Vary(i, -20, 20)).Turn(40 * i);
    const Shape cheese = Tube({{-0.36, -0.03, 0}, {0, 0.17, 0}, {0.36, -0.03, 0}}, 0.075).Paint(kLemon);
    model += crumb.At(onMince(angle, -0.22 * side)) + tomato.At(0, 0.1, 0).At(onMince(angle, 0.22 * side));
    // The strips lie halfway between stations 19 degrees apart, so nine stations have eight gaps.
    if (i < 8) model += cheese.Turn(90 + 25 * side).At(onMince(angle + 9.5, 0));

    const Detail finer(1.3);
    const Shape lettuce = Lathe({{0, -0.11}, {0.27, -0.08}, {0.38, 0}, {0.27, 0.08}, {0, 0.11}})
                              .Pitch(90)
                              .Paint(Mix(kLettuce, kLime, i % 2 * 0.4))
                              .Turn(14 * side);
    const float fromTop = std::abs(i - 4);
    // The leaf is lifted to the arch's height first and then rolled about the origin, which swings
    // it round the arch from -64 to 64 degrees.
    model +=
        lettuce.Pitch(-25).At(0, 2.25 - 0.07 * fromTop, 0.06 * fromTop - 0.7).Roll(16 * (i - 4)).MirrorZ();
  }
  model.shape = model.shape.Pitch(5);
  model.section = Hex(0xC98546);
  model.yaw = 28;
}

void RiceBall(SliceModel& model) {
  const Detail coarse(0.85);
  const Color rice = Hex(0xFFFCF2), nori = Hex(0x24473A);
  const Shape ball = Extrude(Rounded({{-2.75, 0}, {2.75, 0}, {0, 4.55}}, 1.1), 1.8, 0.65).Paint(rice);
  model += ball;
  // The band's outline is drawn across the ball's depth and turned by 90 degrees afterwards. Its
  // half-width of 0.96 is 0.06 more than the ball's 0.9, and its arcs reach down to y = -0.06, so
  // it shows outside the rice on the front, back and bottom.
  const Outline wrap = Outline{{0.96, 1.55}, {-0.96, 1.55}} + Arc({-0.25, 0.65}, 0.71, 180, 270) +
                       Arc({0.25, 0.65}, 0.71, 270, 360);
  model += Extrude(wrap, 1.6, 0.04).Turn(90).Gradient(nori, Hex(0x356049));

  const Shape plum = Ellipsoid(0.44, 0.3, 0.44).Lumpy(0.02, 0.25).Gradient(Hex(0xC81E45), Hex(0xF24560));
  model += plum.At(HitFront(ball, 0, 2.3));

  // It is served on a bamboo leaf.
  const Outline blade = Symmetric(Curve({{0, -2.45}, {1.1, -1.5}, {1.42, 0}, {1.05, 1.5}, {0, 2.55}}));
  model += Slab(Rounded(blade, 0.15), 0.2, 0.08)
               .Paint(kLeaf)
               .Stripes(Hex(0x6BC84F), {0.6, 0, 0}, 0.15)
               .Turn(90)
               .At(0, -0.1, 0);

  const Detail coarser(0.6);
  // Keeps grains off the base, the band and the plum. The band covers x up to 0.8 and y up to
  // 1.55, and the plum sits at the point named here, so these limits have to move with them.
  const auto bare = [](Vec3 p) {
    const bool byPlum = glm::distance(p, Vec3(0, 2.3, -0.9)) < 0.55;
    return p.y > 0.15 && (std::abs(p.x) > 0.95 || p.y > 1.7) && !byPlum;
  };
  model += Scatter(Ellipsoid(0.21, 0.1, 0.12).Paint(rice), ball, 105, bare);
  const auto shoulders = [&](Vec3 p) { return p.y > 2.2 && bare(p); };
  model += Scatter(Ellipsoid(0.09, 0.04, 0.05).Paint(kInk).At(0, 0.015, 0), ball, 16, shoulders, 1);
  model.section = Hex(0xE6D2AC);
  model.yaw = 20;
}

// Nothing here reads these objects. Their constructors run during static initialisation and
// receive the builders, which have internal linkage and so can't be named from another source
// file.
const Recipe kBurger({"Foods", 1, "burger", "Burger", "ハンバーガー"}, Burger);
const Recipe kHotDog({"Foods", 2, "hot_dog", "Hot Dog", "ホットドッグ"}, HotDog);
const Recipe kPizzaSlice({"Foods", 3, "pizza_slice", "Pizza Slice", "ピザ", {.gold = 200}}, PizzaSlice);
const Recipe kFries({"Foods", 4, "fries", "Fries", "フライドポテト", {.videos = 1}}, Fries);
const Recipe kTaco({"Foods", 5, "taco", "Taco", "タコス", {.gold = 200}, kOrdinary, kNew}, Taco);
const Recipe kRiceBall({"Foods", 6, "rice_ball", "Rice Ball", "おにぎり", {.gems = 14}, kSpecial}, RiceBall);

}  // namespace
}  // namespace kitbloom
