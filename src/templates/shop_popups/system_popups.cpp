// The popups of the game's flow: quitting, rating and downloading.

#include "shop_popups/system/popup_download_model.h"
#include "shop_popups/system/popup_quit.h"
#include "shop_popups/system/popup_rate.h"
#include "templates/shop_popups/dialog.h"
#include "templates/shop_popups/popup_templates.h"

namespace kitbloom {
namespace {

void BuildQuit(Node& root) {
  // No title or ribbon tone is given, so the dialog's defaults apply. The coral button is the one
  // that confirms.
  const Dialog dialog = AddDialog(root, {.closes = false});
  AddEmblem(dialog.plate, "icon_exit");
  AddButton(dialog.buttons, "bt_cancel", Fill(), {.textName = "txt_cancel"});
  AddButton(dialog.buttons, "bt_ok", Fill(), {.tone = tone::kCoral, .textName = "txt_ok"});
}

void BuildRate(Node& root) {
  const Dialog dialog = AddDialog(root, {.tone = tone::kCoral, .closes = false, .bodyHeight = 230});
  // Five stars in an arch, the middle one on top.
  for (float step : {-2.f, 2.f, -1.f, 1.f, 0.f}) {
    // For steps 0, 1 and 2 to either side the height is 26, 13 and -26, the tilt 0, 11 and 22
    // degrees outwards, and the size 176, 148 and 120. Neighbours are 136 apart and so overlap,
    // which is why the loop goes from the outer pair inwards.
    Node& place = AddBox(dialog.plate, "star", Centered(Vec2(0), {136 * step, 26 - 13 * step * step}));
    property::Roll(place, -11 * step);
    AddEmblem(place, "star", {}, 176 - 28 * std::abs(step));
  }
  AddButton(dialog.buttons, "bt_later", Fill(), {.textName = "txt_later"});
  AddButton(dialog.buttons, "bt_rate", Fill(), {.tone = tone::kTeal, .textName = "txt_rate"});
}

void BuildDownload(Node& root) {
  // Uses the bare frame instead of AddDialog, as there are no buttons. From the top, the plate
  // covers 110 to 430 of the 720 units and the text 500 to 580, with the bar below.
  Node& panel = AddPopupFrame(root, {.height = 720, .ribbon = tone::kSky});
  AddEmblem(AddPlate(panel, TopBand(110, 320, kPopupPadding), palette::kSky), "icon_download", palette::kSky);
  AddText(panel, "txt_progess", BottomBand(140, 80, kPopupPadding), "");
  AddProgressBar(panel, "bar", "img_progress", BottomBand(kPopupPadding, 48, kPopupPadding));
}

}  // namespace

void RegisterSystemPopups(Resources& resources) {
  // Each line ties a screen's component to its popup name and its layout; a mismatched pair would
  // still compile.
  AddScreen<PopupQuit>(resources, PopupName::PopupQuit, BuildQuit);
  AddScreen<PopupRate>(resources, PopupName::PopupRate, BuildRate);
  AddScreen<PopupDownloadModel>(resources, PopupName::PopupDownloadModel, BuildDownload);
}

}  // namespace kitbloom
