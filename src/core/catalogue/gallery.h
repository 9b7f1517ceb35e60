// What a catalogue tells the gallery that mirrors its two lists.
#pragma once

#include <vector>

#include "core/screens/base_ui.h"

namespace kitbloom {

class CatalogueModel;

/// Newest first. The models belong to their catalogue and last as long as it does.
using ModelList = std::vector<CatalogueModel*>;

/// `list` is always the catalogue's own `listWorking` or `listComplete`, to be told apart by its address, and
/// the model already stands first in it.
class Gallery : public BaseUI {
 public:
  /// The model was in neither list.
  virtual void AddNewItemModel(CatalogueModel& model, const ModelList& list) = 0;
  /// The model still stands in the other list too, at its card's position.
  virtual void MoveItemModel(CatalogueModel& model, const ModelList& list) = 0;
  /// The model's progress may have changed. It may be in neither list.
  virtual void UpdateUIModel(CatalogueModel& model) = 0;
};

}  // namespace kitbloom
