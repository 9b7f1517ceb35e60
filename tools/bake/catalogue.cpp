/*
 * Holds the table of categories, checks the recipes' listings against it and against each other,
 * and writes a category's XML file. CheckedCatalogue is the way in: it judges each listing by
 * itself, then looks for clashing keys and places, sorts, and last weighs the economy of each
 * mode. The sort has to come before the economy, which takes the first listing of a category for
 * the one that the player meets first. CategoryText relies on the same order. A category is
 * identified by its address in the table, so the order of the table is also the order of the
 * catalogue.
 */
#include "bake/catalogue.h"

#include <algorithm>
#include <set>

#include "bake/output/xml_text.h"
#include "bake/rule.h"

namespace kitbloom {
namespace {

constexpr int kGoldForAVideo = 250;
constexpr std::size_t kSliceCategorySize = 6, kLayeredCategorySize = 4;

// Keeps the order of `recipes`, so the result is in playing order only if the catalogue was sorted
// before.
std::vector<Listing> ListingsOf(const BakedCategory& category, const Recipes& recipes) {
  std::vector<Listing> listings;
  for (const Recipe* recipe : recipes) {
    if (recipe->listing.category == category.key) listings.push_back(recipe->listing);
  }
  return listings;
}

/// A bit for each kind of price that it has, and the lowest bit if it has none.
int PriceKinds(const ModelPrice& price) {
  // A free model gives 0, which max turns into 1, while a price in both videos and gold gives 2 +
  // 4 = 6.
  return std::max(1, (price.videos > 0) * 2 + (price.gold > 0) * 4 + (price.gems > 0) * 8);
}

void CheckListing(const Recipe& recipe) {
  const Listing& listing = recipe.listing;
  RequireRule(!listing.key.empty() &&
                  listing.key.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == std::string::npos,
              "a key is made of lower-case letters, digits and '_'");
  // FindCategory throws for an unknown category, so this line also makes sure that the category
  // exists.
  RequireRule(FindCategory(listing.category).isLayered == (recipe.makeDiorama != nullptr),
              "{} is a category of the other mode", listing.category);
  RequireRule(!listing.english.empty() && !listing.japanese.empty(), "a name is missing");
  const int kinds = PriceKinds(listing.price);
  // Clearing the lowest bit leaves nothing if there is just one: 4 & 3 is 0, but gold and gems
  // together give 12 & 11 = 8 and are refused.
  RequireRule((kinds & (kinds - 1)) == 0, "a model has one price at most");
}

/// Daily rewards never run out, so a player without videos can buy, in time, whatever costs gold or gems.
/// What can only be asked of a whole category, or catalogue, is not asked while it is still being filled.
void CheckEconomy(const Recipes& recipes, bool layered) {
  // The four bits of PriceKinds together: 1 + 2 + 4 + 8.
  constexpr int kEveryKind = 15;
  const std::size_t fullSize = layered ? kLayeredCategorySize : kSliceCategorySize;
  std::vector<Listing> before;
  bool allFull = true;
  int kinds = 0;
  for (const BakedCategory& category : AllCategories()) {
    if (category.isLayered != layered) continue;
    const auto withoutVideo =
        std::ranges::count(before, 0, [](const Listing& listing) { return listing.price.videos; });
    // `before` still holds the category ahead of this one, and is empty for the first of a mode,
    // which therefore passes. With a condition of 3, a full category of six passes with three
    // video models, but not with four, which leave two.
    RequireRule(before.size() < fullSize || withoutVideo >= category.condition,
                "{}: it opens after {} models, but the category before has only {} that need no video",
                category.key, category.condition, withoutVideo);
    before = ListingsOf(category, recipes);
    // A condition of 0 marks the category that is open from the start.
    if (category.condition == 0 && !before.empty()) {
      RequireRule(PriceKinds(before[0].price) == 1, "{}: the first category starts with a free model",
                  before[0].key);
    }
    allFull &= before.size() >= fullSize;
    for (const Listing& listing : before) kinds |= PriceKinds(listing.price);
  }
  // One category that isn't full yet is enough to put this question off.
  RequireRule(!allFull || kinds == kEveryKind, "the {} catalogue lacks a kind of price",
              layered ? "layered" : "slice");
}

}  // namespace

std::span<const BakedCategory> AllCategories() {
  // Static, because the span, the references from FindCategory and the pointers in
  // CheckedCatalogue all point into it. Where the last field is left out, the English name is the
  // key; the layered rows leave out the pieces too, which stay 0.
  static const BakedCategory kCategories[] = {
      {"Fruits", "くだもの", false, 0, 5},
      {"Vegetables", "やさい", false, 3, 6},
      {"Foods", "たべもの", false, 3, 7},
      {"Cakes", "ケーキ", false, 3, 8},
      {"Marines", "海のなかま", false, 4, 9, "Sea Life"},
      {"Cars", "くるま", false, 4, 11},
      {"Sky", "空", false, 4, 12},
      {"Meals", "ごはん", false, 4, 13},
      {"Drink", "のみもの", false, 4, 15, "Drinks"},
      {"Nature", "自然", true, 0},
      {"House", "おうち", true, 2},
      {"Room", "おへや", true, 2},
      {"Great Britain", "イギリス", true, 3},
      {"Italy", "イタリア", true, 3},
  };
  return kCategories;
}

const BakedCategory& FindCategory(const std::string& key) {
  const auto found = std::ranges::find(AllCategories(), key, &BakedCategory::key);
  RequireRule(found != AllCategories().end(), "there is no category \"{}\"", key);
  return *found;
}

// A price without videos counts as one video, so 0 and 1 both give 250, and 3 gives 750.
int GoldInPlaceOfVideos(const ModelPrice& price) {
  return kGoldForAVideo * std::max(1, price.videos);
}

Recipes CheckedCatalogue(Recipes recipes) {
  // Compares by the category's address first, which follows the table, then by the listing's
  // order.
  const auto place = [](const Recipe* recipe) {
    return std::pair(&FindCategory(recipe->listing.category), recipe->listing.order);
  };
  std::set<std::string> keys;
  std::set<std::pair<const BakedCategory*, int>> places;
  for (const Recipe* recipe : recipes) {
    Concerning(recipe->listing.key, [&] {
      CheckListing(*recipe);
      RequireRule(keys.insert(recipe->listing.key).second, "two models have this key");
      // Two models of one category can't share an order number, so the sort below has no ties to
      // settle.
      RequireRule(places.insert(place(recipe)).second, "another model has its place in {}",
                  recipe->listing.category);
    });
  }
  std::ranges::sort(recipes, {}, place);
  // The modes are judged apart, as each has its own chain of conditions and its own full size.
  CheckEconomy(recipes, false);
  CheckEconomy(recipes, true);
  return recipes;
}

std::string CategoryText(const BakedCategory& category, const Recipes& recipes) {
  std::string keys;
  for (const Listing& listing : ListingsOf(category, recipes))
    keys += "  " + XmlElement("KeyModel", listing.key);
  // Layered categories alone carry these two elements.
  const std::string pictures =
      category.isLayered ? XmlElement("urlImageUI", std::string()) + XmlElement("indexImageBar", 0) : "";
  return XmlDocument("CategoryInfo",
                     XmlElement("Name", category.english) +
                         XmlElement("ConditionUnlock", category.condition) +
                         XmlElement("PathResourceModel", category.ModelFolder() + "/{0}") +
                         XmlElement("PathResourceDataModel", category.ModelFolder() + "/Info/{0}") +
                         pictures + "  <KeyModels>\n" + keys + "  </KeyModels>\n");
}

}  // namespace kitbloom
