/*
 * Drives the game one frame at a time through Step. The clock moves first, since delays, routines
 * and tweens go by it, and drawing comes last, when doomed nodes are gone and layout is settled.
 * Components wait in lists of references that Enlist fills; the walks over them skip whatever has
 * vanished or is hidden. Hooks called from here go through Call, so one that throws a
 * std::exception doesn't end the frame. A scene switch is queued as a delay and so happens between
 * input and the frame hooks.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <stdexcept>

#include "engine/device/ad_service.h"
#include "engine/device/clock.h"
#include "engine/device/http.h"
#include "engine/device/log.h"
#include "engine/device/settings_store.h"
#include "engine/draw/painter.h"
#include "engine/motion/tween.h"
#include "engine/resources/resources.h"
#include "engine/ui/pointer_router.h"

namespace kitbloom {
namespace {

/// Seconds. After a longer stall, motion carries on from where it was and doesn't jump.
constexpr double kLongestStep = 0.1;

}  // namespace

// Members are built in the order of their declaration, which matters here: `uiInput_` needs the
// camera's screen size, and `gameInput_` starts as a copy of `uiInput_`.
World::World(const Device& device, std::string contentFolder)
    : device_(device),
      camera_(device.display.Resolution()),
      clockAtStart_(device.clock.Seconds()),
      uiInput_(Vec2(camera_.ScreenSize()) / 2.f),
      gameInput_(uiInput_),
      resources_(std::make_unique<Resources>(std::move(contentFolder))),
      pointerRouter_(std::make_unique<PointerRouter>()),
      painter_(std::make_unique<Painter>()),
      routines_(std::make_unique<Routines>()),
      tweens_(std::make_unique<Tweens>()),
      scene_(new Node("scene")),
      shelf_(new Node("templates")) {
  if (current_) throw std::logic_error("there is a World already");
  current_ = this;
  // Set directly, so that no activity hook runs for the root itself.
  scene_->active_ = true;
}

// Whatever may refer to nodes goes before them, and the statics, which anything may refer to, go last.
World::~World() {
  *routines_ = {};
  *tweens_ = {};
  delays_.clear();
  scene_.reset();
  shelf_.reset();
  while (!statics_.empty()) statics_.pop_back();
  // Cleared last, because destructors run by the lines above may still ask for World::Current().
  current_ = nullptr;
}

void World::Step() {
  if (hasQuit_) return;
  AdvanceTime();
  ReadInput();

  device_.http.Poll();
  Guarded("an advert's report", [&] { device_.ads.Poll(); });
  RunDelays();

  StartNewComponents();
  RunPhase(Component::kFrame, &Component::OnFrame);
  routines_->Advance();
  tweens_->Advance(time_);
  // Again, so that nothing that was shown during this frame is drawn before its OnFirstShown.
  StartNewComponents();
  RunPhase(Component::kAnimate, &Component::OnAnimate);
  RunPhase(Component::kLateFrame, &Component::OnLateFrame);

  // Looked at only after all phases, so a quitting frame is a whole one. The hook runs before the
  // commit below, which therefore includes what it stores.
  if (quitRequested_) {
    TellAllShown(&Component::OnApplicationQuit);
    hasQuit_ = true;
  }
  DestroyDoomed();
  SettleLayout();
  device_.store.Commit();
  if (painter_->Paint(*scene_, camera_)) device_.display.Present(painter_->List());
}

void World::AdvanceTime() {
  const double now = device_.clock.Seconds() - clockAtStart_;
  // After a stall of 3 seconds at scale 1, `real` moves on by 3 but `game` and both deltas by only
  // 0.1. Delays in real time thus catch up while motion doesn't.
  const double step = std::min(now - time_.real, kLongestStep);
  ++time_.frame;
  time_.real = now;
  time_.game += step * time_.scale;
  time_.realDelta = static_cast<float>(step);
  time_.delta = time_.realDelta * time_.scale;
}

void World::ReadInput() {
  const bool covered = device_.ads.IsCoveringScreen();
  // Queued before this frame's events, so that no press the game had seen stays held beneath the
  // advert.
  if (covered) gameInput_.QueueReleaseOfAll();

  events_.clear();
  device_.display.PollInput(events_);
  for (const InputEvent& event : events_) {
    switch (event.kind) {
      case InputEvent::Kind::Quit:
        Quit();
        break;
      case InputEvent::Kind::Background:
        pointerRouter_->Cancel();
        uiInput_.QueueReleaseOfAll();
        gameInput_.QueueReleaseOfAll();
        // The exchange lets a repeated Background event pass without telling the components twice,
        // and Foreground likewise.
        if (!std::exchange(inBackground_, true)) TellAllShown(&Component::OnApplicationPause);
        break;
      case InputEvent::Kind::Foreground:
        if (std::exchange(inBackground_, false)) TellAllShown(&Component::OnApplicationResume);
        break;
      default:
        uiInput_.Queue(event);
        if (!covered) gameInput_.Queue(event);
    }
  }
  uiInput_.BeginFrame();
  gameInput_.BeginFrame();

  const bool wheelTaken = pointerRouter_->Route(uiInput_, covered);
  if (!wheelTaken && !covered) gameInput_.QueuePinch(uiInput_.WheelNotches());
}

void World::AfterRealSeconds(float seconds, std::function<void()> callback) {
  delays_.push_back({time_.frame, time_.real + seconds, std::move(callback)});
}

// The callback is moved out and its entry erased before the call, as it may add delays and so move
// the list. `i` then stays put, because the next entry has slid into its place. Delays added
// meanwhile carry this frame's number and are passed over.
void World::RunDelays() {
  for (std::size_t i = 0; i < delays_.size();) {
    if (time_.frame == delays_[i].frame || !HasCome(time_.real, delays_[i].due)) {
      ++i;
      continue;
    }
    const std::function<void()> callback = std::move(delays_[i].callback);
    delays_.erase(delays_.begin() + static_cast<std::ptrdiff_t>(i));
    Guarded("a delay", callback);
  }
}

void World::Call(Component& component, Hook hook) {
  try {
    (component.*hook)();
  } catch (const std::exception& error) {
    LogError("{}: {}", component.GetNode().Name(), error.what());
  }
}

// `listed_` keeps a component from standing twice in a phase's list, which would run its hook
// twice a frame. `unstarted_` may hold it twice, since `started_` is checked again when it is
// walked.
void World::Enlist(Component& component) {
  if (!component.started_) unstarted_.emplace_back(component);
  for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
    if (component.kind_->takesPart[phase] && !std::exchange(component.listed_[phase], true)) {
      takingPart_[phase].emplace_back(component);
    }
  }
}

// Hooks may add to the list that they are called from, here and below, so lists are walked by index.
void World::StartNewComponents() {
  for (std::size_t i = 0; i < unstarted_.size(); ++i) {
    Component* component = unstarted_[i].Get();
    if (component && component->shown_ && !std::exchange(component->started_, true)) {
      Call(*component, &Component::OnFirstShown);
    }
  }
  unstarted_.clear();
}

// One shown during OnFrame may join this list before its OnFirstShown, and `started_` holds it
// back. Step then starts it, so it gets OnAnimate and OnLateFrame in the same frame and OnFrame
// from the next.
void World::RunPhase(Component::Phase phase, Hook hook) {
  std::vector<Ref<Component>>& list = takingPart_[phase];
  for (std::size_t i = 0; i < list.size(); ++i) {
    Component* component = list[i].Get();
    if (component && component->shown_ && component->started_) Call(*component, hook);
  }
  std::erase_if(list, [phase](const Ref<Component>& listed) {
    // Without this, Enlist would take the component for listed and never add it again.
    if (listed && !listed->shown_) listed->listed_[phase] = false;
    return !listed || !listed->shown_;
  });
}

void World::TellAllShown(Hook hook) {
  for (Component* component : scene_->AllBelow<Component>()) {
    if (component->shown_) Call(*component, hook);
  }
}

void World::DestroyDoomed() {
  for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
    if (component) component->RemoveNow();
  }
  // Walked by index, so nodes doomed while others are being destroyed still go in this pass.
  for (std::size_t i = 0; i < doomed_.size(); ++i) {
    if (Node* node = doomed_[i].Get()) node->DestroyNow();
  }
  doomed_.clear();
}

void World::RunLayout() {
  layingOut_ = true;
  for (std::size_t i = 0; i < awaitingLayout_.size(); ++i) {
    if (Component* component = awaitingLayout_[i].Get()) {
      // Cleared before the hook. `layingOut_` meanwhile keeps a hook that reads a pose from
      // starting a second walk through SettleLayout.
      component->layoutRequested_ = false;
      Call(*component, &Component::OnLayout);
    }
  }
  awaitingLayout_.clear();
  layingOut_ = false;
}

void World::LoadSceneAsync(std::string name) {
  AfterRealSeconds(0, [this, name = std::move(name)] { SwitchScene(name); });
}

void World::SwitchScene(const std::string& name) {
  // Fetched before anything is destroyed: if this throws, the old scene still stands.
  const Node& blueprint = resources_->Template("Scenes/" + name);
  for (Node* root : scene_->Children()) {
    if (!root->keptAcrossScenes_) root->Destroy();
  }
  DestroyDoomed();

  // Copied as one tree, so that the roots may refer to one another; all stand before any of them wakes.
  Node& copy = blueprint.CopyInactive(*shelf_);
  std::vector<Component*> components;
  for (Node* root : copy.Children()) scene_->Adopt(root->Detach()).SpreadActivity(components);
  copy.Destroy();
  Node::RunActivityHooks(components);
}

void World::Fail(std::string reason) {
  // The first reason is kept, as later failures may only follow from it.
  if (failure_.empty()) failure_ = std::move(reason);
  Quit();
}

void World::SetResolution(Size pixels) {
  device_.display.SetResolution(pixels);
  // The camera takes the size that the display reports, not the one asked for.
  camera_.SetScreenSize(device_.display.Resolution());
}

const DrawList& World::LastDrawList() const {
  return painter_->List();
}

DrawList World::DrawAfresh() const {
  // A painter of its own leaves the list of the last frame untouched.
  Painter painter(/*remembers=*/false);
  painter.Paint(*scene_, camera_);
  return painter.List();
}

}  // namespace kitbloom
