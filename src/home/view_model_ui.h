// A model's card, as the catalogue tabs and the galleries show it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace kitbloom {

class CatalogueModel;
class Image;
class Text;

struct ViewModelUI {
  /// Makes a blank card, named by NameFor, as the last child of `parent`. `lockName` is the node that counts
  /// as its lock.
  ViewModelUI(Node& parent, CatalogueModel& model, std::string_view lockName = "img_lock");

  static std::string NameFor(std::string_view modelKey) { return "card " + std::string(modelKey); }

  void OnClick(std::function<void()> listener) const;

  /// The name, a background picked at random, the thumbnail and the special flag.
  void Fill() const;
  /// Asks the model for its thumbnail, which may come later, or not at all when its download fails. Asking
  /// again after such a failure downloads it again, so a page asks each time it shows the card.
  void ShowThumbnail() const;
  void ShowName() const;
  /// A flag for each price that the model has.
  void ShowPrices() const;
  void ShowVideoCount() const;
  void HidePrices() const;
  void ShowProgress(bool shown) const;
  /// Grey, or in colour.
  void LockUIModel() const { SetGrey(true); }
  void UnlockUIModel() const { SetGrey(false); }

  /// Belongs to its catalogue, which outlives the card.
  CatalogueModel* model;
  Ref<Node> trSelf;
  Ref<Image> img_bg;
  Ref<Image> img_preview;
  Ref<Image> img_process;
  Ref<Node> go_process;
  Ref<Text> txt_nameModel;
  Ref<Node> go_lock;
  Ref<Node> flag_special;
  Ref<Node> flag_gold;
  Ref<Node> flag_gem;
  Ref<Node> flag_ads;
  Ref<Node> flag_new;

 private:
  void SetGrey(bool grey) const;
};

/// Gives the image the grey material, or the plain one.
void SetGrey(Image& image, bool grey);
/// Such as "2/6".
std::string CountText(int count, int total);
/// Makes it the current model and leaves home for its play mode, which must be the current one.
void PlayModel(const CatalogueModel& model);

}  // namespace kitbloom
