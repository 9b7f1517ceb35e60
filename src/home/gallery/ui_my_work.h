// The galleries of the two play modes.
#pragma once

#include "home/gallery/my_work_page.h"

namespace kitbloom {

/// Of the slice models. Its texts follow the language.
class UIMyWorkV1 final : public MyWorkPage {
 public:
  UIMyWorkV1();

  void OnCreated() override;

 private:
  void SetlocalizeText() override;
};

/// Of the layered models. Its texts are its template's.
class UIMyWorkV2 final : public MyWorkPage {
 public:
  UIMyWorkV2();

  void OnCreated() override;
};

}  // namespace kitbloom
