/*
 * Runs a recipe into a draft of the kind it makes, digests or builds that draft, and spreads work
 * on many recipes over threads. The draft holds either a slice model or a diorama in a variant,
 * and std::visit picks the matching overload for the digest and for the build. The digest feeds
 * the fields one after another into a running value, so their order counts as much as their
 * content.
 */
#include "bake/draft.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "bake/model/build_model.h"
#include "bake/rule.h"

namespace kitbloom {
namespace {

class Digester {
 public:
  std::size_t Value() const { return value_; }

  // The comma fold goes from left to right, so the value depends on the order of the arguments.
  template <class... Values>
  void Add(const Values&... values) {
    (AddOne(values), ...);
  }

 private:
  void AddBytes(const void* bytes, std::size_t size) {
    // Multiplying the old value before adding makes two swapped fields give another result than
    // the same two in place.
    value_ = value_ * 0x100000001b3 + std::hash<std::string_view>{}({static_cast<const char*>(bytes), size});
  }

  /// For types without padding.
  template <class Plain>
  void AddOne(const Plain& plain) {
    // Checks that the bytes may be read as they are, but not that there is no padding. Padding
    // bytes may differ between equal values and would change the digest.
    static_assert(std::is_trivially_copyable_v<Plain>);
    AddBytes(&plain, sizeof plain);
  }
  template <class Plain>
  void AddOne(const std::vector<Plain>& items) {
    static_assert(std::is_trivially_copyable_v<Plain>);
    // The whole vector is hashed in one step, length included, so {1, 2} and {3} don't read like
    // {1} and {2, 3}.
    AddBytes(items.data(), items.size() * sizeof(Plain));
  }
  void AddOne(const std::string& text) { AddBytes(text.data(), text.size()); }
  void AddOne(const Shape& shape) { Add(shape.points, shape.faces); }

  void AddOne(const SliceModel& model) {
    Add(model.shape, model.section, model.yaw, model.minPieces, model.maxPieces);
    for (const auto& cut : model.cuts) Add(cut.point, cut.normal, cut.everyPiece);
  }

  void AddOne(const Diorama& diorama) {
    Add(diorama.yaw, diorama.turnEvery);
    for (const DioramaLayer& layer : diorama.layers) {
      // The number of parts marks where a layer ends, and the number of needs below does so for a
      // part.
      Add(layer.name, layer.fixed, layer.parts.size());
      for (const DioramaPart& part : layer.parts) {
        Add(part.name, part.shape, part.layer, part.offset, part.turns, part.anyTurn, part.needs.size());
        for (const std::string& name : part.needs) Add(name);
      }
    }
  }

  std::size_t value_ = 0;
};

}  // namespace

// A recipe without makeSlice must have makeDiorama. The model is created empty in the variant
// first and the recipe fills it in place.
ModelDraft::ModelDraft(const Recipe& recipe) : listing_(recipe.listing) {
  if (recipe.makeSlice) {
    recipe.makeSlice(model_.emplace<SliceModel>());
  } else {
    recipe.makeDiorama(model_.emplace<Diorama>());
  }
}

std::size_t ModelDraft::Digest() const {
  Digester digester;
  digester.Add(listing_.category, listing_.order, listing_.key, listing_.english, listing_.price,
               listing_.isSpecial, listing_.isNew);
  std::visit([&](const auto& model) { digester.Add(model); }, model_);
  return digester.Value();
}

std::vector<std::string> ModelDraft::LayerNames() const {
  std::vector<std::string> names;
  if (const auto* diorama = std::get_if<Diorama>(&model_)) {
    for (const DioramaLayer& layer : diorama->layers) names.push_back(layer.name);
  }
  return names;
}

BuiltModel ModelDraft::Build() const {
  return std::visit([&](const auto& model) { return BuildModel(listing_, model); }, model_);
}

// `work` runs on several threads at once, so it may write to shared data only where no other
// number does. It may throw only what derives from std::exception, as anything else that leaves a
// thread ends the program.
void ForEachRecipe(const std::vector<const Recipe*>& recipes, const std::function<void(std::size_t)>& work) {
  std::vector<std::string> errors(recipes.size());
  std::atomic<std::size_t> next = 0;
  // hardware_concurrency may return 0 when it doesn't know, hence at least one.
  std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      // The atomic step hands each number to one worker, and a slow recipe doesn't hold up the
      // others.
      for (std::size_t i = next++; i < recipes.size(); i = next++) {
        try {
          work(i);
        } catch (const std::exception& error) {
          // Each number has its own string, so this needs no lock, and the errors come out in the
          // order of the recipes whichever thread was first.
          errors[i] = recipes[i]->listing.key + ": " + error.what();
        }
      }
    });
  }
  // Destroying the threads joins them. The errors may not be read before that.
  workers.clear();

  std::string all;
  for (const std::string& error : errors) all += error.empty() || all.empty() ? error : '\n' + error;
  RequireRule(all.empty(), "{}", all);
}

}  // namespace kitbloom
