// The popups over a game: the pause, a hint for a video, and the aids for gold.

#include "shop_popups/play/popup_pause.h"
#include "shop_popups/play/popup_turn_on.h"
#include "shop_popups/play/popup_watch_video_hint.h"
#include "templates/shop_popups/dialog.h"
#include "templates/shop_popups/options.h"
#include "templates/shop_popups/popup_templates.h"

namespace kitbloom {
namespace {

// The settings and the resume button are placed from the top, the last row from the bottom, in a
// panel of fixed height. Another setting needs a taller panel, or the two groups meet.
void BuildPause(Node& root) {
  Node& panel = AddPopupFrame(root, {.height = 980});
  const float down = AddOptions(panel, kPopupHeadroom - 10) + 14;
  AddButton(panel, "bt_resume", TopBand(down, kButtonHeight + 12, kPopupPadding),
            {.tone = tone::kTeal, .icon = "icon_play", .textName = "txt_resume", .iconSize = 68});

  // The look of the lesser buttons: no tone of its own, and a smaller text than the resume
  // button's default.
  const auto quiet = [](std::string icon, std::string textName) {
    return ButtonLook{.icon = std::move(icon),
                      .textName = std::move(textName),
                      .style = text_style::kLabel,
                      .iconSize = 68};
  };
  Node& row = AddButtonRow(panel, BottomBand(60, kButtonHeight, kPopupPadding));
  Localized(AddButton(row, "bt_replay", Fill(), quiet("icon_replay", "txt_replay")), "replay");
  AddButton(row, "bt_home", Fill(), quiet("icon_home", "txt_exit"));
}

void BuildVideoHint(Node& root) {
  const Dialog dialog = AddDialog(root, {.titleKey = "popup_hint_title", .tone = tone::kSky});
  // A plain picture, so the empty disc colour is never used. It is drawn at 300 instead of the
  // usual 220.
  AddEmblem(dialog.plate, "Pictures/pack_hint_1", {}, 300);
  // Right of the middle and below it, over the emblem's corner; it must be added after the emblem.
  AddText(dialog.plate, "amount", Centered({160, 110}, {170, -60}), "+1",
          text_style::Outlined(text_style::kDisplay));
  AddButton(dialog.buttons, "bt_watch", Fill(), VideoButton("txt_watch"));
}

// The aids differ only in title and icon. Their sentence is named "txt_content" in place of the
// dialog's default name.
void BuildAidOffer(Node& root, std::string titleKey, const std::string& icon) {
  const Dialog dialog = AddDialog(root, {.titleKey = std::move(titleKey), .textName = "txt_content"});
  AddEmblem(dialog.plate, icon);
  AddGoldOffer(dialog.buttons, "txt_unlock");
}

}  // namespace

void RegisterPlayPopups(Resources& resources) {
  AddScreen<PopupPause>(resources, PopupName::PopupPause, BuildPause);
  AddScreen<PopupWatchVideoHint>(resources, PopupName::PopupWatchvideoHint, BuildVideoHint);
  // A builder receives just the root, so the lambda supplies the title and the icon.
  AddScreen<PopupTurnOnPreview>(resources, PopupName::PopupTurnOnPreview,
                                [](Node& root) { BuildAidOffer(root, "popup_preview_title", "icon_eye"); });
  AddScreen<PopupTurnOnEasyMode>(resources, PopupName::PopupTurnOnEasyMode, [](Node& root) {
    BuildAidOffer(root, "popup_easymode_title", "icon_wand");
  });
}

}  // namespace kitbloom
