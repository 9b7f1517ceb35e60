// What a recipe makes, of either kind, before the baker has worked on it.
#pragma once

#include <variant>

#include "bake/kit/recipe.h"
#include "bake/model/built_model.h"

namespace kitbloom {

class ModelDraft {
 public:
  /// Runs the recipe, which must outlive the draft.
  explicit ModelDraft(const Recipe& recipe);

  /// Changes with anything that the recipe or its listing says.
  std::size_t Digest() const;
  /// None for a slice model.
  std::vector<std::string> LayerNames() const;
  BuiltModel Build() const;

 private:
  const Listing& listing_;
  std::variant<SliceModel, Diorama> model_;
};

/// Calls `work` for each recipe's number, on all cores. When any throw, it throws one error that has a line
/// for each of them, starting with its key.
void ForEachRecipe(const std::vector<const Recipe*>& recipes, const std::function<void(std::size_t)>& work);

}  // namespace kitbloom
