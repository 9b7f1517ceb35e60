/*
 * Plays fingers on a page through the driver and checks which components hear of them and in what
 * order. Spies, watchers, buttons and a dropdown's listener append to the fixture's heard list,
 * and TakeHeard returns it and starts over. Press, MoveTo and Release act on a position, whereas
 * Tap looks a node up by name and throws with a reason if a finger couldn't reach it.
 */
#include <stdexcept>

#include "engine/ui/dropdown.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/slider.h"
#include "support/logged_lines.h"
#include "ui_fixture.h"

namespace kitbloom {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::ThrowsMessage;

using Pointer = UiFixture;

// Notes pointer callbacks in a list it doesn't own, so the list must outlive the component.
class Spy final : public Component,
                  public PointerEnterListener,
                  public PointerDownListener,
                  public PotentialDragListener,
                  public DragListener {
 public:
  explicit Spy(std::vector<std::string>& heard) : heard_(heard) {}

  void OnPointerEnter(const PointerEvent&) override { heard_.emplace_back("enter"); }
  void OnPointerDown(const PointerEvent&) override { heard_.emplace_back("down"); }
  void OnPointerUp(const PointerEvent&) override { heard_.emplace_back("up"); }
  void OnPotentialDrag(const PointerEvent&) override { heard_.emplace_back("potential"); }
  void OnBeginDrag(const PointerEvent&) override { heard_.emplace_back("begin"); }
  void OnDrag(const PointerEvent&) override { heard_.emplace_back("drag"); }
  void OnEndDrag(const PointerEvent&) override { heard_.emplace_back("end"); }

 private:
  std::vector<std::string>& heard_;
};

TEST_F(Pointer, CallbacksComeInOrderAndADragBeginsOnlyAfterSomeTravel) {
  AddBox(page, "pad", {0, 0}, {500, 500}).Add<Spy>(heard);
  driver.Press({100, 100});
  // Ten units are too little travel for a drag, so there is no "begin" yet.
  driver.MoveTo({110, 100});
  EXPECT_THAT(TakeHeard(), ElementsAre("enter", "down", "potential"));
  // At x 700 the finger has left the pad, but the drag still belongs to it. Coming back to 300 is
  // a new enter, noted before that move's drag, and on release "up" precedes "end".
  driver.MoveTo({700, 100});
  driver.MoveTo({300, 100});
  driver.Release();
  EXPECT_THAT(TakeHeard(), ElementsAre("begin", "drag", "enter", "drag", "up", "end"));
}

// Reads the release by polling in OnFrame, as game code would, so that its place relative to the
// click's callback can be seen.
struct ReleaseWatcher : Component {
  explicit ReleaseWatcher(std::vector<std::string>& heard) : heard(heard) {}

  void OnFrame() override {
    if (GetWorld().GetInput().PointerReleased()) heard.emplace_back("release");
  }

