// The victory screen of the layered mode. A replay pays only through its video, the bonus button names what
// the video adds, and the texts are the same in every language.
#pragma once

#include "play/victory_screen.h"

namespace kitbloom {

class UISumaryV2 final : public VictoryScreen {
 public:
  UISumaryV2();

  void OnCreated() override;

 private:
  Catalogue& GetCatalogue() const override;
  std::string NoVideoText() const override;
  std::string PictureSavedText() const override { return "Save Image Successful!"; }
};

}  // namespace kitbloom
