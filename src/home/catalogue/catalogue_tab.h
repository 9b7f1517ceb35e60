// A home page that lists a catalogue: a row for each category, which opens on the cards of its models. It
// keeps no state of theirs, but redraws rows and cards from the catalogue. UITabHomeV1 and UITabHomeV2 add
// what differs.
#pragma once

#include <vector>

#include "core/screens/base_ui.h"
#include "engine/draw/texture.h"
#include "home/view_model_ui.h"

namespace kitbloom {

class Catalogue;
class UiRect;
enum class CurrencyType;
enum class PlayMode;
enum class PopupName;
struct CatalogueCategory;
struct GridOptions;

class CatalogueTab : public BaseUI {
 public:
  /// The state of a lock's animator.
  static constexpr char StateAnimator_BreakLock[] = "Break";

  void OnCreated() override;
  /// Asks again for the thumbnails of the open rows, and plays the unlock of a category, if the last win in
  /// this page's mode brought one.
  void OnShown() override;
  void OnHidden() override;

 protected:
  struct ViewCategoryUI {
    ViewCategoryUI(Node& row, CatalogueCategory& category);

    CatalogueCategory* category;
    Ref<UiRect> rectCategory;
    Ref<Image> img_preview;
    Ref<Image> img_bgtab;
    Ref<Image> img_head;
    Ref<Text> txt_categoryname;
    Ref<Text> txt_progress;
    Ref<Node> go_lock;
    Ref<Node> go_arrow;
    Ref<Node> flag_new;
    Ref<UiRect> rectScrollView;
    Ref<UiRect> rectContent;
    /// The bar's own sprite, to come back to after a lock.
    Sprite spriteBar;
    std::vector<ViewModelUI> modelItems;
    bool isExpand = false;
    /// Its cards are filled when it is first opened.
    bool dataLoaded = false;
  };

  /// `cardLockName` is the node of a card that this page shows and hides as its lock.
  CatalogueTab(PlayMode mode, const char* cardLockName) : mode_(mode), cardLockName_(cardLockName) {}

  /// Says what it takes to open a locked category, in the popup that has just been shown for it.
  virtual void DescribeLock(const CatalogueModel& model) const = 0;
  /// Draws the eye to a row whose lock is about to break.
  virtual void PointOutCategory(int index) = 0;

  Catalogue& GetCatalogue() const;

  /// By category index.
  std::vector<ViewCategoryUI> viewCategories_;
  Ref<UiRect> rectContentCategory_;

 private:
  // The list.
  void GetAllComponents() override;
  void SetUIEvents() override;
  void SetlocalizeText() override;
  void AddCards(ViewCategoryUI& row, const GridOptions& grid) const;
  void SetDefaultContentUI();
  void OnClickCategory(int indexCate);
  void SetExpanded(ViewCategoryUI& row, bool open) const;
  void ResetSizeScrollView() const;
  void OnModelChange();
  void OnCategoryChange();

  // The looks of rows and cards.
  void SetDefaultUICategory(int index) const;
  void UpdateUICategory(int index) const;
  void LockUICategory(int index) const { ShowRowLock(index, true); }
  void UnlockUICategory(int index) const { ShowRowLock(index, false); }
  void ShowRowLock(int index, bool locked) const;
  void UpdateUIModel(const ViewModelUI& card) const;
  /// Asks again for the thumbnails of the row's cards, as it comes into view.
  void ShowThumbnails(const ViewCategoryUI& row) const;

  // Unlocking.
  void OnClickItemModel(int indexCate, int indexModel) const;
  void Sell(const ViewModelUI& card, PopupName name, CurrencyType currency, int price) const;
  void SellForVideo(const ViewModelUI& card) const;
  void CountVideo(const ViewModelUI& card) const;
  /// The lock is gone after `timeAnimate` seconds.
  void UnlockModel(const ViewModelUI& card, float timeAnimate) const;
  void RunEffectUnlockCategory(int indexcate, float timeAnimate) const;

  PlayMode mode_;
  const char* cardLockName_;
  /// In canvas units: a closed row, the gap between rows, and what opening a row adds.
  float height_category_ = 0;
  float spacing_category_ = 0;
  float height_contain_model_ = 0;
};

}  // namespace kitbloom
