// The victory screen's picture of the model, for the gallery and for sharing.
#include "core/catalogue/catalogue.h"
#include "core/game_config.h"
#include "core/game_mgr.h"
#include "core/general_variables.h"
#include "core/holders/holders.h"
#include "core/screens/popup_mgr.h"
#include "core/text/file_ultil.h"
#include "core/text/ultils_funtion.h"
#include "engine/device/log.h"
#include "engine/device/services.h"
#include "engine/resources/picture_file.h"
#include "engine/scene/world.h"
#include "play/victory_screen.h"

namespace kitbloom {

constexpr char kAlbum[] = "Kitbloom";
// Ends the name of the shared file as well as that of the picture in the gallery.
constexpr char kPictureExtension[] = ".PNG";

Texture VictoryScreen::AddWatermarkToSprite(const Sprite& sprite) {
  // Drawn anew on each call, so two pictures of the same model can have different backgrounds.
  const Sprite& background = GameMgr::Instance().spriteMgr->GetRandomBgSave();
  return UltilsFuntion::AddWaterMark(UltilsFuntion::ConvertSpriteToTexture(background),
                                     UltilsFuntion::ConvertSpriteToTexture(sprite), MarkAnchor::MiddleCenter);
}

std::string VictoryScreen::ComposePicture() const {
  const Sprite thumbnail = GetCatalogue().GetCurrentModel().Thumbnail();
  // Without a thumbnail nothing is composed or encoded. Both callers take the empty string as the
  // sign to stop.
  return thumbnail ? EncodePng(*AddWatermarkToSprite(thumbnail).Pixels()) : std::string();
}

void VictoryScreen::OnClickShare() const {
  const std::string png = ComposePicture();
  if (png.empty()) return;
  // Named after the model, so sharing it again uses the same path.
  const std::string path =
      Variables().Path_Share_Save + GetCatalogue().GetCurrentModelName() + kPictureExtension;
  try {
    FileUltil::WriteFile(path, png);
  } catch (const std::runtime_error& error) {
    // A picture that can't be written is logged and not shared; the player gets no message, and
    // the game goes on. Other kinds of exception pass through.
    return LogWarning("The picture can't be shared: {}", error.what());
  }
  // Reached only after the write has succeeded, as sharing works from the file at this path.
  GetWorld().GetDevice().sharing.ShareFile(path, GameConfig::LinkRateGame());
}

void VictoryScreen::OnClickDownload() const {
  Sharing& sharing = GetWorld().GetDevice().sharing;
  if (!sharing.RequestGalleryPermission()) {
    sharing.RequestGalleryPermission();
    return;
  }
  // Composed only once the permission is there, so a refused press doesn't do the work for
  // nothing.
  const std::string png = ComposePicture();
  // An empty picture never reaches the gallery, and the toast appears only when saving reports
  // success.
  if (!png.empty() &&
      sharing.SaveToGallery(png, kAlbum, GetCatalogue().GetCurrentModelName() + kPictureExtension)) {
    Popups().ShowPopupText(PictureSavedText(), CanvasType::CanvasPopupGameplay);
  }
}

}  // namespace kitbloom
