// The monkey's fingers, when it has nothing in mind.
#include "engine/ui/pointer.h"
#include "monkey/monkey.h"

namespace kitbloom {

// A place picked at random seldom lies on a control, so most touches are aimed at one.
Node* Monkey::AnyControl() {
  const Node* popup = gameMgr_ ? TopPopup() : nullptr;
  std::vector<Node*> controls;
  (popup ? *popup : game_.GetWorld().Scene()).VisitBelow([&](const Node& node) {
    if (node.Get<PointerDownListener>()) controls.push_back(const_cast<Node*>(&node));
  });
  while (!controls.empty()) {
    Node* control = random_.Pick(controls);
    if (game_.CanTap(*control)) return control;
    std::erase(controls, control);
  }
  return nullptr;
}

/// Some lie beyond the screen, and so end up on its border.
Vec2 Monkey::AnyPlace() {
  if (Node* control = Chance(40) ? AnyControl() : nullptr) return game_.PositionOf(*control);
  const float x = random_.Between(-0.03f, 1.03f), y = random_.Between(-0.02f, 1.02f);
  return Vec2(x, y) * Vec2(game_.GetWorld().GetCamera().ScreenSize());
}

void Monkey::TapControl() {
  Node* control = AnyControl();
  if (!control) return Wait();
  const Vec2 place = game_.PositionOf(*control);
  game_.Tap(*control);
  while (Chance(10)) game_.TapAt(place);
  game_.Step(random_.Range(0, 12));
}

void Monkey::TapAnywhere() {
  game_.TapAt(AnyPlace());
}

void Monkey::Swipe() {
  const Vec2 from = AnyPlace(), to = AnyPlace();
  const float seconds = random_.Between(0, 0.4f);
  Chance(70) ? game_.Swipe(from, to, seconds) : game_.Drag(from, to, seconds);
}

void Monkey::Pinch() {
  const Vec2 center = AnyPlace();
  const auto width = static_cast<float>(game_.GetWorld().GetCamera().ScreenSize().x);
  const float from = random_.Between(0, width), to = random_.Between(0, width);
  Chance(70) ? game_.Pinch(center, from, to) : game_.Wheel(center, random_.Between(-5, 5));
}

/// Both fingers come and go as they please, starting from wherever they are.
void Monkey::Scribble() {
  for (int strokes = random_.Range(2, 14); strokes > 0; --strokes) {
    const int finger = random_.Range(0, 2);
    if (Chance(4)) {
      Chance(50) ? PressBack() : VisitBackground();
    } else if (!game_.IsDown(finger)) {
      game_.Press(AnyPlace(), finger);
    } else if (Chance(50)) {
      game_.Release(finger);
    } else {
      const Vec2 to = AnyPlace();
      game_.SlideTo(to, random_.Between(0, 0.15f), finger);
    }
    if (Chance(25)) game_.Step(random_.Range(0, 20));
  }
}

/// Now and then long enough for a hint's offer or a turn of the wheel.
void Monkey::Wait() {
  game_.Step(random_.Range(1, Chance(20) ? 400 : 60));
}

void Monkey::PressBack() {
  game_.Back();
}

void Monkey::LiftFingers() {
  for (int finger : {0, 1}) {
    if (game_.IsDown(finger)) game_.Release(finger);
  }
}

}  // namespace kitbloom
