/*
 * Turns each frame's pointer state into callbacks on scene nodes. Route handles a press, a release
 * or a move, and the wheel apart from these. Press finds the node under the pointer and remembers
 * who is owed later callbacks; Move may turn the press into a drag, and Release or Cancel settles
 * what is still owed. NodeAt does the hit testing for all of them.
 */
#include "engine/ui/pointer_router.h"

#include <utility>

#include "engine/device/log.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace kitbloom {
namespace {

bool TakesTouchAt(const Node& node, Vec2 point) {
  const auto* rect = node.Get<UiRect>();
  if (!rect || !rect->Contains(point)) return false;
  const auto* image = node.Get<Image>();
  return (image && image->takesTouches) || node.Get<PointerListener>();
}

/// Walks the scene in drawing order, so within a layer the last hit is the topmost.
struct HitSearch {
  Vec2 point;
  DrawLayer layer;
  Node* found = nullptr;

  // The parent itself is not tested, so the scene's root is never hit. Each child gets its own
  // copy of the state, which keeps its scope from leaking to its siblings.
  void Below(const Node& parent, const DrawState& inherited) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
      Node& node = parent.Child(i);
      if (!node.IsActive()) continue;
      DrawState state = inherited;
      node.ApplyScope(state);
      // This leaves out the node's whole subtree. A node that merely isn't hit is still searched
      // below, so a child that sticks out of its parent can be touched.
      if (state.skip || !state.takesTouches || !state.clip.Contains(point)) continue;
      // A higher layer beats a lower one whatever the order, and within a layer the later node
      // replaces the earlier. The search starts at the lowest layer allowed, which shuts out those
      // beneath it.
      if (state.layer >= layer && TakesTouchAt(node, point)) {
        found = &node;
        layer = state.layer;
      }
      Below(node, state);
    }
  }
};

/// The nearest of `node` and its ancestors that has such a listener.
template <class Listener>
Node* Nearest(Node* node) {
  while (node && !node->Get<Listener>()) node = node->Parent();
  return node;
}

/// A node that has been hidden or destroyed hears nothing more.
template <class Listener>
void Tell(Node* node, void (Listener::*callback)(const PointerEvent&), const PointerEvent& event) {
  if (!node) return;
  for (Listener* listener : node->GetAll<Listener>()) {
    // Asked anew for each listener, since the one before may have hidden the node.
    if (node->IsActive()) Guarded(node->Name(), [&] { (listener->*callback)(event); });
  }
}

}  // namespace

bool PointerRouter::Route(const Input& input, bool advertsOnly) {
  const DrawLayer lowest = advertsOnly ? DrawLayer::Adverts : DrawLayer::Page;
  // When the allowed layers change, a press begun under the old rule is ended, so it cannot go on
  // in a layer that is now shut out.
  if (std::exchange(lowestLayer_, lowest) != lowest) Cancel();
  // A press doesn't come back with a node that was hidden under it.
  for (Ref<Node>* owed : {&pressed_, &held_, &clickable_, &dragged_}) {
    if (*owed && !(*owed)->IsActive()) *owed = {};
  }

  // The new position is stored before the callbacks below, so their events carry it.
  const bool moved = std::exchange(event_.position, input.PointerPosition()) != input.PointerPosition();
  if (input.PointerPressed()) {
    Press();
  } else if (input.PointerReleased()) {
    Release();
  } else if (input.PointerHeld() && moved) {
    Move();
  }
  return input.WheelNotches() != 0 && Roll(input.WheelPosition(), input.WheelNotches());
}

Node* PointerRouter::NodeAt(Vec2 screen) const {
  const World& world = World::Current();
  HitSearch search{world.GetCamera().ScreenToScene(screen), lowestLayer_};
  search.Below(world.Scene(), {});
  return search.found;
}

