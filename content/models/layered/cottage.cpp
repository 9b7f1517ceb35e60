// A red-roofed cottage and its garden.
#include "../scenery.h"

namespace kitbloom {
namespace {

/// The house is modelled about the middle of its floor.
constexpr float kWidth = 2.1, kDepth = 1.6, kEaves = 1.45, kRise = 0.78;
constexpr float kSlope = 44;
constexpr Color kPlaster = Hex(0xFFF0D8);

Shape Door() {
  // The glass is deeper than the door and the door lies within a deeper frame, so each layer shows
  // from the front without cutting a hole.
  return Frame(Arch(0.6, 0.95), 0.06, 0.14).Paint(kSnow) +
         Extrude(Arch(0.52, 0.9), 0.09, 0.02).Paint(kTeal).At(0, 0.01, 0) +
         Extrude(Circle(0.09), 0.11, 0.015).Paint(kGlass).At(0, 0.66, 0) +
         Ball(0.04).Paint(kSun).At(0.15, 0.4, -0.06);
}

Shape FlowerBox() {
  const Shape blooms = Repeat(5, [](int i) {
    return Ball(0.055).Paint(i % 2 ? kSun : kPink).At(0.12 * (i - 2), 0.15 + 0.02 * (i % 2), -0.04);
  });
  return Box(0.68, 0.14, 0.17, 0.03).Paint(kWood) +
         Ball(0.08).Paint(kLeaf).Row(5, {0.125, 0, 0}).At(0, 0.09, 0) + blooms;
}

void AddWalls(DioramaLayer& walls) {
  const float front = -kDepth / 2, side = kWidth / 2;
  walls.Add("Step", Box(0.74, 0.12, 0.34, 0.04).Paint(kStone).On(-0.48, 0, front - 0.14));
  walls.Add("Door", Door().At(-0.48, 0.11, front));
  walls.Add("Window", PaneWindow(Rectangle(0.58, 0.56, 0.05)).At(0.48, 0.78, front));
  walls.Add("Flower box", FlowerBox().At(0.48, 0.38, front - 0.08));
  // The shutters are mirrored about the window while it is still at the origin, and the group is
  // then turned and moved to the side wall as one.
  const Shape shutters = Box(0.19, 0.58, 0.08, 0.025).Paint(kTeal).At(0.37, 0, 0).MirrorX();
  walls.Add("Shutters", (PaneWindow(Rectangle(0.52, 0.58, 0.05)) + shutters).Turn(-90).At(side, 0.76, 0));
  walls.Add("Back window", PaneWindow(Arch(0.6, 0.72)).At(0, 0.74, -front));
}

/// The front slope's tiles, in rows that overlap.
Shape Tiles(Color color) {
  // The rows are laid out flat, running forward from the ridge at the origin. They are 0.3 apart
  // and the tiles 0.42 deep, so each covers 0.12 of the next. Only then is the whole slope tipped
  // and raised to the ridge.
  const Shape rows = Repeat(4, [=](int row) {
    const Shape tiles = Repeat(6, [=](int i) {
      // row * 6 + i gives each tile its own number from 0 to 23, so shades do not simply repeat by
      // row. The 6 is the number of tiles in a row and must change with it.
      return Box(0.43, 0.09, 0.42, 0.035)
          .Paint(Lighter(color, Vary(row * 6 + i, 0, 0.1)))
          .At(0.42 * (i - 2.5), 0, 0);
    });
    // The small extra pitch lifts each row off the roof's plane so that overlapping tiles do not
    // run into one another as one flat sheet.
    return tiles.Pitch(8).At(0, 0.07, -0.2 - 0.3 * row);
  });
  return rows.Pitch(-kSlope).At(0, kRise, 0);
}

void AddRoof(DioramaLayer& roof) {
  roof.Add("Front tiles", Tiles(kCoral));
  // Placed as if on the front slope and turned round with the back tiles, so it ends up at x -0.35
  // behind the house.
  const Shape skylight =
      PaneWindow(Rectangle(0.6, 0.5, 0.04)).Pitch(90 - kSlope).At(0.35, kRise - 0.33, -0.56);
  roof.Add("Back tiles", (Tiles(kCoral) + skylight).Turn(180));
  roof.Add("Ridge", Capsule(0.1, 2.62).Roll(90).Paint(Darker(kCoral, 0.12)).At(0, kRise + 0.07, 0))
      .Needs("Front tiles")
      .Needs("Back tiles");
  roof.Add("Attic window", PaneWindow(Circle(0.19)).Turn(-90).At(kWidth / 2, 0.3, 0));
  const Shape stack = Box(0.34, 0.75, 0.34).Paint(kStone) +
                      Box(0.43, 0.11, 0.43, 0.04).Paint(kSnow).At(0, 0.38, 0) +
                      Cylinder(0.1, 0.16, 0.02).Paint(kBrick).At(0, 0.5, 0);
  roof.Add("Chimney", stack.At(0.62, kRise + 0.08, 0.3));
}

Shape Pumpkin() {
  return Ellipsoid(0.19, 0.15, 0.19).Ribbed(8, 0.12).Paint(kOrange).At(0, 0.12, 0) +
         Tube({{0, 0.24, 0}, {0.02, 0.32, 0}}, 0.025).Paint(kPine);
}

void AddGarden(DioramaLayer& garden) {
  garden.Add("Fence", PicketFence(7, 0.46).At(0, 0, -0.42));
  garden.Add("Sunflower", Flower(0.85, kSun, kBark).At(0.5, 0.06, 0.14));
  garden.Add("Pumpkin", Pumpkin().At(0.08, 0.08, 0));
  garden.Add("Pinks",
             Flower(0.46, kPink).At(-0.27, 0.06, 0.12) + Flower(0.4, kViolet, kSnow).At(-0.53, 0.06, -0.02));
}

Shape Letterbox() {
  return Box(0.07, 0.5, 0.07, 0.02).Paint(kWood).On(0, 0, 0) +
         Extrude(Arch(0.22, 0.22), 0.32, 0.03).Paint(kRed).At(0, 0.48, 0) +
         Box(0.13, 0.03, 0.04, 0).Paint(kInk).At(0, 0.6, -0.15) +
         Box(0.02, 0.14, 0.08, 0).Paint(kSun).At(0.12, 0.68, 0.05);
}

void Cottage(Diorama& model) {
  DioramaLayer& walls =
      model.Layer("Walls", Box(kWidth, kEaves, kDepth).Paint(kPlaster).On(0, 0, 0) +
                               Box(kWidth + 0.07, 0.17, kDepth + 0.07, 0.04).Paint(kStone).On(0, -0.01, 0));
  AddWalls(walls);
  // The gable is slightly deeper and longer than the walls, and it is set 0.04 below their top, so
  // it closes over them with no faces in the same plane.
  DioramaLayer& roof =
      model.Layer("Roof", Extrude(Gable(kDepth + 0.04, kRise), kWidth + 0.02).Turn(90).Paint(kPlaster));
  AddRoof(roof);
  DioramaLayer& garden = model.Layer("Garden", Box(1.45, 0.14, 0.66, 0.06).Paint(kSoil).At(0, 0.03, 0));
  AddGarden(garden);

  const Vec3 house(-0.35, 0, 0.55);
  DioramaLayer& cottage = model.Layer("Cottage", Plot(Rectangle(4, 4, 0.25)));
  cottage.Add(walls, house);
  cottage.Add(roof, house + kUp * (kEaves - 0.04));
  cottage.Add(garden, {0.85, 0, -1.3});
  // The stones run forward from the step, swaying by 0.1: x is -0.8, -0.7, -0.8. The door is at
  // -0.35 - 0.48 = -0.83, so moving the house means moving the path.
  cottage.Add("Path", Repeat(3, [](int i) {
                return Slab(Oval(0.46, 0.3), 0.08, 0.035)
                    .Paint(kCream)
                    .At(-0.8 + 0.1 * (i % 2), 0.01, -0.9 - 0.38 * i);
              }));
  cottage.Add("Letterbox", Letterbox().At(-1.45, 0, -1.55));
  cottage.Add("Bush", Bush(0.32).At(-1.62, 0, -0.55));
  cottage.Add("Tree", RoundTree(1.9).At(1.5, 0, 1.4));
}

const Recipe kCottage({"House", 1, "cottage", "Cottage", "小さなおうち"}, Cottage);

}  // namespace
}  // namespace kitbloom
