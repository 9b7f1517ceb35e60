/*
 * Ties one download to one showing of the popup. OnShown takes the current model of the current
 * catalogue, starts the request and keeps its handle, which OnHidden stops. Progress goes to the
 * text and the bar, and the end of the request goes to Finish, which closes the popup and leads on
 * to the game or to a message.
 */
#include "shop_popups/system/popup_download_model.h"

#include <cmath>

#include "core/data/game_data_mgr.h"
#include "core/game_mgr.h"
#include "core/scenes/scene_mgr.h"
#include "core/screens/popup_mgr.h"
#include "core/services/server_mgr.h"
#include "core/text/localize_mgr.h"
#include "engine/device/log.h"
#include "engine/ui/image.h"

namespace kitbloom {

void PopupDownloadModel::SetUIEvents() {
  Bind("bt_close", [this] { Despawn(); });
}

void PopupDownloadModel::OnShown() {
  BaseUI::OnShown();
  GameMgr& gameMgr = GameMgr::Instance();
  CatalogueModel& model = gameMgr.gameDataMgr->CurrentCatalogue()->GetCurrentModel();
  SetText("txt_title", model.DisplayName());
  coroudownload_ = gameMgr.serverMgr->DownloadAssetbundle(
      model.PackAddress(), [this, &model](const HttpRequest& request) { Finish(model, request); },
      [this](float fraction) { ShowProgress(fraction); });
}

void PopupDownloadModel::OnHidden() {
  BaseUI::OnHidden();
  coroudownload_.Stop();
}

void PopupDownloadModel::ShowProgress(float fraction) const {
  // The text rounds to whole percents while the bar takes the fraction itself: 0.456 reads 46% and
  // fills 0.456 of the image.
  SetText("txt_progess",
          fmt::format("{} {}%", LocalizeMgr::GetLocalizeString("downloading"), std::lrint(fraction * 100)));
  Find<Image>("img_progress").SetFillAmount(fraction);
}

void PopupDownloadModel::Finish(CatalogueModel& model, const HttpRequest& request) const {
  Despawn();
  if (!request.Succeeded()) {
    LogWarning("The download of {} failed (status {}) {}", model.key_model, request.status, request.error);
  } else if (model.StorePack(request.body)) {
    return Scenes().LoadSceneGameplay();
  }
  Popups().ShowPopupText(LocalizeMgr::GetLocalizeString("no_internet"), CanvasType::CanvasPopupHome);
}

}  // namespace kitbloom
