/*
 * Colours its node's text and image by the dark mode setting, when it is shown and at each change
 * until it is hidden.
 */
#include "play/dark_mode_color.h"

#include "core/game_events.h"
#include "core/prefs_mgr.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kitbloom {

void DarkModeColor::OnShown() {
  subscriptions_.Add(Events().onDarkmodeChange, this, &DarkModeColor::Apply);
  // Catches up with a change made while hidden.
  Apply();
}

void DarkModeColor::Apply() {
  const Color color = Prefs().DrakModeOn() ? dark_ : light_;
  if (auto* text = GetNode().Get<Text>()) text->color = color;
  if (auto* image = GetNode().Get<Image>()) image->color = color;
}

}  // namespace kitbloom
