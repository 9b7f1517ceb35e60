// The widget and theme kit, all of it: what every template is made of.
//
//   void BuildQuitPopup(Node& root) {
//     Node& panel = AddPopupFrame(root, {.height = 620, .title = "Quit"});
//     AddText(panel, "txt_description", TopBand(130, 220, 70), "", text_style::kBody);
//     Node& row = AddButtonRow(panel, BottomBand(60, kButtonHeight, 70));
//     AddButton(row, "bt_cancel", Fill(), {.textName = "txt_cancel"});
//     AddButton(row, "bt_ok", Fill(), {.tone = tone::kTeal, .textName = "txt_ok"});
//   }
//
// Every Add... function appends a child to `parent`, so later ones draw over earlier ones, and only sets
// data. Screens find their controls by name, so each node that one may ask for takes its name from the
// caller. Lengths are canvas units, y up; sprites are named as in content/sprites/README.md.
#pragma once

#include "templates/kit/buttons.h"
#include "templates/kit/choices.h"
#include "templates/kit/controls.h"
#include "templates/kit/elements.h"
#include "templates/kit/marks.h"
#include "templates/kit/motion.h"
#include "templates/kit/panels.h"
#include "templates/kit/place.h"
#include "templates/kit/theme.h"
