// The pooled effects. Their roots stand in the scene, so lengths are scene units except on a picture's own
// little canvas.

#include "core/effects/flying_icons.h"
#include "core/effects/timed_life.h"
#include "core/pool/prefabs_mgr.h"
#include "engine/motion/particles.h"
#include "engine/motion/trail.h"
#include "engine/resources/resources.h"
#include "engine/scene/camera.h"
#include "engine/ui/canvas.h"
#include "templates/kit/elements.h"
#include "templates/kit/motion.h"
#include "templates/stage/stage.h"

namespace kitbloom {
namespace {

/// A child in which pictures are measured in canvas units.
Node& AddEasel(Node& root) {
  // The scale is on this child and not on the root, so components on the root keep working in
  // scene units.
  Node& easel = root.AddChild("easel");
  easel.SetLocalScale(Vec3(kCanvasScale));
  return easel;
}

// Makes "show" the default state, so the effect needs no call to start it. It adds the animator
// itself, so call it once for each root and chain the tracks onto the result.
AnimationState& AddOpeningState(Node& root) {
  Animator& animator = root.Add<Animator>();
  animator.defaultState = "show";
  return animator.AddState("show");
}

/// An icon of `size` canvas units that pops up, with a ribbon behind it.
void AddFlyingIcon(Node& root, const std::string& sprite, float size, Color trail) {
  // The trail is on the root, outside the easel, so its width is converted by hand: an icon of 88
  // gives 52.8 canvas units times kCanvasScale.
  root.Add<Trail>(trail.WithAlpha(0.6f), 0.6f * size * kCanvasScale, 0.14f);
  root.Add<AutoClearTrail>();
  Node& icon = AddPicture(AddEasel(root), "icon", Centered(Vec2(size)), sprite).GetNode();
  AddOpeningState(root).Track(icon, property::Scale, {{0, 0.3f}, {0.2f, 1, ease::OutBack}});
}

void BuildFlyingCurrency(Node& root, const std::string& sprite, Color trail) {
  AddFlyingIcon(root, sprite, 88, trail);
  root.Add<EffectFlyCurrency>().curveFly = ease::InOut;
}

void BuildFlyingHint(Node& root) {
  AddFlyingIcon(root, "hint", 200, palette::kSun);
  // The delay outlasts the icon's pop of 0.2 s, so the hint is seen at full size before it leaves.
  // Delay and flight add up to 1 s.
  EffectFlyHint& flight = root.Add<EffectFlyHint>();
  flight.curveFly = ease::InOut;
  flight.timeDelay = 0.35f;
  flight.timeFly = 0.65f;
  // 0.45 of the icon's 200 units is 90, close to the 88 of a flying coin.
  flight.targetScale = Vec3(0.45f);
}

/// A ring that widens to `size` canvas units and fades, over a short flash.
void AddShockwave(Node& root, float size, Color color) {
  Node& easel = AddEasel(root);
  Node& flash = AddPicture(easel, "flash", Centered(Vec2(size)), "glow", kWhite).GetNode();
  Node& ring = AddPicture(easel, "ring", Centered(Vec2(size)), "ring", color).GetNode();
  // Separate groups, because the flash and the ring fade at different times. The flash is gone by
  // 0.25 s and the ring by 0.35 s, just before it reaches full width at 0.4 s.
  flash.Add<FadeGroup>();
  ring.Add<FadeGroup>();
  AddOpeningState(root)
      .Track(flash, property::Alpha, {{0, 0.9f}, {0.25f, 0}})
      .Track(ring, property::Scale, {{0, 0.2f}, {0.4f, 1, ease::OutCubic}})
      .Track(ring, property::Alpha, {{0.05f, 0.9f}, {0.35f, 0}});
}

// `speed` is the upper limit and half of it the lower: 11 gives speeds from 5.5 to 11. The strong
// drag makes the sparkles burst out and then hang.
void AddSparkles(Node& root, std::vector<Color> colors, int count, float speed) {
  root.AddChild("sparkles")
      .Add<ParticleSystem>(ParticleSystem::Settings{
          .sprite = LoadSprite("sparkle"),
          .colors = std::move(colors),
          .count = count,
          .startLifetime = 0.65f,
          .speed = {speed / 2, speed},
          .size = {0.3f, 0.6f},
          .spin = {-160, 160},
          .endScale = 0.3f,
          .drag = 5,
      });
}

/// A fountain that has fallen back by the time that the icons set out.
void BuildBurst(Node& root, const std::string& sprite, Color color) {
  root.Add<EffectCurrencyType2>();
  // The fountain emits for 0.4 s and an icon lives for 1 s, so the last is gone at 1.4 s. Raise
  // this delay along with either of them, or icons will vanish in mid-air.
  root.Add<AutoDeSpawn>().timeDelay = 1.5f;
  AddShockwave(root, 440, Mix(color, kWhite, 0.5f));
  AddSparkles(root, {color, kWhite}, 16, 11);
  // The directions from 52 to 128 degrees are centred on 90, straight up, and gravity pulls the
  // icons back down.
  root.AddChild("fountain")
      .Add<ParticleSystem>(ParticleSystem::Settings{
          .sprite = LoadSprite(sprite),
          .count = 26,
          .duration = 0.4f,
          .startLifetime = 1,
          .area = {0.5f, 0.2f},
          .direction = {52, 128},
          .speed = {4.5f, 9.5f},
          .size = {0.32f, 0.52f},
          .spin = {-200, 200},
          .gravity = 14,
          .drag = 0.4f,
      });
}

void BuildPartCorrect(Node& root) {
  // Just longer than the sparkles' life of 0.65 s and the shockwave's 0.4 s.
  root.Add<AutoDeSpawn>().timeDelay = 0.7f;
  AddShockwave(root, 280, kWhite);
  AddSparkles(root, {palette::kSun, palette::kSun, kWhite, palette::kTeal, palette::kCoral}, 16, 8.5f);
}

}  // namespace

void RegisterEffects(Resources& resources) {
  // Captures `resources` by reference, which is fine as `add` is used only during this call. The
  // stored builders hold no reference to it.
  const auto add = [&resources](PrefabName name, Resources::Builder builder) {
    resources.AddTemplate(ResourcePath(name), std::move(builder));
  };
  // The lambdas bind sprite and colour, so gold and gems share one layout each for flight and
  // burst.
  add(PrefabName::GoldFlyPrefab, [](Node& root) { BuildFlyingCurrency(root, "coin", palette::kSun); });
  add(PrefabName::GemFlyPrefab, [](Node& root) { BuildFlyingCurrency(root, "gem", palette::kViolet); });
  add(PrefabName::HintFlyEffect, BuildFlyingHint);
  add(PrefabName::GoldEffect2, [](Node& root) { BuildBurst(root, "coin", palette::kSun); });
  add(PrefabName::GemEffect2, [](Node& root) { BuildBurst(root, "gem", palette::kViolet); });
  add(PrefabName::EffectPartCorrect, BuildPartCorrect);
}

}  // namespace kitbloom
