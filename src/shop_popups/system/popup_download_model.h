// Downloads the chosen model's pack for as long as it is shown, and starts the game once the pack is stored.
#pragma once

#include "core/screens/base_ui.h"

namespace kitbloom {

class CatalogueModel;
class HttpRequest;

class PopupDownloadModel final : public BaseUI {
 public:
  void OnShown() override;
  /// Cancels the download.
  void OnHidden() override;

 private:
  void SetUIEvents() override;

  void ShowProgress(float fraction) const;
  void Finish(CatalogueModel& model, const HttpRequest& request) const;

  RoutineHandle coroudownload_;
};

}  // namespace kitbloom
