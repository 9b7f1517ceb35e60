// Finding controls by name, and working out where a finger can reach them.
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "driver/driver.h"
#include "engine/device/ad_service.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace kitbloom {
namespace {

void Collect(const Node& parent, std::string_view path, std::vector<Node*>& found) {
  const std::size_t slash = path.find('/');
  for (int i = 0; i < parent.ChildCount(); ++i) {
    Node& child = parent.Child(i);
    const bool fits = child.Name() == path.substr(0, slash);
    if (fits && slash == path.npos) found.push_back(&child);
    Collect(child, fits && slash != path.npos ? path.substr(slash + 1) : path, found);
  }
}

std::string PathOf(const Node& node) {
  return node.Parent() ? PathOf(*node.Parent()) + '/' + node.Name() : node.Name();
}

DrawState StateOf(const Node& node) {
  DrawState state = node.Parent() ? StateOf(*node.Parent()) : DrawState{};
  node.ApplyScope(state);
  return state;
}

/// In screen pixels.
Rect OnScreen(const Rect& scene) {
  const Camera& camera = World::Current().GetCamera();
  return {camera.SceneToScreen({scene.min, 0}), camera.SceneToScreen({scene.max, 0})};
}

/// A point when the node has no rectangle.
Rect AreaOf(const Node& node) {
  const auto* rect = node.Get<UiRect>();
  return OnScreen(rect ? rect->SceneRect() : Rect{node.Position(), node.Position()});
}

/// The part of the screen in which the node can show.
Rect WindowOf(const Node& node) {
  return OnScreen(StateOf(node).clip.Intersection(World::Current().GetCamera().View()));
}

bool IsOnScreen(const Node& node) {
  const Vec3 scale = node.Scale();
  return scale.x != 0 && scale.y != 0 && !StateOf(node).skip && WindowOf(node).Overlaps(AreaOf(node));
}

bool IsTappable(const Node& node) {
  return node.Get<PointerClickListener>() || node.Get<PointerDownListener>();
}

Node* ControlAround(Node* node) {
  while (node && !IsTappable(*node)) node = node->Parent();
  return node;
}

/// Whether a touch that lands on `hit` counts as one on `node`, which may be a control, a part of one such as
/// its label, or a holder of one.
bool Reaches(Node* hit, Node& node) {
  if (!hit) return false;
  if (IsTappable(node)) return ControlAround(hit) == &node;
  return hit->IsWithin(node) || (ControlAround(hit) && ControlAround(hit) == ControlAround(&node));
}

/// Where a node can be touched, or else why it can't.
struct Reach {
  Vec2 position{0};
  std::string obstacle;
};

Reach ReachFor(Node& node) {
  if (!node.IsActive()) return {.obstacle = "is hidden"};
  if (!IsOnScreen(node)) return {.obstacle = "is off the screen"};

  const PointerRouter& router = World::Current().GetPointerRouter();
  const Rect area = AreaOf(node).Intersection(WindowOf(node));
  for (const float y : {0.5f, 0.8f, 0.2f}) {
    for (const float x : {0.5f, 0.2f, 0.8f}) {
      const Vec2 position = area.min + area.Extent() * Vec2(x, y);
      if (Reaches(router.NodeAt(position), node)) return {position};
    }
  }
  const Node* cover = router.NodeAt(area.Center());
  if (cover) return {.obstacle = "is covered by " + PathOf(*cover)};
  const bool advert = World::Current().GetDevice().ads.IsCoveringScreen();
  return {.obstacle = advert ? "is covered by an advert" : "takes no touches"};
}

/// Screen pixels by which the content must move for `area` to be in the middle of `window`; zero along an
/// axis that doesn't scroll or on which it is inside already.
Vec2 WayInto(const Rect& window, const Rect& area, const ScrollView& view) {
  Vec2 way = window.Center() - area.Center();
  for (int axis = 0; axis < 2; ++axis) {
    const float leeway =
        std::max((window.Extent()[axis] - area.Extent()[axis]) / 2, window.Extent()[axis] / 8);
    if (!(axis == 0 ? view.horizontal : view.vertical) || std::abs(way[axis]) <= leeway) way[axis] = 0;
  }
  return way;
}

}  // namespace

Node* Driver::Find(const Target& target) const {
  if (target.node_) return target.node_;
  std::vector<Node*> found;
  Collect(world_->Scene(), target.path_, found);
  if (found.size() <= 1) return found.empty() ? nullptr : found.front();

  Node* best = nullptr;
  int bestRank = -1;
  for (Node* node : found) {
    if (ReachFor(*node).obstacle.empty()) return node;
    const int rank = node->IsActive() ? 1 + IsVisible(*node) : 0;
    if (rank > bestRank) best = node;
    bestRank = std::max(bestRank, rank);
  }
  return best;
}

Node& Driver::Get(const Target& target) const {
  Node* node = Find(target);
  if (!node) throw std::runtime_error("there is no " + target.path_);
  return *node;
}

bool Driver::IsVisible(const Target& target) const {
  const Node* node = Find(target);
  return node && node->IsActive() && StateOf(*node).alpha > 0 && IsOnScreen(*node);
}

bool Driver::CanTap(const Target& target) const {
  Node* node = Find(target);
  return node && ReachFor(*node).obstacle.empty();
}

std::string Driver::TextOf(const Target& target) const {
  const Text* text = Get(target).FindBelow<Text>();
  if (!text) throw std::runtime_error(target.path_ + " shows no text");
  return text->GetText();
}

Vec2 Driver::PositionOf(const Target& target) const {
  return AreaOf(Get(target)).Center();
}

void Driver::Tap(const Target& target) {
  Node& node = Get(target);
  const Reach reach = ReachFor(node);
  if (!reach.obstacle.empty()) throw std::runtime_error(PathOf(node) + ' ' + reach.obstacle);
  TapAt(reach.position);
}

void Driver::ScrollIntoView(const Target& target) {
  const Node& node = Get(target);
  if (!node.IsActive()) throw std::runtime_error(PathOf(node) + " is hidden");
  std::vector<const ScrollView*> outermostFirst;
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    if (const auto* view = above->Get<ScrollView>()) outermostFirst.insert(outermostFirst.begin(), view);
  }
  for (const ScrollView* view : outermostFirst) ScrollTo(node, *view);
  if (!IsOnScreen(node)) throw std::runtime_error(PathOf(node) + " can't be scrolled into view");
}

// Each drag is long and quick enough that a list's slot takes it for a swipe, not for picking up its part.
void Driver::ScrollTo(const Node& node, const ScrollView& view) {
  constexpr int kMostDrags = 100;
  constexpr float kDragSeconds = 0.2f, kLongestShare = 0.6f, kShortestShare = 0.12f;

  const Node& windowNode = view.Window().GetNode();
  Vec2 lastWay(0);
  for (int drags = 0; drags < kMostDrags; ++drags) {
    if (!WaitUntil([&] { return !view.IsMoving(); })) throw std::runtime_error("a list never comes to rest");
    const Rect window = AreaOf(windowNode).Intersection(WindowOf(windowNode));
    const Vec2 way = WayInto(window, AreaOf(node), view);
    const bool atEnd = glm::distance(way, std::exchange(lastWay, way)) < 1;
    if (way == Vec2(0) || atEnd) return;

    const Vec2 shares = glm::clamp(glm::abs(way) / window.Extent(), kShortestShare, kLongestShare);
    const Vec2 stroke = glm::sign(way) * shares * window.Extent();
    Drag(window.Center() - stroke / 2.f, window.Center() + stroke / 2.f, kDragSeconds);
  }
}

}  // namespace kitbloom
