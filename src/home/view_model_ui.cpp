/*
 * Builds a model's card from the shared prefab and writes the model's state into it on request.
 * The card doesn't watch its model, so after a change the matching Show method has to be called
 * again. PlayModel hands a model's indices to the gameplay scene through the shared variables.
 */
#include "home/view_model_ui.h"

#include "core/catalogue/catalogue_model.h"
#include "core/game_mgr.h"
#include "core/general_variables.h"
#include "core/holders/holders.h"
#include "core/pool/prefabs_mgr.h"
#include "core/scenes/scene_mgr.h"
#include "core/screens/transform_ultil.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kitbloom {

// trSelf has to stay declared ahead of the parts: members are built in the order of their
// declaration, and the lookups search the copy that it holds.
ViewModelUI::ViewModelUI(Node& parent, CatalogueModel& model, std::string_view lockName)
    : model(&model),
      trSelf(Prefabs().GetPrefab(PrefabName::ContainModelUIPrefab).Copy(&parent)),
      img_bg(FindIn<Image>(*trSelf, "img_bg")),
      img_preview(FindIn<Image>(*trSelf, "img_preview")),
      img_process(FindIn<Image>(*trSelf, "img_process")),
      go_process(FindIn(*trSelf, "process")),
      txt_nameModel(FindIn<Text>(*trSelf, "txt_name")),
      go_lock(FindIn(*trSelf, lockName)),
      flag_special(FindIn(*trSelf, "Flag special")),
      flag_gold(FindIn(*trSelf, "Flag gold")),
      flag_gem(FindIn(*trSelf, "Flag gem")),
      flag_ads(FindIn(*trSelf, "Flag ads")),
      flag_new(FindIn(*trSelf, "Flag_new")) {
  trSelf->SetName(NameFor(model.key_model));
}

void ViewModelUI::OnClick(std::function<void()> listener) const {
  trSelf->Require<Button>().onClick.Add(std::move(listener));
}

void ViewModelUI::Fill() const {
  ShowName();
  img_bg->SetSprite(GameMgr::Instance().spriteMgr->GetRandomSpriteBgItemHome());
  ShowThumbnail();
  flag_special->SetActive(model->Info().isSpecial);
}

void ViewModelUI::ShowThumbnail() const {
  // The thumbnail can come after this call returns, so the callback holds its own Ref to the image
  // and not the card's `this`.
  model->GetSpriteUI([picture = img_preview](const Sprite& thumbnail) { picture->SetSprite(thumbnail); });
}

void ViewModelUI::ShowName() const {
  txt_nameModel->SetText(model->DisplayName());
}

// A model priced at 500 gold and 0 gems shows the gold flag and hides the gem flag, though the
// text is written for both.
void ViewModelUI::ShowPrices() const {
  const ModelInfo& info = model->Info();
  FindIn<Text>(*flag_gold, "txt_pricegold").SetText(std::to_string(info.priceGold));
  FindIn<Text>(*flag_gem, "txt_pricegem").SetText(std::to_string(info.priceGem));
  ShowVideoCount();
  flag_gold->SetActive(info.priceGold > 0);
  flag_gem->SetActive(info.priceGem > 0);
  flag_ads->SetActive(info.priceWatchvideo > 0);
}

void ViewModelUI::ShowVideoCount() const {
  FindIn<Text>(*flag_ads, "txt_cntAds")
      .SetText(CountText(model->Status().cntWatchVideo, model->Info().priceWatchvideo));
}

void ViewModelUI::HidePrices() const {
  for (const Ref<Node>& flag : {flag_gold, flag_gem, flag_ads}) flag->SetActive(false);
}

void ViewModelUI::ShowProgress(bool shown) const {
  go_process->SetActive(shown);
  if (shown) img_process->SetFillAmount(model->Progress());
}

// The member hides the free function of the same name, hence the qualified call.
void ViewModelUI::SetGrey(bool grey) const {
  for (Image* image : {trSelf->Get<Image>(), img_bg.Get(), img_preview.Get()})
    kitbloom::SetGrey(*image, grey);
}

void SetGrey(Image& image, bool grey) {
  image.SetMaterial(grey ? GameMgr::Instance().materialMgr->mat_grayScale : Material{});
}

std::string CountText(int count, int total) {
  return std::to_string(count) + '/' + std::to_string(total);
}

void PlayModel(const CatalogueModel& model) {
  // The indices are written before the scene is asked for, so that it can read them as it starts.
  Variables().index_category = model.indexCate;
  Variables().index_model = model.indexModel;
  Scenes().LoadSceneGameplay();
}

}  // namespace kitbloom
