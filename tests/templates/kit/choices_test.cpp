/*
 * Checks that a text label takes its words and colour from the player's settings, both when a
 * change is announced by an event and when it was missed.
 */
#include "templates/kit/choices.h"

#include <gtest/gtest.h>

#include "core/game_events.h"
#include "core/prefs_mgr.h"
#include "core/text/localize_mgr.h"
#include "player/game.h"
#include "templates/kit/elements.h"

namespace kitbloom {
namespace {

TEST(Choices, ALabelFollowsLanguageAndModeAndCatchesUpAfterBeingHidden) {
  Game game({.templates = {{"UI/UIMainHome", [](Node& root) { Put(root, Fill()); }}}});
  Node& original = AddText(game.GetWorld().CreateTemplate("screen"), "label", Fill(), "").GetNode();
  // The copy is what gets tested, so the language and mode bindings have to survive copying.
  Node& label = TintedByMode(Localized(original, "no_internet"), palette::kInk, palette::kCream).Copy();
  const Text& text = label.Require<Text>();
  const std::string english = LocalizeMgr::GetLocalizeString("no_internet");
  EXPECT_EQ(text.GetText(), english);
  EXPECT_EQ(text.GetColor(), palette::kInk);

  Prefs().SetGameLanguage(Language::Japanese);
  Events().onLanguageChange();
  EXPECT_NE(text.GetText(), english);

  label.SetActive(false);
  // No event is raised for this change, so the label must read the mode again when it is shown.
  Prefs().SetDrakModeOn(true);
  label.SetActive(true);
  EXPECT_EQ(text.GetColor(), palette::kCream);
  Prefs().SetDrakModeOn(false);
  Events().onDarkmodeChange();
  EXPECT_EQ(text.GetColor(), palette::kInk);
}

}  // namespace
}  // namespace kitbloom
