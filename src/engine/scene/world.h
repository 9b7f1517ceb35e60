// The running game: its nodes, its time and its frame. A World owns everything, so one can be ended and
// another started on the same Device; only one exists at a time.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/device.h"
#include "engine/scene/camera.h"
#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace kitbloom {

class PointerRouter;
class Resources;
class Tweens;

class World {
 public:
  World(const Device& device, std::string contentFolder);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  /// Calls no hooks and commits nothing, as if the process had been killed. Quit is the orderly way out.
  ~World();

  static World& Current() { return *current_; }

  /// Runs one frame: input and pointer callbacks, device completions and real-time delays, OnFirstShown,
  /// OnFrame, routines, tweens and OnAnimate, OnLateFrame, destruction, layout, the store's commit, drawing.
  void Step();

  /// At the end of this frame OnApplicationQuit runs, the store is committed, and HasQuit becomes true.
  void Quit() { quitRequested_ = true; }
  /// Quits because the game can't go on; `reason` is one line for whoever started it.
  void Fail(std::string reason);
  bool HasQuit() const { return hasQuit_; }
  /// Empty unless Fail was called.
  const std::string& Failure() const { return failure_; }

  /// A frame or two later, replaces the roots that aren't kept across scenes with the children of a copy of
  /// the template "Scenes/<name>".
  void LoadSceneAsync(std::string name);
  /// Searches the whole scene as Node::FindDescendant does.
  Node* Find(std::string_view name) const { return scene_->FindDescendant(name); }
  /// The hidden parent of all roots, for walking the whole scene.
  const Node& Scene() const { return *scene_; }
  /// A new root that is never active, and so never runs a hook: a template, to be filled and then copied.
  Node& CreateTemplate(std::string name) { return shelf_->AddChild(std::move(name)); }

  const Time& GetTime() const { return time_; }
  void SetTimeScale(float scale) { time_.scale = scale; }
  /// Calls back once that much real time has passed, and never in this frame. It can't be cancelled.
  void AfterRealSeconds(float seconds, std::function<void()> callback);

  /// What the game may see: nothing while an advert covers the screen.
  const Input& GetInput() const { return gameInput_; }
  /// All input, for the adverts themselves.
  const Input& GetUiInput() const { return uiInput_; }
  const Camera& GetCamera() const { return camera_; }
  /// In pixels; the canvas keeps its size.
  void SetResolution(Size pixels);

  const Device& GetDevice() const { return device_; }
  Random& GetRandom() const { return device_.random; }
  Resources& GetResources() const { return *resources_; }
  PointerRouter& GetPointerRouter() const { return *pointerRouter_; }
  Routines& GetRoutines() { return *routines_; }
  Tweens& GetTweens() const { return *tweens_; }
  /// The picture of the last frame.
  const DrawList& LastDrawList() const;
  /// The picture of the scene as it stands, drawn without repeating anything from earlier frames. Right after
  /// a frame it equals LastDrawList, unless something that draws changed without saying so.
  DrawList DrawAfresh() const;

  /// This World's one `T`, default-constructed on first use: the home of what would else be a static.
  template <class T>
  T& Static();

  /// Runs the OnLayout hooks that are due. Reading a pose does this by itself.
  void SettleLayout() {
    if (!awaitingLayout_.empty() && !layingOut_) RunLayout();
  }

 private:
  friend class Component;
  friend class Node;

  using Hook = void (Component::*)();

  struct Delay {
    std::uint64_t frame;
    double due;
    std::function<void()> callback;
  };

  /// Calls a hook; an exception from it is logged.
  static void Call(Component& component, Hook hook);

  void Enlist(Component& component);
  void AdvanceTime();
  void ReadInput();
  void RunDelays();
  void StartNewComponents();
  void RunPhase(Component::Phase phase, Hook hook);
  void TellAllShown(Hook hook);
  void DestroyDoomed();
  void SwitchScene(const std::string& name);
  void RunLayout();

  static inline World* current_ = nullptr;
  static inline std::size_t staticCount_ = 0;

  Device device_;
  Camera camera_;
  Time time_;
  double clockAtStart_;

  std::vector<InputEvent> events_;
  Input uiInput_;
  Input gameInput_;

  std::vector<std::shared_ptr<void>> statics_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<PointerRouter> pointerRouter_;
  std::unique_ptr<Painter> painter_;
  std::unique_ptr<Routines> routines_;
  std::unique_ptr<Tweens> tweens_;
  std::vector<Delay> delays_;

  std::unique_ptr<Node> scene_;
  std::unique_ptr<Node> shelf_;
  std::vector<Ref<Component>> unstarted_;
  std::vector<Ref<Component>> takingPart_[Component::kPhaseCount];
  std::vector<Ref<Component>> awaitingLayout_;
  std::vector<Ref<Node>> doomed_;
  std::vector<Ref<Component>> doomedComponents_;
  bool layingOut_ = false;

  bool inBackground_ = false;
  bool quitRequested_ = false;
  bool hasQuit_ = false;
  std::string failure_;
};

template <class T>
T& World::Static() {
  static const std::size_t index = staticCount_++;
  if (index >= statics_.size()) statics_.resize(index + 1);
  if (!statics_[index]) {
    auto made = std::make_shared<T>();
    statics_[index] = std::move(made);
  }
  return *static_cast<T*>(statics_[index].get());
}

}  // namespace kitbloom
