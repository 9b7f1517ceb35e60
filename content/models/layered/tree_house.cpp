// A cabin with a slide, high in an autumn tree, and a fox at the picnic below.
#include "../outdoors.h"

namespace kitbloom {
namespace {

/// The deck is modelled about the middle of its surface, which is this high.
constexpr float kDeckHeight = 1.5, kDeckWidth = 2.1, kDeckDepth = 1.8;
constexpr Color kTrunk = Hex(0x9A6038), kFox = Hex(0xFF8430);

// The profile flares at the foot and again at the top, which is 1.32 high so that it runs into the
// deck's beams: TreeHouse sets the deck at 1.5, and the underside of the beams is 0.265 lower, at
// 1.235.
Shape Trunk() {
  const Shape root = Tube({{0, 0.5, -0.2}, {0, 0.16, -0.45}, {0, 0.03, -0.78}}, {0.2, 0.15, 0.06});
  // The first root points to -z, where Tree hangs the little door. Five roots stand 72 degrees
  // apart, so turning them by half of that, 36 degrees, brings a gap to the front instead of a
  // root.
  return (Lathe(Curve({{0.55, 0}, {0.44, 0.45}, {0.4, 0.95}, {0.48, 1.32}})) + root.Ring(5).Turn(36))
      .Gradient(kBark, kTrunk);
}

Shape Branches() {
  const Shape side =
      Tube({{0.2, 0.9, 0.05}, {0.9, 1.15, 0.2}, {1.35, 1.8, 0.3}, {1.3, 2.6, 0.35}}, {0.24, 0.17, 0.11});
  const Shape back = Tube({{0, 0.9, 0.2}, {0, 1.25, 0.8}, {0, 2, 1.02}, {0, 3, 0.75}}, {0.25, 0.19, 0.13});
  const Shape perch = Tube({{1.33, 1.7, 0.28}, {1.65, 1.85, 0.05}, {2, 1.88, -0.2}}, {0.1, 0.06});
  return (side.MirrorX() + back + perch).Paint(kTrunk);
}

Shape Foliage(float radius, Color below, Color above, int seed) {
  // Nothing reads this object, so it can only act by existing while StuddedCrown runs. Keep it a
  // named local: an unnamed temporary would be gone before the next line.
  const Detail coarse(0.75);
  return StuddedCrown(radius, below, above, Slab(Oval(0.2, 0.11), 0.04, 0).Paint(kLemon), seed);
}

Shape Owl() {
  const Shape body = Ellipsoid(0.17, 0.21, 0.16).Paint(kViolet).At(0, 0.2, 0);
  const Shape side =
      Ellipsoid(0.075, 0.075, 0.04).At(0.07, 0.28, -0.12) + Ball(0.035).Paint(kInk).At(0.07, 0.28, -0.145) +
      (Cone(0.055, 0, 0.14, 0).Roll(-20).At(0.11, 0.41, 0) + Ellipsoid(0.04, 0.12, 0.09).At(0.16, 0.17, 0))
          .Paint(kPlum);
  return body + side.MirrorX() + Ball(0.1).Paint(kCream).At(0, 0.13, -0.065) +
         Cone(0, 0.03, 0.07, 0).Paint(kSun).At(0, 0.22, -0.165);
}

// The origin is the point on the branch from which it hangs. Row centres its copies, so two loops
// 1.04 apart about y = -0.52 fall at 0, round the branch, and at -1.04, the top of the tyre's ring
// (-1.25 + 0.21).
Shape TyreSwing() {
  return Torus(0.21, 0.09).Pitch(90).Paint(kNavy).At(0, -1.25, 0) +
         (Rod(kZero, kUp * -1, 0.022) + Torus(0.095, 0.025).Roll(90).Row(2, {0, 1.04, 0}).At(0, -0.52, 0))
             .Paint(kCream);
}

// Needs refers to a piece by the exact string under which it was added, so a rename has to be made
// in both places. The crowns get different seeds.
const DioramaLayer& Tree(Diorama& model) {
  DioramaLayer& tree = model.Layer("Tree", Trunk());
  tree.Add("Little door", PlankDoor(0.36, 0.5, kRed, kSand).Pitch(12).At(0, 0.02, -0.55));
  tree.Add("Branches", Branches());
  tree.Add("Red leaves", Foliage(0.82, Hex(0xF04A35), Hex(0xFF8050), 1).At(-1.25, 2.85, 0.35))
      .Needs("Branches")
      .AnyTurn();
  tree.Add("Gold leaves", Foliage(0.78, Hex(0xFFB326), Hex(0xFFDE55), 2).At(1.25, 2.9, 0.45))
      .Needs("Branches")
      .AnyTurn();
  tree.Add("Crown", Foliage(1.12, Hex(0xFF7A26), Hex(0xFFB13D), 3).At(0, 3.45, 0.65))
      .Needs("Branches")
      .AnyTurn();
  // The swing and the owl belong on the perch in Branches, whose curve passes (1.65, 1.85, 0.05)
  // and ends at (2, 1.88, -0.2). Both positions are typed in, so a new perch needs new ones.
  tree.Add("Swing", TyreSwing().Turn(20).At(1.85, 1.87, -0.09)).Needs("Branches");
  tree.Add("Owl", Owl().Turn(-15).At(1.66, 1.9, 0.02)).Needs("Branches");
  return tree;
}

Shape Railing(Vec3 from, Vec3 to, int posts) {
  const Vec3 rise = kUp * 0.32;
  return Box(0.055, 0.32, 0.055, 0)
             .Paint(kCream)
             .At(rise * 0.5)
             .Row(posts, (to - from) / (posts - 1.f))
             .At((from + to) * 0.5) +
         Tube({from + rise, to + rise}, 0.045).Paint(kCoral);
}

/// Starts at the origin, and swoops down towards the player.
Shape Slide() {
  // The profile is a trough with its floor from -0.05 to 0 and lips up to 0.12. The path drops
  // 1.43, so from 0.01 above a deck at 1.5 its end comes to 0.08 above the ground.
  const Shape run =
      Sweep(Rounded({{-0.26, -0.05},
                     {0.26, -0.05},
                     {0.26, 0.12},
                     {0.19, 0.12},
                     {0.18, 0},
                     {-0.18, 0},
                     {-0.19, 0.12},
                     {-0.26, 0.12}},
                    0.025),
            {{0, 0, 0.05}, {0, -0.08, -0.2}, {0, -0.75, -0.68}, {0, -1.32, -1.15}, {0, -1.43, -1.55}});
  return run.Paint(kSun);
}

Shape Telescope() {
  const Shape tube = Cone(0.05, 0.08, 0.42, 0.015).Paint(kBlue) +
                     Cylinder(0.095, 0.07, 0.015).Paint(kSun).At(0, 0.2, 0) +
                     Cylinder(0.07, 0.08, 0).Paint(kGlass).At(0, 0.2, 0);
  return Rod({0, 0, -0.13}, {0, 0.48, 0}, 0.02).Paint(kBark).Ring(3) + tube.Roll(-65).At(0.03, 0.52, 0);
}

const DioramaLayer& Deck(Diorama& model) {
  // Posts stand 0.06 in from the edge of the boards, which makes kSide 0.99 and kEnd 0.84.
  constexpr float kSide = kDeckWidth / 2 - 0.06, kEnd = kDeckDepth / 2 - 0.06;
  const Shape joists = Box(kDeckWidth + 0.1, 0.11, 0.12, 0.03).Row(3, {0, 0, 0.72}).At(0, -0.135, 0) +
                       Box(0.12, 0.11, kDeckDepth - 0.1, 0.03).Row(2, {0.7, 0, 0}).At(0, -0.21, 0);
  DioramaLayer& deck = model.Layer("Deck", joists.Paint(kBark));
  deck.Add("Boards", Boards(10, kDeckWidth, kDeckDepth, kCrust));
  // The rails leave two openings. In front, x = -0.99 to -0.4 is for the ladder at -0.7. The right
  // front corner, beyond x = 0.3 and ahead of z = -0.44, is for the slide at 0.66.
  deck.Add("Railing", Railing({kSide, 0, 0.4 - kEnd}, {kSide, 0, kEnd}, 6) +
                          Railing({-kSide, 0, -kEnd}, {-kSide, 0, kEnd}, 8) +
                          Railing({-kSide, 0, kEnd}, {kSide, 0, kEnd}, 9) +
                          Railing({-0.4, 0, -kEnd}, {0.3, 0, -kEnd}, 4))
      .Needs("Boards");
  // The foot is kDeckHeight below the boards, on the ground. At 18 degrees, 1.8 of ladder rises
  // 1.71 and leans in by 0.56, nearly the 0.58 by which it starts outside kEnd. Change the length
  // or the lean and that offset must follow.
  deck.Add("Ladder", RungLadder(0.38, kDeckHeight + 0.3).Pitch(18).At(-0.7, -kDeckHeight, -kEnd - 0.58))
      .Needs("Boards");
  deck.Add("Slide", Slide().Turn(-42).At(0.66, 0.01, -kEnd + 0.03)).Needs("Boards");
  deck.Add("Pennants", PennantString({-0.48, -0.08, -kEnd - 0.1}, {0.36, -0.08, -kEnd - 0.1}, 4, 0.22))
      .Needs("Boards");
  deck.Add("Telescope", Telescope().Turn(15).At(0.78, 0, -0.15)).Needs("Boards");
  return deck;
}

const DioramaLayer& Cabin(Diorama& model) {
  // The walls are 1.25 wide and 1.05 deep, so whatever hangs on them below sits at x = 0.625 or
  // -0.625, or near z = -0.525.
  DioramaLayer& cabin = model.Layer("Cabin", ClapboardWalls(1.25, 1.05, 0.85, 0.5, Hex(0x5FE0D0)) +
                                                 PaneWindow(Arch(0.4, 0.48)).Turn(90).At(-0.625, 0.45, 0));
  cabin.Add("Door", PlankDoor(0.42, 0.68, kCoral).At(-0.28, 0.005, -0.525));
  cabin.Add("Window", PaneWindow(Rectangle(0.38, 0.38, 0.04)).At(0.28, 0.52, -0.525));
  cabin.Add("Porthole", PaneWindow(Circle(0.21), kSun).Turn(90).At(0.625, 0.45, 0));
  cabin.Add("Star", Extrude(Star(5, 0.17, 0.085), 0.08, 0.015).Paint(kSun).At(0, 0.98, -0.535));
  // The roof has to match the gable: a rise of 0.5 over half the width, 0.625, is a slope of about
  // 38.6 degrees, and the peak is at 0.85 + 0.5 = 1.35.
  cabin.Add("Roof", LappedRoof(1.3, 0.98, 38.6, kViolet).At(0, 1.35, 0));
  cabin.Add("Flag", PennantPole(0.52, kSky).At(0, 1.42, -0.58)).Needs("Roof");
  return cabin;
}

Shape Blanket() {
  return Repeat(25, [](int i) {
    // The mix is 0 where column and row are both even, 1 where both are odd and 0.5 elsewhere,
    // which gives the gingham. Square 7 is column 2, row 1: half red, at x = 0, z = -0.2.
    const int column = i % 5, row = i / 5;
    return Box(0.25, 0.04, 0.2, 0)
        .Paint(Mix(kWhite, kRed, 0.5f * (column % 2 + row % 2)))
        .At(0.25 * (column - 2), 0.01, 0.2 * (row - 2));
  });
}

Shape AppleBasket() {
  return Cone(0.15, 0.2, 0.2, 0.03).Paint(kWood).Stripes(kSand, {0, 0.07, 0}).On(0, 0, 0) +
         Torus(0.19, 0.022, 180).Paint(kWood).Turn(-90).Pitch(90).Scale(1, 1.3, 1).At(0, 0.18, 0) +
         Ball(0.085).Paint(kRed).At(0, 0.23, -0.09).Ring(3);
}

Shape Pie() {
  return Cone(0.14, 0.19, 0.08, 0.015).Paint(kSky).On(0, 0, 0) +
         Slab(Scallop(10, 0.21, 0.025), 0.04, 0).Paint(kCrust).At(0, 0.09, 0) +
         Cylinder(0.15, 0.05, 0).Paint(kPlum).At(0, 0.095, 0) +
         Box(0.28, 0.02, 0.035, 0).Paint(kCrust).Row(3, {0, 0, 0.085}).At(0, 0.125, 0).Ring(4);
}

Shape Fox() {
  // The paint limit is relative to the head's own centre, because painting comes before the move:
  // -0.03 ends up at y = 0.47. The tail is never moved, so its limit of 0.33 is a height on the
  // finished fox.
  const Shape head = Ellipsoid(0.21, 0.17, 0.17).Paint(kFox).PaintBelow(kWhite, -0.03).At(0, 0.5, -0.03);
  const Shape side =
      Cone(0.085, 0, 0.2, 0.015).Paint(kFox).PaintAbove(kCocoa, 0.01).Roll(-18).At(0.13, 0.7, -0.02) +
      Capsule(0.045, 0.24).Paint(kFox).PaintBelow(kCocoa, -0.04).At(0.075, 0.12, -0.14);
  const Shape tail =
      Tube({{0.05, 0.08, 0.12}, {0.28, 0.14, 0.12}, {0.36, 0.45, 0.08}}, {0.05, 0.12, 0.12, 0.03})
          .Paint(kFox)
          .PaintAbove(kWhite, 0.33);
  // BeadFace is given the head already in place, so its result is added without a move of its own.
  return Ellipsoid(0.17, 0.22, 0.17).Paint(kFox).At(0, 0.19, 0) + Ball(0.1).At(0, 0.27, -0.08) + head +
         BeadFace(head, 0.028) + Ellipsoid(0.07, 0.05, 0.09).At(0, 0.46, -0.18) +
         Ball(0.028).Paint(kInk).At(0, 0.48, -0.265) + side.MirrorX() + tail;
}

const DioramaLayer& Picnic(Diorama& model) {
  DioramaLayer& picnic = model.Layer("Picnic", Blanket());
  picnic.Add("Basket", AppleBasket().At(-0.38, 0.03, 0.02));
  picnic.Add("Pie", Pie().At(0.02, 0.03, -0.26));
  picnic.Add("Fox", Fox().At(0.28, 0.03, 0.2));
  return picnic;
}

Shape Hedgehog() {
  const Shape back = Dome(0.26, 0.28).Paint(kBark), head = Ball(0.13).Paint(kSand).At(0, 0.12, -0.21);
  const Shape spine = Cone(0.06, 0, 0.14, 0).Gradient(kBark, kWood).At(0, 0.05, 0);
  // The test keeps spines off the lower rim and off the front, where the head is. Each spine is
  // 0.14 long but raised only 0.05, so its base stays 0.02 under the skin and shows no gap.
  return back + Scatter(spine, back, 26, [](Vec3 p) { return p.y > 0.05 && p.z > -0.17; }) + head +
         BeadFace(head, 0.024) + Cone(0.07, 0.02, 0.12, 0).Pitch(-90).Paint(kSand).At(0, 0.1, -0.35) +
         Ball(0.03).Paint(kInk).At(0, 0.1, -0.41);
}

Shape FallenLeaves() {
  // Steps of 16.4 degrees carry 22 leaves once round the tree, the last at 344.4. The turn of 67
  // degrees per leaf keeps neighbours from lying parallel.
  return Repeat(22, [](int i) {
    return Slab(Oval(0.2, 0.11), 0.02, 0)
        .Paint(Mix(kSun, kCoral, 0.5f * (i % 3)))
        .Turn(67 * i)
        .At(Around(16.4 * i, Vary(i, 1, 2.15), 0.005));
  });
}

void TreeHouse(Diorama& model) {
  model.yaw = 18;
  // The declarators run from left to right, so the layers are made in this order. The references
  // are still used after further calls to Layer, which therefore must not move the layers it has
  // already made.
  const DioramaLayer &tree = Tree(model), &deck = Deck(model), &cabin = Cabin(model), &picnic = Picnic(model);

  DioramaLayer& garden = model.Layer("Garden", Plot(Scallop(10, 2.45, 0.1), Hex(0x9AD655)) + FallenLeaves());
  garden.Add(tree, {0, 0, 0.65});
  garden.Add(deck, {0, kDeckHeight, 0.45}).Needs("Tree");
  // The cabin is given in garden coordinates, not relative to the deck, though it stands on it.
  // Moving the deck means moving this by the same amount.
  garden.Add(cabin, {-0.12, kDeckHeight, 0.62}).Needs("Deck");
  garden.Add(picnic, {0.3, 0, -1.68});
  garden.Add("Hedgehog", Hedgehog().Turn(-50).At(-1.15, 0, -1.5));
  garden.Add("Fence", PicketFence(7, 0.45).Turn(-35).At(-1.15, 0, 1.7));
  garden.Add("Bush", Bush(0.42).At(-1.7, 0, -0.1)).AnyTurn();
  // The logs have a radius of 0.12, so the lower two touch at a spacing of 0.24. One resting in
  // the groove between them has its centre 0.24 * 0.866 higher, at about 0.33.
  garden.Add("Woodpile", SawnLog(0.12, 0.6).Turn(90).Row(2, {0.24, 0, 0}).At(0.7, 0.12, 1.75) +
                             SawnLog(0.12, 0.6).Turn(90).At(0.7, 0.33, 1.75));
}

const Recipe kTreeHouse({"House", 4, "tree_house", "Tree House", "ツリーハウス", {.gems = 20}, kSpecial},
                        TreeHouse);

}  // namespace
}  // namespace kitbloom
