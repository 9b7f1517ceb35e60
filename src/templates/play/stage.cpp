/*
 * Equips a game controller's root with the scene objects around the model: the loading mark, the
 * victory's confetti and the colliders for turning. Lengths given in canvas units become scene
 * units through kCanvasScale. BuildStage stores what the controller needs later in its fields,
 * while AddTurnArea returns its node for the caller to keep or ignore.
 */
#include "core/game_mgr.h"
#include "core/holders/holders.h"
#include "engine/motion/particles.h"
#include "engine/resources/resources.h"
#include "engine/scene/collider.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "play/assemble_logic.h"
#include "templates/play/play_templates.h"

namespace kitbloom {
namespace {

// The game's mark, which beats once on the screen's loading cover.
Animator& AddLoadingMark(Node& root) {
  Node& holder = root.AddChild("spriteload");
  // This scale turns the picture's 240 canvas units into scene units. The beat therefore scales
  // the child, not this holder.
  holder.SetLocalPose(kModelCenter, kNoRotation, Vec3(kCanvasScale));
  Node& mark = AddPicture(holder, "mark", Centered(Vec2(240)), "logo_mark").GetNode();
  mark.Add<UiLayer>(DrawLayer::Raised);
  mark.Add<FadeGroup>();

  auto& animator = holder.Add<Animator>();
  animator.defaultState = AssembleLogic::stateLoad_hide;
  animator.realTime = true;
  // The mark is gone by 0.42, before an in-game cover started at the same moment has faded out at
  // 0.6.
  animator.AddState(AssembleLogic::stateLoad_hide)
      .Track(mark, property::Scale, {{0, 0.7f}, {0.25f, 1, ease::OutBack}})
      .Track(mark, property::Alpha, {{0.3f, 1}, {0.42f, 0}});
  return animator;
}

Node& AddConfetti(Node& root) {
  using namespace palette;
  Node& effect = Hidden(root.AddChild("effectWin"));
  const ParticleSystem::Settings burst{.sprite = LoadSprite("confetti"),
                                       .colors = {kCoral, kTeal, kSun, kViolet, kSky},
                                       .count = 45,
                                       .duration = 0.25f,
                                       .startLifetime = 3.4f,
                                       .speed = {7, 19},
                                       .size = {0.13f, 0.2f},
                                       .spin = {-260, 260},
                                       .flutter = {0.4f, 1.4f},
                                       .gravity = 4.5f,
                                       .drag = 2.4f};
  for (float side : {-1.f, 1.f}) {
    Node& cannon = effect.AddChild("cannon");
    cannon.SetLocalPosition({side * 2.9f, 0.2f, 0});
    // With 90 as straight up, the left cannon fires between 50 and 82 and the right one between 98
    // and 130, so both lean towards the middle.
    cannon.Add<ParticleSystem>(burst).settings.direction = {74 + side * 24, 106 + side * 24};
  }
  return effect;
}

}  // namespace

// Reads the current camera's view at the moment of the call; the result doesn't follow later
// changes of the view.
Rect SceneArea(Insets insets) {
  const Rect view = World::Current().GetCamera().View();
  return {view.min + Vec2(insets.left, insets.bottom) * kCanvasScale,
          view.max - Vec2(insets.right, insets.top) * kCanvasScale};
}

void BuildStage(Node& root, AssembleLogic& logic) {
  logic.parentContain = root;
  logic.animator_spriteload = AddLoadingMark(root);
  logic.effectWin = AddConfetti(root);
}

// Two overlapping boxes form a cross. For a bottom of 737, the middle column starts at 737, and
// the full width only one row of buttons higher.
Node& AddTurnArea(Node& root, std::string name, float bottom) {
  // From the screen's edges. The middle column reaches further up and down than the buttons let the sides.
  const float column = kScreenMargin + kIconButtonSize.x + kGap;
  const float row = kIconButtonSize.y + kGap;
  // In the order left, top, right, bottom. The three rows at the top match the right column's
  // hint, video and rotation icon.
  const Insets boxes[] = {{column, 200, column, bottom}, {0, kScreenMargin + 3 * row, 0, bottom + row}};

  Node& area = root.AddChild(std::move(name));
  for (const Insets& insets : boxes) {
    const Rect rect = SceneArea(insets);
    Node& box = area.AddChild("box");
    box.SetLocalPosition({rect.Center(), 5});
    // The layer comes from the GameMgr, which must be set up before a stage is built.
    box.SetLayer(GameMgr::Instance().layermaskMgr->TouchRotateLayer());
    box.Add<BoxCollider>(Vec3(rect.Extent(), 1));
  }
  return area;
}

}  // namespace kitbloom
