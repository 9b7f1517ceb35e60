// The two scenes. The main scene's cover repeats the loading scene's picture, so the switch can't be seen.

#include "core/game_mgr.h"
#include "core/scenes/loading_mgr.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "templates/kit/elements.h"
#include "templates/kit/motion.h"
#include "templates/stage/stage.h"

namespace kitbloom {
namespace {

// The rays and the halo are centred here, and the logo stands 30 higher, at (0, 180).
constexpr Vec2 kLogoPosition{0, 150};

/// A toy that floats around the logo.
struct Trinket {
  const char* sprite;
  Vec2 position;
  float size;
  float degrees;
  Color tint = kWhite;
};

// The order sets the timing: AddSplash starts each trinket a little after the one before it.
// Entries without a tint stay white.
constexpr Trinket kTrinkets[] = {
    {"star", {-370, 620}, 120, 16},
    {"gem", {385, 590}, 112, -18},
    {"coin", {-400, -290}, 108, 12},
    {"gift", {375, -310}, 128, -12},
    {"sparkle", {-130, 760}, 56, 0, kWhite},
    {"sparkle", {470, 400}, 48, 0, palette::kSun},
    {"sparkle", {-480, -70}, 48, 0, palette::kSun},
    {"confetti", {150, 740}, 46, 35, palette::kTeal},
    {"confetti", {-475, 420}, 42, -25, palette::kViolet},
    {"confetti", {480, -90}, 42, 60, palette::kCoral},
    {"confetti", {-190, -420}, 44, -50, palette::kSky},
    {"sparkle", {170, -430}, 52, 0, kWhite},
};

/// Three beads that hop one after another, once.
void AddBeads(Node& splash, AnimationState& state) {
  constexpr Color kColors[] = {palette::kCoral, palette::kSun, palette::kTeal};
  Node& row = AddBox(splash, "beads", Around(anchor::kBottom, {0, 260}, {240, 100}));
  for (int i = 0; i < 3; ++i) {
    // The factor (i - 1) puts the beads at -76, 0 and 76, so the middle one stands in the centre
    // of the row.
    Node& bead = AddShape(row, "bead", Centered(Vec2(44), {(i - 1) * 76, 0}), kColors[i]).GetNode();
    // The beads start at 0, 0.09 and 0.18. A hop takes 0.32, so the next bead leaves while the
    // last is still in the air, and the third lands at 0.5.
    const float start = 0.09f * i;
    state.Track(bead, property::AnchoredY,
                {{start, 0}, {start + 0.16f, 40, ease::Out}, {start + 0.32f, 0, ease::In}});
  }
}

/// With `entering`, the logo and its trinkets pop in; else they stand there from the start.
Node& AddSplash(Node& canvas, std::string name, bool entering) {
  Node& splash = AddBox(canvas, std::move(name));
  AddBackdrop(splash, "backdrop", "Backgrounds/peach").takesTouches = true;
  AddPicture(splash, "rays", Centered(Vec2(2100), kLogoPosition), "Backgrounds/rays",
             kWhite.WithAlpha(0.45f));
  AddPicture(splash, "halo", Centered(Vec2(860), kLogoPosition), "Backgrounds/halo", palette::kCream);
  Node& logo = AddPicture(splash, "logo", Centered({720, 520}, kLogoPosition + Vec2(0, 30)), "Pictures/logo")
                   .GetNode();

  // The animator is needed whether or not the splash is entering, since the beads hop in both
  // cases. Without `entering`, the state simply gets no scale tracks.
  Animator& animator = splash.Add<Animator>();
  animator.defaultState = "show";
  AnimationState& show = animator.AddState("show");
  if (entering) show.Track(logo, property::Scale, {{0, 0.7f}, {0.35f, 1, ease::OutBack}});

  // With twelve trinkets, the first pops in at 0.05 and the last at 0.05 + 11 * 0.02 = 0.27, so
  // the last is at full size at 0.52.
  float start = 0.05f;
  for (const Trinket& trinket : kTrinkets) {
    const Place place = Centered(Vec2(trinket.size), trinket.position);
    Node& node = AddPicture(splash, "trinket", place, trinket.sprite, trinket.tint).GetNode();
    property::Roll(node, trinket.degrees);
    if (entering) show.Track(node, property::Scale, {{start, 0}, {start + 0.25f, 1, ease::OutBack}});
    start += 0.02f;
  }
  AddBeads(splash, show);
  return splash;
}

// Returns the canvas's node rather than the Canvas, so that a caller can hang content below it at
// once.
Node& AddCanvas(Node& scene, std::string name, DrawLayer layer) {
  return scene.AddChild(std::move(name)).Add<Canvas>(layer).GetNode();
}

void BuildLoadingScene(Node& scene) {
  scene.AddChild("LoadingMgr").Add<LoadingMgr>();
  AddSplash(AddCanvas(scene, "CanvasSplash", DrawLayer::Loading), "splash", true);
}

void BuildMainScene(Node& scene, Resources& resources) {
  GameMgr& gameMgr = scene.AddChild("GameMgr").Add<GameMgr>();
  // The game manager is given templates here, not built holders. They come from RegisterHolders.
  gameMgr.SpriteMgrPrefab = resources.Template(kSpriteHolderPath);
  gameMgr.MaterialMgrPrefab = resources.Template(kMaterialHolderPath);
  gameMgr.LayermaskMgrPrefab = resources.Template(kLayermaskHolderPath);

  // The game measures the canvas by this first child.
  AddShape(AddCanvas(scene, "CanvasHome", DrawLayer::Page), "background", Fill(), palette::kCream, 0);
  AddCanvas(scene, "CanvasPopupHome", DrawLayer::Popup);
  AddCanvas(scene, "CanvasGameplay", DrawLayer::Page);
  AddCanvas(scene, "CanvasPopupGameplay", DrawLayer::Popup);
  // Passing false shows the logo and the trinkets at full size, just as the loading scene's
  // animation leaves them. If they popped in a second time, the switch would show.
  AddSplash(AddCanvas(scene, "CanvasLoading", DrawLayer::Loading), "firstLoading", false);
}

}  // namespace

void RegisterScenes(Resources& resources) {
  resources.AddTemplate("Scenes/Loading", BuildLoadingScene);
  // A builder is called with the node alone, so the lambda brings the resources along by
  // reference. They must still exist when the scene is built.
  resources.AddTemplate("Scenes/GamePlay", [&resources](Node& scene) { BuildMainScene(scene, resources); });
}

}  // namespace kitbloom
