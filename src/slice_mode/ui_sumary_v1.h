// The victory screen of the slice-model mode. It speaks the player's language, and pays a little for a
// replay.
#pragma once

#include "play/victory_screen.h"

namespace kitbloom {

class UISumaryV1 final : public VictoryScreen {
 public:
  UISumaryV1();

  void OnCreated() override;

 private:
  Catalogue& GetCatalogue() const override;
  std::string NoVideoText() const override;
  std::string PictureSavedText() const override;
  void SetlocalizeText() override;
};

}  // namespace kitbloom