void PointerRouter::Press() {
  event_.pressPosition = event_.position;
  Node* hit = NodeAt(event_.position);
  pressed_ = hit;
  held_ = Nearest<PointerDownListener>(hit);
  clickable_ = Nearest<PointerClickListener>(hit);

  Enter(hit);
  Tell(held_.Get(), &PointerDownListener::OnPointerDown, event_);
  for (Node* node = hit; node; node = node->Parent()) {
    Tell(node, &PotentialDragListener::OnPotentialDrag, event_);
  }
}

void PointerRouter::Move() {
  Enter(NodeAt(event_.position));
  // The threshold is in canvas units, so a drag needs the same share of the screen's width at any
  // resolution. With two pixels to a unit, it begins after 44 pixels.
  const float unitsPerPixel = kCanvasWidth / static_cast<float>(World::Current().GetCamera().ScreenSize().x);
  if (pressed_ && glm::distance(event_.position, event_.pressPosition) * unitsPerPixel >= kDragThreshold) {
    BeginDrag();
  }
  Tell(dragged_.Get(), &DragListener::OnDrag, event_);
}

void PointerRouter::BeginDrag() {
  // Emptying pressed_ limits this to one attempt per press. If nothing listens for drags,
  // clickable_ stays set and the press can still end in a click.
  Node* nearest = Nearest<DragListener>(std::exchange(pressed_, {}).Get());
  if (!nearest) return;
  Node* willing = nearest;
  // Climbs from listener to listener: a vertical drag that starts on a horizontal strip passes to
  // the vertical page around it.
  while (willing && !willing->Require<DragListener>().WantsDrag(event_.position - event_.pressPosition)) {
    willing = Nearest<DragListener>(willing->Parent());
  }

  dragged_ = willing ? willing : nearest;
  clickable_ = {};
  // A node that holds the press and also takes the drag, as a slider does, hears OnPointerUp only
  // at the end.
  if (held_ != dragged_) Tell(std::exchange(held_, {}).Get(), &PointerDownListener::OnPointerUp, event_);
  Tell(dragged_.Get(), &DragListener::OnBeginDrag, event_);
}

void PointerRouter::Release() {
  Node* clicked = clickable_.Get();
  // The release must lead to the same click listener as the press. This is settled before Cancel,
  // which clears clickable_ and sends OnPointerUp and OnEndDrag ahead of the click.
  if (clicked && Nearest<PointerClickListener>(NodeAt(event_.position)) != clicked) clicked = nullptr;
  Cancel();
  Tell(clicked, &PointerClickListener::OnPointerClick, event_);
}

void PointerRouter::Cancel() {
  pressed_ = entered_ = clickable_ = {};
  // Each reference is emptied before its node is told, so a callback that calls Cancel again
  // cannot cause a second one.
  Tell(std::exchange(held_, {}).Get(), &PointerDownListener::OnPointerUp, event_);
  Tell(std::exchange(dragged_, {}).Get(), &DragListener::OnEndDrag, event_);
}

void PointerRouter::Enter(Node* node) {
  const Node* before = std::exchange(entered_, node).Get();
  // Stops at the first ancestor that the pointer was already within. Sliding from one button to
  // its sibling tells the second button, but not the panel around both.
  for (; node && !(before && before->IsWithin(*node)); node = node->Parent()) {
    Tell(node, &PointerEnterListener::OnPointerEnter, event_);
  }
}

bool PointerRouter::Roll(Vec2 screen, float notches) const {
  Node* hit = NodeAt(screen);
  WheelListener* outermost = nullptr;
  for (Node* node = hit; node; node = node->Parent()) {
    auto* listener = node->Get<WheelListener>();
    if (listener && listener->WantsWheel()) outermost = listener;
  }
  if (outermost) Guarded("the wheel", [&] { outermost->OnWheel(notches); });
  // True for whatever takes touches there, even if no listener wanted the wheel, so a popup's
  // dimmer keeps it from what lies behind.
  return hit != nullptr;
}

}  // namespace kitbloom