  std::vector<std::string>& heard;
};

TEST_F(Pointer, AClickComesBeforeAnyComponentSeesTheRelease) {
  page.Add<ReleaseWatcher>(heard);
  AddButton(page, "click", {0, 0}, {200, 200});
  driver.Tap("click");
  EXPECT_THAT(TakeHeard(), ElementsAre("click", "release"));
}

TEST_F(Pointer, WhatIsDrawnLastIsTouchedFirst) {
  Node& popup = AddCanvas(DrawLayer::Popup);
  // First among its siblings, so it is the Popup layer and not the order in the tree that puts
  // this canvas on top.
  popup.SetSiblingIndex(0);
  AddButton(page, "raised", {0, 0}, {100, 100}).GetNode().Add<UiLayer>(DrawLayer::Raised);
  AddButton(page, "under", {0, 0}, {300, 100});
  AddButton(page, "over", {0, 0}, {200, 100});
  Image& dimmer = AddBox(popup, "dimmer", {0, 0}, {1080, 1920}).Add<Image>();
  // At 50 the three buttons overlap and Raised wins; at 150 "over" covers "under"; at 250 just
  // "under" remains. The dimmer lies over them but doesn't take touches yet.
  for (const float x : {50.f, 150.f, 250.f}) driver.TapAt({x, 50});
  EXPECT_THAT(TakeHeard(), ElementsAre("raised", "over", "under"));
  EXPECT_FALSE(driver.GetWorld().GetPointerRouter().IsOverUi({500, 500}));

  dimmer.takesTouches = true;
  driver.TapAt({50, 50});
  EXPECT_THAT(TakeHeard(), IsEmpty());
  EXPECT_TRUE(driver.GetWorld().GetPointerRouter().IsOverUi({500, 500}));

  // The group at full alpha changes nothing visible but lets touches through its whole subtree,
  // even to a dimmer that takes them itself.
  popup.Add<FadeGroup>(1, /*takesTouches=*/false);
  driver.Tap("raised");
  EXPECT_THAT(TakeHeard(), ElementsAre("raised"));
}

TEST_F(Pointer, APressThatIsDisturbedIsNoClick) {
  const std::pair<const char*, std::function<void(Button&)>> disturbances[] = {
      {"slides off",
       [&](Button&) {
         driver.MoveTo({900, 900});
       }},
      {"switched off", [](Button& button) { button.SetInteractable(false); }},
      {"destroyed", [](Button& button) { button.GetNode().Destroy(); }},
      {"sent to the background",
       [&](Button&) {
         // The finger isn't lifted by the driver here. The world has to come back to the
         // foreground before the remaining steps and cases can run.
         driver.GetDevice().display.Send({InputEvent::Kind::Background});
         driver.Step();
         driver.Foreground();
       }},
      {"hidden and shown again",
       [&](Button& button) {
         button.GetNode().SetActive(false);
         driver.Step();
         button.GetNode().SetActive(true);
       }},
  };
  for (const auto& [name, disturb] : disturbances) {
    // Buttons of earlier cases may still lie in the same place; the new one is drawn last and
    // takes the press.
    Button& button = AddButton(page, name, {0, 0}, {200, 200});
    driver.Press({100, 100});
    disturb(button);
    driver.Step();
    driver.Release();
    EXPECT_THAT(TakeHeard(), IsEmpty());
  }
}

TEST_F(Pointer, OnlyTheFirstFingerCountsAndAFailingHandlerIsLogged) {
  LoggedLines log;
  // AddButton's own listener notes the name first, then this one throws. The name is still heard
  // and the error is logged once.
  AddButton(page, "first", {0, 0}, {200, 200}).onClick.Add([] { throw std::runtime_error("broken"); });
  AddButton(page, "second", {300, 0}, {200, 200});
  driver.Press({100, 100}, 0);
  driver.Press({400, 100}, 1);
  // The second finger came down while the first was held, so its release on "second" makes no
  // click.
  driver.Release(0);
  driver.Release(1);
  EXPECT_THAT(TakeHeard(), ElementsAre("first"));
  EXPECT_THAT(log.TakeErrors(), SizeIs(1));
}

TEST_F(Pointer, AButtonSinksAndRisesEvenWhileTheGameIsPaused) {
  Node& slab = AddBox(page, "slab", {0, 0}, {200, 200});
  UiRect& face = UiRect::Of(slab.AddChild("face")).Stretch();
  slab.Add<Button>(face, 8);
  // Game time stands still from here on, so the button's movement has to run on real time.
  driver.GetWorld().SetTimeScale(0);

  driver.Press({100, 100});
  driver.Wait(0.2f);
  EXPECT_EQ(face.AnchoredPosition().y, -8);
  driver.Release();
  driver.Wait(0.2f);
  EXPECT_EQ(face.AnchoredPosition().y, 0);

  driver.Tap("slab");
  // Hidden right after the tap, with no time to rise, the face must be back at rest at once, or it
  // would still be sunk when shown again.
  slab.SetActive(false);
  EXPECT_EQ(face.AnchoredPosition().y, 0);
}

TEST_F(Pointer, ASliderFollowsTheFingerWithinItsRangeAndReportsEachChange) {
  Node& track = AddBox(page, "track", {100, 100}, {500, 100});
  Image& fill = track.AddChild("fill").Add<Image>();
  Slider& slider = track.Add<Slider>(fill, UiRect::Of(track.AddChild("handle")));
  slider.SetRange(-50, 0);
  std::vector<int> values;
  slider.onValueChanged.Add([&](float value) { values.push_back(RoundToInt(value)); });

  // The track runs from x 100 to 600, so 200 is a fifth of the way: -50 + 0.2 * 50 = -40.
  driver.Press({200, 150});
  EXPECT_THAT(driver.PositionOf("handle"), IsNear(Vec2(200, 150)));
  EXPECT_NEAR(fill.FillAmount(), 0.2f, 1e-4f);
  // Height doesn't matter once the slider is held. 400 gives -20, 50 is limited to the range's
  // start at -50, and 10 gives -50 again, which isn't reported.
  for (const float x : {400.f, 50.f, 10.f}) driver.MoveTo({x, 600});
  driver.Release();
  // Limited to the range's end, 0, and reported like a change made by finger.
  slider.SetValue(20);
  EXPECT_THAT(values, ElementsAre(-40, -20, -50, 0));
}

TEST_F(Pointer, ACopiedDropdownOpensAboveItsNeighboursAndClosesAtAChoiceOrATapElsewhere) {
  Node& blueprint = AddBox(driver.GetWorld().CreateTemplate("holder"), "language", {100, 500}, {400, 100});
  Text& caption = blueprint.AddChild("caption").Add<Text>();
  Node& list = AddBox(blueprint, "list", {0, -200}, {400, 200});
  auto& original = blueprint.Add<Dropdown>(caption, list);
  for (const char* label : {"English", "Japanese"}) {
    Node& option = AddBox(list, label, {0, list.ChildCount() * 100}, {400, 100});
    option.Add<Text>(label);
    original.AddOption(option.Add<Button>());
  }
  // The copy has to work with its own caption, list and options, so the listener is added to the
  // copy and the template stays untouched.
  blueprint.Copy(&page).Require<Dropdown>().onValueChanged.Add(
      [&](int i) { heard.push_back(std::to_string(i)); });
  // Added after the dropdown and covering the list's area from y 300 to 500, so the open list has
  // to rise above it to be tapped.
  AddButton(page, "neighbour", {0, 0}, {1080, 500});
  EXPECT_EQ(driver.TextOf("caption"), "English");

  driver.Tap("language");
  // This tap lies on the neighbour, but it just closes the list: the neighbour's name is missing
  // from what was heard.
  driver.TapAt({900, 100});
  EXPECT_FALSE(driver.IsVisible("list"));
  driver.Tap("language");
  driver.Tap("list/Japanese");
  EXPECT_FALSE(driver.IsVisible("list"));
  EXPECT_EQ(driver.TextOf("caption"), "Japanese");
  EXPECT_THAT(TakeHeard(), ElementsAre("1"));
}

TEST_F(Pointer, TheDriverSaysWhyItCannotTap) {
  AddButton(page, "hidden", {0, 0}, {100, 100}).GetNode().SetActive(false);
  AddButton(page, "away", {2000, 0}, {100, 100});
  Node& window = AddBox(page, "window", {500, 500}, {100, 100}).Add<Clip>().GetNode();
  AddButton(window, "clipped", {200, 0}, {100, 100});
  AddButton(page, "buried", {0, 0}, {100, 100});
  AddButton(page, "lid", {0, 0}, {100, 100});
  for (const auto& [name, reason] : {std::pair("nothing", "there is no nothing"),
                                     {"hidden", "is hidden"},
                                     {"away", "off the screen"},
                                     {"clipped", "off the screen"},
                                     {"buried", "covered by canvas/lid"},
                                     {"window", "takes no touches"}}) {
    const Target target(name);
    EXPECT_THAT([&] { driver.Tap(target); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
  }
  // The clipped button's box spans x 700 to 800, outside the window that clips it, so a tap there
  // reaches nothing.
  driver.TapAt({750, 550});
  EXPECT_THAT(TakeHeard(), IsEmpty());
}

}  // namespace
}  // namespace kitbloom
