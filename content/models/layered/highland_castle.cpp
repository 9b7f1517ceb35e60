// A castle on an island in a Highland loch, whose monster has come up to hear the piper.
#include "../britain.h"

namespace kitbloom {
namespace {

// Builds a castle scene from five layers: keep, gate, monster, glen and the loch that holds them.
// HighlandCastle makes each layer with its base solid and hands it to an Add function, which fills
// it with named parts; the loch comes last, takes in the other four and then gets its own loose
// parts. Heights inside a layer are measured from that layer's own foot, and the loch sets keep
// and gate on the island. The sizes and ground levels shared between functions are the constants
// here, so a change to one moves what is built on it.
constexpr float kKeep = 1.1;
/// The tops of the island and of the shore, above the water.
constexpr float kIsland = 0.32, kShore = 0.2;
constexpr Color kGranite = Hex(0xCFC5D2), kDressing = Hex(0xFFF3DE), kTurretBlue = Hex(0x4F6BC4);
constexpr Color kLoch = Hex(0x3BA4F0), kScales = Hex(0x2FC48D), kHeather = Hex(0xB46BE0),
                kGinger = Hex(0xE07B2E);

Shape LitWindow(float width, float height) {
  // The bar starts 0.03 above the sill and stops 0.05 short of the top: for a height of 0.34 it
  // runs from 0.03 to 0.29.
  return LancetWindow(width, height, kDressing, kSun) +
         Box(0.02, height - 0.08, 0.075, 0).Paint(kBark).On(0, 0.03, 0);
}

Shape ArrowSlit() {
  return (Box(0.04, 0.2, 0.05, 0) + Box(0.11, 0.04, 0.05, 0).At(0, 0.02, 0)).Paint(kInk);
}

Shape Ivy() {
  return Repeat(26, [](int i) {
    // The leaves climb from 0.08 to 0.655 while their spread narrows from 0.36 to 0.135 either
    // side. Each lies 0.001 further out than the last, so that overlapping faces don't share a
    // plane. The offsets of 20 and 50 give place, tilt and colour different keys into Vary.
    const Vec3 place(Vary(i + 20, -1, 1) * (0.36 - 0.009 * i), 0.08 + 0.023 * i, 0.001 * i);
    return Extrude(Heart(0.17), 0.04, 0)
        .Roll(Vary(i, -40, 40))
        .Paint(Mix(kPine, kLime, Vary(i + 50, 0.1, 0.7)))
        .At(place);
  });
}

/// The garret, between gables that rise in crow steps.
Shape Garret() {
  // All four slabs stand on the same foot. Each is 0.12 taller and 0.2 shallower than the one
  // before, so together they show a step 0.1 deep on both slopes.
  const Shape gable =
      Repeat(4, [](int step) { return Box(0.1, 0.3 + 0.12 * step, 0.74 - 0.2 * step, 0.02).On(0, 0, 0); });
  return Box(0.7, 0.24, 0.66, 0).Paint(kGranite).On(0, 0, 0) +
         gable.Paint(kDressing).At(0.34, 0, 0).MirrorX();
}

// Expects a layer whose base is the lower wall, 0.8 high. Each storey starts a little inside the
// one below: the hall at 0.76 ends at 1.61, and the battlements begin at 1.57. Raising one storey
// means raising those above it by the same amount.
void AddKeep(DioramaLayer& keep) {
  keep.Add("Door", PlankDoor(0.36, 0.5, kBark, kDressing).Turn(-90).At(kKeep / 2, 0, 0));
  keep.Add("Ivy", Ivy().At(0.1, 0, kKeep / 2));
  keep.Add("Hall", (Masonry(kKeep, 0.85, kKeep, kGranite) + Cornice(kKeep + 0.06, kKeep + 0.06, kDressing))
                       .At(0, 0.76, 0));
  keep.Add("Windows", OnEveryWall(LitWindow(0.19, 0.34).Row(2, {0.56, 0, 0}), kKeep).At(0, 1, 0));
  const Shape banner = HeraldicShield(0.24, kSun).Scale(1, 1.6, 1) +
                       Box(0.3, 0.035, 0.08, 0).Paint(kBark).At(0, 0.46, 0) +
                       Extrude(Polygon(4, 0.085), 0.08, 0).Scale(1, 1.4, 1).Paint(kLondonRed).At(0, 0.27, 0);
  keep.Add("Banner", banner.At(0, 0.98, -kKeep / 2));
  keep.Add("Battlements", Battlements(kKeep + 0.12, kKeep + 0.12, kDressing).At(0, 1.57, 0));
  keep.Add("Garret", Garret().At(0, 1.67, 0));
  // The turn runs the ridge along x, between the gables. The roof is 0.6 long, so its ends at 0.3
  // are buried 0.01 in the gables, whose inner faces are at 0.29.
  const Shape slates = Extrude(Gable(0.74, 0.38), 0.6, 0).Turn(90).Paint(kTurretBlue);
  keep.Add("Roof", slates.Stripes(Lighter(kTurretBlue, 0.12), {0, 0.12, 0}).At(0, 1.9, 0));
  // The profile starts at a radius of 0.04 and widens to 0.16, so the turret seems to grow out of
  // the wall's corner. Its roof starts 0.02 below the top of the stone.
  const Shape turret = Lathe({{0.04, 0}, {0.16, 0.17}, {0.16, 0.5}}, 0.02).Paint(kGranite) +
                       ConeRoof(0.21, 0.36, kTurretBlue).At(0, 0.48, 0);
  keep.Add("Turrets", OnEveryCorner(turret, kKeep + 0.04).At(0, 1.4, 0)).Needs("Battlements");
  keep.Add("Flag", Flagpole(0.68, ScottishFlag(0.56)).At(0, 2.25, 0));
}

// The window must face -z and be centred on its own origin, as ArrowSlit is. LitWindow stands on
// its origin instead, which is why AddGate lowers it by 0.12 before passing it in.
Shape RoundTower(float radius, float height, const Shape& window) {
  const Shape stone = Box(0.13, 0.07, 0.04, 0).Paint(Darker(kGranite, 0.15)).At(0, 0.3, -radius);
  // The stones are turned by 45 degrees before the ring of four, so they fall between the windows.
  // The cap ends 0.01 above the given height.
  return Lathe({{1.15 * radius, 0}, {radius, 0.25}, {radius, height}}, 0.02).Paint(kGranite) +
         Cylinder(radius + 0.05, 0.1, 0.03).Paint(kDressing).At(0, height - 0.04, 0) +
         (window.At(0, height - 0.32, 0.01 - radius) + stone.Turn(45)).Ring(4);
}

void AddGate(DioramaLayer& gate) {
  // The crossbars are 0.42 wide and the gateway 0.4, so their ends run into the stone.
  const Shape bars =
      Box(0.03, 0.4, 0.03, 0).Row(4, {0.095, 0, 0}) + Box(0.42, 0.03, 0.035, 0).Row(3, {0, 0.11, 0});
  gate.Add("Portcullis", bars.Paint(kIron).At(0, 0.34, -0.07));
  // This opening, 0.38 by 0.5, is slightly smaller than the wall's 0.4 by 0.52, so the trim covers
  // the wall's edge.
  gate.Add("Arch", Extrude(Portal(0.6, 0.62, 0.38, 0.5), 0.08, 0.02).Paint(kDressing).At(0, 0, -0.16));
  gate.Add("Wall walk", Battlements(1.1, 0.42, kDressing).At(0, 0.7, 0));
  gate.Add("Arms",
           (HeraldicShield(0.2, kBlue) + Ball(0.045).Paint(kSun).At(0, 0.14, -0.02)).At(0, 0.56, -0.23));
  gate.Add("Tall tower", RoundTower(0.28, 1.1, LitWindow(0.16, 0.28).At(0, -0.12, -0.01)).At(0.75, 0, 0));
  // The radius of 0.37 overhangs the tower's cap, which is 0.28 + 0.05 = 0.33. The spire starts at
  // the tower's height of 1.1, so the two change together.
  gate.Add("Spire", ConeRoof(0.37, 0.62, kTurretBlue).At(0.75, 1.1, 0));
  gate.Add("Low tower", RoundTower(0.24, 0.85, ArrowSlit()).At(-0.72, 0, 0));
  const Shape merlons = Box(0.12, 0.15, 0.08, 0.02).Paint(kDressing).At(0, 0.06, -0.24).Ring(8);
  gate.Add(
      "Lookout",
      (merlons + Cylinder(0.27, 0.03, 0).Paint(kWood) + PennantPole(0.55, kLondonRed)).At(-0.72, 0.86, 0));
}

/// A loop of the monster's back, with spines along it.
Shape Hump(float radius, float girth, int count) {
  // Spines are made at the top of the loop and rolled about its centre, spread evenly to both
  // sides. Three come at about -47, 0 and 47 degrees; six at about 12, 35 and 58 either way. Their
  // feet are 0.2 of the girth beneath the skin, so no gap shows.
  const Shape spines = Repeat(count, [=](int i) {
    return Cone(0.5 * girth, 0.01, 0.8 * girth, 0.015)
        .At(0, radius + 1.2 * girth, 0)
        .Roll(140.f / count * (i - (count - 1) / 2.f));
  });
  return Torus(radius, girth, 180).Roll(-90).Turn(90).Gradient(kTeal, kScales) + spines.Paint(kSun);
}

Shape MonstersNeck() {
  // The outline has a radius of 1, so the last list gives the neck's thickness directly, from 0.27
  // down to 0.15.
  const Shape neck =
      Sweep(Polygon(20, 1), {{0, 0, 0}, {0, 0.2, 0}, {-0.06, 0.65, 0}, {0.04, 1.1, 0}}, {0.27, 0.19, 0.15});
  // Hit finds the skin from a point outside the neck, looking inwards along x, so spines and
  // scutes follow its bends. Spines come from the -x side and scutes from the +x side. Keep the
  // heights within the neck's 0 to 1.1, or there is no skin to meet.
  const Shape spines = Repeat(4, [&](int i) {
    return Cone(0.07, 0.01, 0.16, 0.015).At(Hit(neck, {-1, 0.18 + 0.19 * i, 0}, kRight));
  });
  const Shape scutes = Repeat(4, [&](int i) {
    return Ellipsoid(0.085, 0.03, 0.11).At(Hit(neck, {1, 0.14 + 0.17 * i, 0}, -kRight));
  });
  return neck.Gradient(kTeal, kScales) + spines.Paint(kSun) + scutes.Paint(kLemon);
}

/// Faces the player.
Shape MonstersHead() {
  const Shape eye = Ball(0.085).Paint(kSnow) + Ball(0.05).Paint(kInk).At(0.015, 0.005, -0.05) +
                    Ball(0.016).Paint(kWhite).At(0.01, 0.03, -0.092);
  const Shape snout = Ellipsoid(0.22, 0.16, 0.26).At(0, -0.06, -0.2);
  // Half of the mouth's 150 degree arc is 75, so the turn centres it. It lies 0.04 below the
  // snout's middle, where the snout has shrunk to about 0.213 by 0.252; the scaled arc is 0.212 by
  // 0.252, so about half its thickness shows.
  return (Ball(0.25) + snout).Paint(kScales) + eye.At(0.12, 0.11, -0.15).MirrorX() +
         Torus(0.2, 0.014, 150).Turn(-75).Scale(1.06, 1, 1.26).Paint(kInk).At(0, -0.1, -0.2) +
         (Ball(0.022).Paint(kPine).At(0.07, 0.04, -0.38) + Ball(0.055).Paint(kPink).At(0.2, -0.01, -0.09))
             .MirrorX();
}

Shape Tartan(const Shape& cloth) {
  // The order matters: the plain colour goes on first, then stripes across x, then stripes across
  // z over both.
  return cloth.Paint(kLondonRed).Stripes(kPine, {0.13, 0, 0}, 0.3).Stripes(kNavy, {0, 0, 0.13}, 0.25);
}

void AddMonster(DioramaLayer& monster) {
  // The head's centre is 0.1 above the end of the neck and its radius is 0.25, so the joint is
  // hidden. Scarf, flippers and bonnet are also placed from these two points and follow if the
  // neck is moved.
  const Vec3 neck(0.9, 0, 0), head = neck + Vec3(0.07, 1.2, 0);
  monster.Add("Tail", Sweep(Polygon(12, 1), {{0, 0, 0}, {0, 0.1, 0}, {-0.06, 0.3, 0}, {-0.22, 0.44, 0}},
                            {0.11, 0.08, 0.01})
                          .Gradient(kTeal, kScales)
                          .At(-1.22, 0, 0));
  monster.Add("Small hump", Hump(0.2, 0.1, 3).At(-0.72, 0, 0));
  monster.Add("Big hump", Hump(0.31, 0.16, 6).At(0.09, 0, 0));
  monster.Add("Neck", MonstersNeck().At(neck));
  monster.Add(
      "Flippers",
      Ellipsoid(0.11, 0.045, 0.2).Pitch(22).Turn(-20).Paint(kScales).At(0.07, 0.1, -0.35).MirrorZ().At(neck));
  const Shape scarf = Torus(0.17, 0.06) + Box(0.12, 0.28, 0.05, 0.02).Roll(-15).At(-0.05, -0.14, -0.21);
  monster.Add("Scarf",
              scarf.Paint(kLondonRed).Stripes(kSnow, {0.14, 0, 0}, 0.3).At(neck + Vec3(-0.02, 0.88, 0)));
  // The head is modelled facing -z and the monster swims towards +x. A turn of -90 would look
  // straight ahead; -80 leaves the face 10 degrees towards the player.
  monster.Add("Head", MonstersHead().Turn(-80).At(head));
  const Shape bonnet = Tartan(Ellipsoid(0.23, 0.08, 0.23).At(0, 0.07, 0)) +
                       Cylinder(0.16, 0.07, 0).Paint(kNavy) + Ball(0.06).Paint(kSun).At(0, 0.18, 0);
  monster.Add("Bonnet", bonnet.Roll(18).At(head + Vec3(-0.07, 0.22, 0)));
}

/// Green at its foot, purple with heather higher up, and capped with snow.
Shape Mountain() {
  // Every point is a fraction of radius and height, so the three peaks share one profile at
  // different sizes.
  const auto peak = [](float radius, float height) {
    return Lathe(Curve({{radius, 0},
                        {0.75 * radius, 0.35 * height},
                        {0.28 * radius, 0.86 * height},
                        {0, height}}))
        .Ribbed(5, 0.14);
  };
  // The snow line waves between 1.13 and 1.27. The two lesser peaks are 1.05 and 0.8 high, so the
  // main one alone is capped.
  const Region snow = [](Vec3 p) { return p.y > 1.2 + 0.07 * Sin(5 * Bearing(p)); };
  const Shape rock = peak(0.62, 1.7) + peak(0.42, 1.05).At(-0.2, 0, -0.3) + peak(0.36, 0.8).At(0.25, 0, -0.2);
  return rock.Paint(Hex(0xA58BE6))
      .Tint(kLeaf, [](Vec3 p) { return Ramp(0.55, 0.15, p.y); })
      .PaintWhere(kSnow, snow, 0.06);
}

Shape HighlandCow() {
  const Detail coarse(0.8);
  const Shape horn = Tube({{0.08, 0.08, 0}, {0.2, 0.09, 0}, {0.25, 0.19, 0}}, {0.03, 0.012}).Paint(kCream);
  const Shape head = Ball(0.13).Paint(kGinger) + Ellipsoid(0.09, 0.06, 0.06).Paint(kPink).At(0, -0.06, -0.1) +
                     Ellipsoid(0.04, 0.075, 0.04).Paint(kOrange).Row(4, {0.055, 0, 0}).At(0, 0.07, -0.095) +
                     (horn + Ball(0.014).Paint(kInk).At(0.035, -0.05, -0.152)).MirrorX();
  // One leg mirrored twice makes four. They reach 0.16 and the body starts at 0.1, so their tops
  // are hidden.
  return Box(0.32, 0.3, 0.5, 0.12).Paint(kGinger).At(0, 0.25, 0) + head.At(0, 0.36, -0.26) +
         Cylinder(0.05, 0.16, 0).Paint(kCocoa).On(0.09, 0, 0.15).MirrorX().MirrorZ();
}

Shape BlackfacedSheep() {
  return Billow(0.2).Turn(90).On(0, 0.07, 0) +
         (Ellipsoid(0.06, 0.07, 0.075).At(0, 0.22, -0.21) + Ellipsoid(0.12, 0.02, 0.03).At(0, 0.25, -0.19) +
          Box(0.035, 0.12, 0.035, 0).On(0.05, 0, 0.08).MirrorX().MirrorZ())
             .Paint(kInk);
}

Shape Thistle() {
  return (Rod(kZero, kUp * 0.3, 0.02) + Ball(0.07).At(0, 0.32, 0)).Paint(kPine) +
         Leaf(0.24, 0.1, 50, 0.03).Pitch(-25).Ring(4).Paint(kLeaf) +
         Cone(0.04, 0.09, 0.12, 0.025).Paint(kHeather).At(0, 0.42, 0);
}

Shape Heather() {
  const Shape sprigs = Repeat(14, [](int i) {
    // Distance grows with the square root of the index and each sprig turns 137.5 degrees, the
    // golden angle, which spreads them evenly without rows. The first stands upright in the
    // middle; the last is 0.2 out, leaning about 22 degrees and lower down.
    const float out = 0.055f * std::sqrt(static_cast<float>(i));
    return Ellipsoid(0.045, 0.12, 0.045)
        .Paint(Mix(kHeather, kPink, Vary(i, 0, 0.7)))
        .Pitch(-110 * out)
        .At(0, 0.3 - 0.55 * out, -out)
        .Turn(137.5 * i);
  });
  return Dome(0.24, 0.2).Paint(kPine) + sprigs;
}

void AddGlen(DioramaLayer& glen) {
  glen.Add("Mountain", Mountain().At(0, kShore - 0.02, 0.82)).AnyTurn();
  glen.Add("Heather", Heather().At(0.3, kShore - 0.02, 0.02)).AnyTurn();
  glen.Add("Fir", FirTree(0.85).At(-0.28, kShore, -0.1));
  glen.Add("Cow", HighlandCow().Turn(-10).At(0.05, kShore, -1));
  glen.Add("Sheep", BlackfacedSheep().Turn(-60).At(0.32, kShore, -0.5));
  glen.Add("Thistle", Thistle().At(-0.38, kShore, -0.95));
}

Shape Piper() {
  const Detail coarse(0.7);
  // The hands lie close to the pipe that runs from the mouth at (0, 0.74, -0.17) to (0, 0.32,
  // -0.3). Move them with it.
  const Townsperson man{.shirt = kPine,
                        .trousers = kSnow,
                        .hair = kGinger,
                        .leftHand = {-0.04, 0.42, -0.25},
                        .rightHand = {0.05, 0.5, -0.24}};
  // The drones share a root and fan out to separate tips; using tip for both rod and ball keeps
  // the ball on the end.
  const Shape drones = Repeat(3, [](int i) {
    const Vec3 tip(0.28 + 0.1 * i, 1.08 - 0.12 * i, 0.05);
    return Rod({0.2, 0.55, -0.05}, tip, 0.022).Paint(kCocoa) + Ball(0.04).Paint(kCream).At(tip);
  });
  return man.Figure() + Tartan(Cone(0.23, 0.17, 0.2, 0)).At(0, 0.28, 0) + drones +
         Ellipsoid(0.15, 0.11, 0.11).Paint(kLondonRed).At(0.16, 0.52, -0.14) +
         Rod({0, 0.74, -0.17}, {0, 0.32, -0.3}, 0.02).Paint(kCocoa) +
         Ellipsoid(0.21, 0.07, 0.21).Paint(kNavy).At(0, 0.96, 0) +
         Ball(0.045).Paint(kLondonRed).At(0, 1.05, 0);
}

/// Grass on a rim of rock.
Shape Land(const Outline& shore, float height) {
  // For a height of 0.32 the rock fills -0.05 to 0.27 and the turf 0.2 to 0.32, so the grass tops
  // out at exactly the given height. The turf is inset by 0.04, which leaves the rim in view.
  return Slab(shore, height, 0.08).Gradient(kSlate, kStone).On(0, -0.05, 0) +
         Slab(Inset(shore, 0.04), 0.12, 0.05).Paint(kGrass).At(0, height - 0.06, 0);
}

Shape Footbridge() {
  const Shape span = Extrude(Portal(0.5, 0.34, 0.3, 0.24), 0.36, 0).Row(2, {0.5, 0, 0});
  return span.Paint(kGranite) + Box(1.04, 0.12, 0.07, 0.025).Paint(kDressing).At(0, 0.37, 0.17).MirrorZ();
}

Shape LeapingSalmon() {
  // The fish is made straight and then bent, so that tail and eyes follow the curve.
  const Shape fish = Ellipsoid(0.075, 0.21, 0.055).Paint(kCoral).At(0, 0.29, 0) +
                     Extrude({{-0.1, 0}, {0, 0.04}, {0.1, 0}, {0, 0.16}}, 0.035, 0).Paint(kRed) +
                     Ball(0.018).Paint(kInk).At(0, 0.42, 0.038).MirrorZ();
  return fish.Bend(110).At(-0.04, 0, 0) + Ripples(0.18);
}

void AddLoch(DioramaLayer& loch) {
  // Two arches 0.5 wide span x = 0.12 to 1.12. The island ends at 0.215 and the glen begins at
  // 1.02, so both ends rest about 0.1 inside the land. The piper's height of 0.34 is that of the
  // deck.
  loch.Add("Bridge", Footbridge().At(0.62, 0, 0.85));
  loch.Add("Piper", Piper().Scale(0.62).Turn(-25).At(0.62, 0.34, 0.85));
  const Shape step = Cornice(0.46, 0.16, kDressing, 0.1);
  loch.Add("Steps",
           Repeat(3, [&](int i) { return step.Scale(1, 3 - i, 1).At(0, 0, -0.13 * i); }).At(-1.1, 0, -0.3));
  loch.Add("Boat", Dinghy(kCoral).Scale(0.62).Turn(15).At(-1.78, 0, -0.72));
  loch.Add("Rocks", Rock(0.2, 3).At(-1.95, 0, -1.65) + Rock(0.12, 5).At(-1.68, 0, -1.8)).AnyTurn();
  loch.Add("Boulder", Rock(0.22, 8, kSteel).At(0.6, 0, 1.75)).AnyTurn();
  // Shares its x and z with the larger rock above, so the gull perches there; move them together.
  loch.Add("Gull", PerchedBird(kSnow, kSteel, kSnow).Scale(0.55).Turn(-50).At(-1.95, 0.2, -1.65));
  loch.Add("Waves", Wavelets(4).At(0.62, 0, -0.3)).Turns({0});
  loch.Add("Salmon", LeapingSalmon().Turn(-30).At(1.95, 0, -1.35));
  loch.Add("Bush", Bush(0.24).At(-1.98, kIsland, 0.8));
  loch.Add("Pine", FirTree(1.15).At(-0.2, kIsland, 1.6));
}

void HighlandCastle(Diorama& model) {
  DioramaLayer& keep = model.Layer("Keep", Masonry(kKeep, 0.8, kKeep, kGranite));
  AddKeep(keep);
  DioramaLayer& gate = model.Layer("Gate", Extrude(Portal(1.2, 0.72, 0.4, 0.52), 0.3, 0.02).Paint(kGranite));
  AddGate(gate);
  DioramaLayer& monster =
      model.Layer("Monster", Slab(Rectangle(2.9, 0.85, 0.42), 0.05, 0.02).Paint(kShallows));
  AddMonster(monster);
  DioramaLayer& glen = model.Layer("Glen", Land(Rectangle(1.32, 2.9, 0.5), kShore));
  AddGlen(glen);

  DioramaLayer& loch = model.Layer("Loch", Plot(Rectangle(4.8, 4.3, 0.6), kLoch, kBlue));
  loch.Add("Island", Land(Rectangle(2.55, 2.3, 0.5), kIsland).At(-1.06, 0, 0.9));
  loch.Add(glen, {1.68, 0, 0.64});
  // Keep and gate are sunk 0.01 into the turf so that no gap shows beneath them. The glen stays at
  // zero because its base solid already includes the land's height.
  loch.Add(keep, {-1.15, kIsland - 0.01, 1.2});
  loch.Add(gate, {-1.1, kIsland - 0.01, 0.2});
  loch.Add(monster, {0.1, 0, -1.45});
  AddLoch(loch);
}

const Recipe kHighlandCastle(
    {"Great Britain", 3, "highland_castle", "Highland Castle", "ハイランドの古城", {.videos = 2}},
    HighlandCastle);

}  // namespace
}  // namespace kitbloom
