// The categories of both catalogues, and the recipes in them.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "bake/kit/recipe.h"

namespace kitbloom {

struct BakedCategory {
  std::string key;
  std::string japanese;
  bool isLayered = false;
  /// Finished models of the category before it that open it.
  int condition = 0;
  /// Of a random cut, unless the recipe says otherwise.
  int pieces = 0;
  std::string english = key;

  /// The resource folder of its models.
  std::string ModelFolder() const { return isLayered ? "ModelV2" : "ModelV1"; }
};

/// The slice categories in their order, then the layered ones.
std::span<const BakedCategory> AllCategories();
/// Throws when there is none.
const BakedCategory& FindCategory(const std::string& key);

/// What a model that costs videos is sold for when there is no video.
int GoldInPlaceOfVideos(const ModelPrice& price);

using Recipes = std::vector<const Recipe*>;

/// The recipes by category and order. Throws, naming the model or category, when the listings break a rule.
Recipes CheckedCatalogue(Recipes recipes);

/// The category's file; `recipes` are those of the whole catalogue, in order.
std::string CategoryText(const BakedCategory& category, const Recipes& recipes);

}  // namespace kitbloom
