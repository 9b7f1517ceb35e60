/*
 * Builds a room open on two sides, and the furniture and ornaments that go in it. The back wall's
 * inner face is at z = `kRoomReach` and the side wall's at x = -`kRoomReach`; a turn of -90
 * degrees carries the first onto the second, so things are modelled once, for the back wall. Wall
 * pieces are made round z = 0 with their fronts towards -z, then pushed back to the wall. Flat
 * decoration is layered by relief, the higher in front. Small vessels serve as the base of larger
 * ones, and seeds vary books without any stored state.
 */
#include "indoors.h"

#include <array>

namespace kitbloom {
namespace {

constexpr float kSpan = 2 * kRoomReach;

Color BookColor(int index) {
  constexpr std::array kCovers{kCoral, kSun, kTeal, kViolet, kCream, kBlue, kOrange};
  // The covers repeat after seven, so index 9 is `kTeal` again, like index 2.
  return kCovers[index % kCovers.size()];
}

/// What both walls cover of the floor plan, grown by `margin`.
Outline WallPlan(float margin) {
  // A margin moves the inner faces into the room and the outer faces and open ends away from it,
  // so the coping overhangs the walls on every side.
  const float inner = kRoomReach - margin, outer = kRoomReach + kRoomWall + margin, end = kRoomReach + margin;
  return {{-outer, -end}, {-inner, -end}, {-inner, inner}, {end, inner}, {end, outer}, {-outer, outer}};
}

/// A climber in flower on a trellis, standing on y = 0 and facing the player.
Shape Trellis() {
  const Detail coarse(0.6);
  const Shape lattice =
      Box(0.05, 1.9, 0.04, 0).Row(4, kRight * 0.3) + Box(1.15, 0.05, 0.05, 0).Row(5, kUp * 0.36);
  const Shape growth = Repeat(14, [](int i) {
    const Shape leaves =
        Cutout(Shifted(Oval(0.16, 0.28), {0, 0.13}), i % 2 ? kLeaf : kPine, 0.04 + 0.003 * i);
    // Leaves reach a relief of at most 0.079, so the bloom at 0.1 and its heart at 0.11 stay in
    // front of them.
    const Shape bloom = Cutout(Polygon(5, 0.085), kSnow, 0.1) + Cutout(Polygon(5, 0.035), kSun, 0.11);
    const Shape sprig = (leaves.Roll(50).MirrorX() + (i % 3 ? bloom : Shape{})).Roll(Vary(i, -40, 40));
    // Steps of 137 degrees scatter neighbouring sprigs: the first three stand at x = 0, 0.25 and
    // -0.36 while they climb.
    return sprig.At(0.36 * Sin(137 * i), 0.12 + 0.12 * i, 0);
  });
  return lattice.Paint(kCream).On(0, 0, 0) + growth;
}

}  // namespace

Shape RoomShell(Color inside, Color trim, Color outside) {
  const float width = kSpan + kRoomWall + 0.16f;
  const Shape plinth = Box(width, 0.3, width, 0.08).Paint(trim).At(-kRoomWall / 2, -0.2, kRoomWall / 2);
  const Shape walls = Slab(WallPlan(0), kRoomHeight, 0).Paint(inside).On(0, -0.06, 0);
  const Shape coping = Slab(WallPlan(0.045), 0.12, 0.04).Paint(trim).At(0, kRoomHeight - 0.04, 0);
  const Shape siding = Repeat(8, [=](int i) {
    return Box(kSpan + kRoomWall, 0.325, 0.07, 0.025)
        .Paint(Lighter(outside, 0.12f * (i % 2)))
        .At(-kRoomWall / 2, 0.11 + 0.32 * i, kRoomReach + kRoomWall);
  });
  const Shape post = Box(kRoomWall + 0.1, kRoomHeight, 0.09, 0.035)
                         .Paint(trim)
                         .On(-kRoomReach - kRoomWall / 2, -0.08, -kRoomReach);

  const Shape climber = Trellis().Turn(180).At(-1.57, -0.06, kRoomReach + kRoomWall + 0.04);
  const Shape half = siding + post + climber;
  // `half` holds the back wall's siding and climber but the side wall's end post. It is mirrored
  // before it is turned, because a turn alone would swap the corner end with the open one.
  return plinth + walls + coping + half + half.Scale(-1, 1, 1).Turn(-90);
}

Shape OnBackWall(const Shape& thing, float x, float y) {
  return thing.At(x, y, kRoomReach);
}

Shape OnSideWall(const Shape& thing, float z, float y) {
  // The turn makes the back wall's x into the side wall's z, so `z` is handed over as x.
  return OnBackWall(thing, z, y).Turn(-90);
}

Shape OnBothWalls(const Shape& lining) {
  return OnBackWall(lining, 0, 0) + OnSideWall(lining, 0, 0);
}

// Changes the layer in place, so call it once: a second call would turn everything a further
// quarter. Fixed and separate parts must turn together to keep their places.
void BackToSideWall(DioramaLayer& layer) {
  layer.fixed = layer.fixed.Turn(-90);
  for (DioramaPart& part : layer.parts) part.shape = part.shape.Turn(-90);
}

Shape PlankFloor(Color wood) {
  constexpr int kRows = 9;
  return Repeat(2 * kRows, [=](int i) {
    const int row = i / 2;
    // Each row is two planks that meet at a joint, which cycles through -1.1, 1.1 and 0 so that
    // neighbouring rows never line up. Even `i` runs from the joint to the left end, odd `i` to
    // the right. `kRoomReach` must exceed 1.1.
    const float joint = 1.1f * (row * 2 % 3 - 1), end = i % 2 ? kRoomReach : -kRoomReach;
    return Box(std::abs(end - joint), 0.08, kSpan / kRows, 0.018)
        .Paint(Lighter(wood, Vary(i, 0, 0.2)))
        .At((end + joint) / 2, -0.04, kSpan * ((row + 0.5) / kRows - 0.5));
  });
}

Shape Wainscot(float height, Color panels, Color rail) {
  const Shape boards = Cutout(Rectangle(kSpan, height), panels) +
                       Cutout(Rectangle(0.025, height), Darker(panels, 0.12), 0.026).Row(15, kRight * 0.25);
  return boards.On(0, 0, 0) +
         (Box(kSpan, 0.07, 0.09, 0.025).At(0, height, 0) + Box(kSpan, 0.15, 0.08, 0.025).At(0, 0.06, 0))
             .Paint(rail);
}

Shape Wallpaper(const Shape& motif, float from) {
  constexpr float kStep = 0.34;
  // The row count is rounded down, which keeps the last motif at least one step below the top.
  // Rows of 7 and 6 are both centred, so odd rows fall halfway between the motifs of even ones.
  return Repeat(static_cast<int>((kRoomHeight - from) / kStep), [&](int row) {
    return motif.Row(7 - row % 2, {0.57, 0, 0}).At(0, from + kStep * row, 0);
  });
}

Shape Cutout(const Outline& outline, Color color, float relief) {
  // The piece runs from z = -`relief` to 0.005. With a relief of 0.05 it is 0.055 deep and centred
  // on -0.0225, so its back is sunk in the wall and leaves no gap.
  return Extrude(outline, relief + 0.005, 0).Paint(color).At(0, 0, (0.005 - relief) / 2);
}

Shape RoomWindow(const Outline& outline, Color frame, Color low, Color high) {
  // The glass is thicker than the wall and shows 0.05 beyond both faces, so the wall needs no
  // hole. Bars, frame and sill stand out further, each by a different amount, so that no two share
  // a plane.
  const Shape glass = Extrude(Inset(outline, 0.03), kRoomWall + 0.1, 0).Gradient(low, high);
  const Bounds box = glass.Extents();
  const Vec3 size = box.Extent();
  const Shape bars = Box(size.x, 0.045, kRoomWall + 0.16, 0) + Box(0.045, size.y, kRoomWall + 0.17, 0);
  const Shape sill = Box(size.x + 0.24, 0.08, kRoomWall + 0.3, 0.03).At(0, -size.y / 2, 0);
  const Shape joinery = Frame(outline, 0.08, kRoomWall + 0.2).At(-box.Center()) + bars + sill;
  // Subtracting the box's centre lets an outline have its origin anywhere; the window still ends
  // up centred in x and y, and halfway through the wall.
  return (glass.At(-box.Center()) + joinery.Paint(frame)).At(0, 0, kRoomWall / 2);
}

Shape TiedCurtains(float width, float drop, Color cloth, Color ties) {
  const Detail coarse(0.8);
  const float edge = width / 2;
  const Shape folds = Repeat(3, [=](int i) {
    // Folds hang 0.1 to 0.12 apart near the rod, draw in to 0.04 at the tie and open again to
    // 0.075. The tie below uses the same -0.65 of the drop, and the two must change together.
    const Path fold{{edge - 0.12 * i, -0.05, 0},
                    {edge - 0.1 * i, -0.33 * drop, 0},
                    {edge - 0.04 * i, -0.65 * drop, 0},
                    {edge - 0.075 * i, -drop, 0}};
    return Tube(fold, {0.07, 0.075, 0.05, 0.065}).Paint(Lighter(cloth, 0.18f * (i % 2)));
  });
  const Shape side =
      folds + Box(0.23, 0.07, 0.15, 0.03).Paint(ties).At(edge - 0.04, -0.65 * drop, 0) +
      (Ball(0.06).At(edge + 0.13, 0, 0) + Rod({edge, 0, 0}, {edge, 0, 0.2}, 0.025)).Paint(ties);
  return (side.MirrorX() + Cylinder(0.03, width + 0.2, 0).Roll(90).Paint(ties)).At(0, 0, -0.19);
}

Shape LandscapePainting(float width, float height, Color frame, Color sky) {
  // A hill is half a disc whose radius grows with the picture's width, not its height. The taller
  // one needs a height of at least 0.28 widths plus 0.06 to stay within the sky.
  const auto hill = [=](float x, float radius, Color color, float relief) {
    return Cutout(Arc({0, 0}, radius * width, 0, 180), color, relief).At(x * width, 0.04 - height / 2, 0);
  };
  return Frame(Rectangle(width, height, 0.03), 0.06, 0.1).Paint(frame).At(0, 0, -0.04) +
         Cutout(Rectangle(width - 0.04, height - 0.04), sky, 0.04) + hill(0.17, 0.28, kLeaf, 0.05) +
         hill(-0.2, 0.24, kLime, 0.06) +
         Cutout(Circle(0.12 * height), kSun, 0.05).At(-0.2 * width, 0.18 * height, 0);
}

Shape ClockDial(float radius, Color rim) {
  const Shape marks = Box(0.09, 0.03, 0.13, 0).At(0, 0, 0.66).Ring(4).Pitch(90);
  // Dial and hands are modelled for a radius of 1 and scaled later. Each hand is raised before it
  // is rolled, so it swings about the dial's centre with 0.05 left over as a tail.
  const Shape hands =
      Box(0.08, 0.58, 0.04, 0).At(0, 0.24, 0).Roll(-55) + Box(0.1, 0.42, 0.05, 0).At(0, 0.16, 0).Roll(50);
  return Frame(Circle(radius), 0.18 * radius, 0.12, 0.025).Paint(rim).At(0, 0, -0.05) +
         Cutout(Circle(0.9 * radius), kSnow, 0.08) +
         (marks + hands).Scale(radius).Paint(kInk).At(0, 0, -0.085);
}

Shape SplayedLegs(float width, float depth, float height, Color color) {
  return Cone(0.035, 0.055, height, 0)
      .Pitch(-5)
      .Roll(5)
      .Paint(color)
      .On(width / 2 + 0.04 * height, -0.005, depth / 2 + 0.04 * height)
      .MirrorX()
      .MirrorZ();
}

Shape OpenShelves(float width, float depth, const std::vector<float>& levels, Color wood, Color back) {
  // `levels` are the heights of the boards' upper faces, and it must not be empty and must end
  // with the highest. The sides stop 0.02 below that, inside the top board.
  const float height = levels.back() - 0.02f;
  Shape boards = Box(0.08, height, depth, 0.025).On(width / 2 - 0.04, 0, 0).MirrorX();
  for (const float level : levels) {
    // The top board juts out 0.03 at each side, while the others are drawn in by 0.01 to stay
    // within the uprights.
    const float overhang = level == levels.back() ? 0.06f : -0.02f;
    boards += Box(width + overhang, 0.08, depth + overhang, 0.025).At(0, level - 0.04, 0);
  }
  return boards.Paint(wood) + Box(width - 0.08, height, 0.04, 0).Paint(back).On(0, 0, depth / 2 - 0.04);
}

Shape DrawerFront(float width, float height, Color color, Color knob) {
  return Box(width, height, 0.08, 0.025).Paint(color) + Ball(0.04).Paint(knob).At(0, 0, -0.06);
}

Shape CupboardDoors(float width, float height, Color color, Color knobs) {
  // Each leaf is 0.02 short of half the width, which leaves a 0.02 gap between the doors. The
  // raised panel needs a leaf wider than 0.2 and a height over 0.18.
  const float leaf = width / 2 - 0.02f;
  const Shape door = Box(leaf, height, 0.08, 0.025).Paint(color) +
                     Box(leaf - 0.2, height - 0.18, 0.11, 0.02).Paint(Lighter(color, 0.3));
  return (door.At(width / 4, 0, 0) + Ball(0.04).Paint(knobs).At(0.065, 0.1 * height, -0.06)).MirrorX();
}

Shape RoundStool(float height, Color seat, Color legs) {
  return SplayedLegs(0.26, 0.26, height - 0.1, legs) +
         Cylinder(0.26, 0.06, 0.02).Paint(legs).At(0, height - 0.11, 0) +
         Cylinder(0.25, 0.11, 0.05).Paint(seat).At(0, height - 0.05, 0);
}

Shape RingedRug(float radius, const std::vector<Color>& colors) {
  // Colours run from the rim inwards. Each disc is 0.13 radii smaller and 0.008 thicker than the
  // last, so it shows above it. Eight colours fit; a ninth would have a negative radius.
  return Repeat(std::ssize(colors), [&](int i) {
    return Cylinder(radius * (1 - 0.13 * i), 0.04 + 0.008 * i, i == 0 ? 0.018 : 0)
        .Paint(colors[i])
        .At(0, 0.015, 0);
  });
}

// A point on the ball's diagonal, at x = z = 0.177, moves out to 0.213, while the far side barely
// moves, from 0.25 to 0.248. The later scaling by twice each size therefore gives nearly the full
// width and depth.
Shape PlumpCushion(float width, float depth, float thickness, Color color) {
  // A ball, drawn out towards the corners of a square.
  return Ball(0.25)
      .Deform([](Vec3 p) { return Vec3(Sin(p.x * 330), p.y * 4, Sin(p.z * 330)) / 4.f; })
      .Scale(2 * width, 2 * thickness, 2 * depth)
      .Paint(color);
}

Shape PleatedShade(float radius, Color trim) {
  const float height = 1.15f * radius;
  return Cone(radius, 0.6 * radius, height, 0.02).Gradient(kLamplight, kLemon).On(0, 0, 0) +
         (Torus(radius - 0.01, 0.025) + Torus(0.6 * radius, 0.02).At(0, height - 0.01, 0)).Paint(trim);
}

Shape BookRow(int count, float height, int seed) {
  constexpr float kThickness = 0.105;
  return Repeat(count, [=](int i) {
    // Seeds are spread 20 apart, so rows with neighbouring seeds share no heights as long as they
    // have at most 20 books.
    const float tall = height * Vary(seed * 20 + i, 0.78, 1);
    const Shape book = Box(kThickness, tall, 0.27, 0.018).Paint(BookColor(seed + i)) +
                       Box(0.06, 0.012, 0.22, 0).Paint(kCream).At(0, tall / 2, 0.015) +
                       Box(0.07, 0.035, 0.01, 0).Paint(kSnow).Row(2, kUp * (0.55 * tall)).At(0, 0, -0.135);
    const bool leans = i == count - 1;
    // The last book leans, and its middle is set almost half a thickness further out to make room.
    // `On` comes after `Roll`, so the tilted book still rests on the shelf.
    return book.Roll(leans ? 16 : 0).On(kThickness * (i - count / 2.f + (leans ? 0.95 : 0.5)), 0, 0);
  });
}

Shape BookPile(int count, float width, int seed) {
  return Repeat(count, [=](int i) {
    const Shape book = Box(width, 0.085, 0.7 * width, 0.018).Paint(BookColor(seed + i)) +
                       Box(width - 0.02, 0.045, 0.7 * width - 0.02, 0).Paint(kCream).At(0.014, 0, -0.014);
    // Books rise by 0.083 but are 0.085 thick, so each sinks slightly into the one below and no
    // gap shows.
    return book.Scale(1 - 0.08 * i, 1, 1).Turn(i % 2 ? 10 : -5).On(0, 0.083 * i, 0);
  });
}

Shape LeafyPlant(float height, Color pot) {
  const Detail coarse(0.75);
  const Shape leaf = Leaf(0.68 * height, 0.25 * height, 55, 0.05 * height);
  const Shape leaves = leaf.Scale(0.8).Pitch(-22).Ring(4).Paint(kLeaf) +
                       leaf.Pitch(2).Ring(4).Turn(45).Gradient(kLeaf, kGrass);
  return FilledBowl(0.2 * height, 0.34 * height, pot, kBark) + leaves.At(0, 0.28 * height, 0);
}

Shape FilledBowl(float radius, float height, Color china, Color filling) {
  // The filling is as wide as the rim's inside, and the china narrows below the rim, so the disc's
  // edge is buried in it. The inner wall ends at 0.7 of the height, under the filling at 0.82,
  // which hides the bowl's inside.
  const float inner = 0.84f * radius, level = 0.82f * height;
  const Outline wall{{0.62 * radius, 0},
                     {0.9 * radius, 0.35 * height},
                     {radius, height},
                     {inner, height},
                     {0.78 * radius, 0.7 * height}};
  return Lathe(wall, 0.1 * radius).Paint(china) + Cylinder(inner, 0.01, 0).Paint(filling).At(0, level, 0);
}

Shape HandledCup(float radius, Color china, Color drink) {
  return FilledBowl(radius, 1.5 * radius, china, drink) +
         Torus(0.42 * radius, 0.15 * radius).Pitch(90).Paint(china).At(1.15 * radius, 0.8 * radius, 0);
}

Shape SpoutedPot(float radius, Color china, Color lid) {
  const Shape spout =
      Tube({Vec3(-0.7, 0.6, 0) * radius, Vec3(-1.2, 0.85, 0) * radius, Vec3(-1.45, 1.35, 0) * radius},
           {0.28f * radius, 0.13f * radius});
  return (Ellipsoid(radius, 0.8 * radius, radius).At(0, 0.74 * radius, 0) + spout).Paint(china) +
         (Dome(0.55 * radius, 0.24 * radius) + Ball(0.17 * radius).At(0, 0.33 * radius, 0))
             .Paint(lid)
             .At(0, 1.4 * radius, 0);
}

Shape BailKettle(float radius, Color body, Color handle) {
  Path arch;
  // Five points make a half circle from one shoulder of the pot to the other. Its ends, at 0.7
  // radii, lie just within the body, so the handle looks joined on.
  for (int i = 0; i <= 4; ++i) arch.push_back(Vec3(0.7 * Cos(45 * i), 1.3 + 1.1 * Sin(45 * i), 0) * radius);
  return SpoutedPot(radius, body, Lighter(body)) + Tube(arch, 0.12 * radius).Paint(handle);
}

Shape FruitDish(float radius, Color dish, Color fruit) {
  const float size = 0.4f * radius;
  const Shape one =
      Ellipsoid(size, 0.88 * size, size).Paint(fruit) + Dome(0.025, 0.025).Paint(kPine).At(0, 0.85 * size, 0);
  // The fruits' undersides dip below the dish's filling, so they seem to rest in it.
  return FilledBowl(radius, 0.5 * radius, dish, dish) + one.At(0, 0.62 * radius, -0.48 * radius).Ring(4) +
         one.At(0, 1.1 * radius, 0);
}

Shape KittyHead(Color fur, Color ears) {
  const Shape skull = Ellipsoid(0.26, 0.21, 0.22).Paint(fur);
  const Shape ear = Cone(0.11, 0.01, 0.22, 0.02).Scale(1, 1, 0.6).Paint(ears) +
                    Cone(0.065, 0.005, 0.14, 0).Scale(1, 1, 0.5).Paint(kPink).At(0, 0, -0.03);
  const Shape whiskers = Repeat(2, [](int i) {
    return Rod({0.16, -0.05 - 0.02 * i, -0.17}, {0.34, -0.02 - 0.08 * i, -0.16}, 0.007).Paint(kInk);
  });
  const Shape side = ear.Roll(-24).At(0.165, 0.21, 0) + whiskers +
                     Ellipsoid(0.06, 0.045, 0.04).Paint(kSnow).At(0.042, -0.06, -0.195);
  // The nose lies on the centre line and is added after the mirroring, which would otherwise
  // double it.
  return skull + side.MirrorX() + BeadFace(skull, 0.036, 30) +
         Ellipsoid(0.028, 0.02, 0.02).Paint(kCoral).At(0, -0.02, -0.228);
}

}  // namespace kitbloom
