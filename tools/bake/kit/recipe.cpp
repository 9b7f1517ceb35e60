/*
 * Gathers recipes in one list as they are constructed, and fills in the models they describe. Each
 * constructor sets the function pointer of its own kind and leaves the other null. Parts and
 * layers are returned by reference so that calls chain, and a deque keeps those references valid
 * while more are added at its end.
 */
#include "bake/kit/recipe.h"

namespace kitbloom {
namespace {

// Built on first use, so recipes at namespace scope can register from any source file in any
// order. It is finished before the first of them is, and so outlives them for their destructors.
std::vector<const Recipe*>& Registry() {
  static std::vector<const Recipe*> recipes;
  return recipes;
}

}  // namespace

SliceModel& SliceModel::operator+=(const Shape& more) {
  shape += more;
  return *this;
}

void SliceModel::Cut(Vec3 point, Vec3 normal) {
  cuts.push_back({point, normal, false});
}

void SliceModel::CutAll(Vec3 point, Vec3 normal) {
  cuts.push_back({point, normal, true});
}

DioramaPart& DioramaPart::Needs(std::string other) {
  needs.push_back(std::move(other));
  return *this;
}

DioramaPart& DioramaPart::Turns(std::vector<float> degrees) {
  turns = std::move(degrees);
  return *this;
}

DioramaPart& DioramaPart::AnyTurn() {
  anyTurn = true;
  return *this;
}

DioramaPart& DioramaLayer::Add(std::string partName, Shape shape) {
  return parts.emplace_back(DioramaPart{.name = std::move(partName), .shape = std::move(shape)});
}

// The part's own shape stays empty: the layer's number stands for it, and Needs can refer to it by
// the layer's name.
DioramaPart& DioramaLayer::Add(const DioramaLayer& earlier, Vec3 offset) {
  return parts.emplace_back(DioramaPart{.name = earlier.name, .layer = earlier.number, .offset = offset});
}

DioramaLayer& Diorama::Layer(std::string name, Shape fixed) {
  return layers.emplace_back(
      DioramaLayer{std::move(name), static_cast<int>(layers.size()), std::move(fixed)});
}

Recipe::Recipe(Listing entry, void (*make)(SliceModel&)) : listing(std::move(entry)), makeSlice(make) {
  Registry().push_back(this);
}

Recipe::Recipe(Listing entry, void (*make)(Diorama&)) : listing(std::move(entry)), makeDiorama(make) {
  Registry().push_back(this);
}

Recipe::~Recipe() {
  std::erase(Registry(), this);
}

const std::vector<const Recipe*>& Recipe::All() {
  return Registry();
}

}  // namespace kitbloom
