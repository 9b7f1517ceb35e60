/*
 * Turns a recipe of layers and loose parts into nodes, shaded meshes, component texts and the
 * stages shown in pictures. Build makes three passes over the layers. The first checks them and
 * gathers all that each one shows; the second goes from the last layer back to the first, handing
 * down the transform into the finished model; the third goes forward again and adds the nodes,
 * since a later layer refers to the nodes and stages of those it connects. The totals from the
 * first pass also decide how many extra triangles shading may spend on each mesh.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "bake/catalogue.h"
#include "bake/model/build_model.h"
#include "bake/model/likeness.h"
#include "bake/model/occlusion.h"
#include "bake/model/requirements.h"
#include "bake/model/shell_mesh.h"
#include "bake/rule.h"
#include "layer_mode/authoring_rules.h"

namespace kitbloom {
namespace {

using Json = nlohmann::json;

constexpr std::size_t kMostTriangles = 60'000;
constexpr std::size_t kMostTrianglesForShade = 9'000;
constexpr std::size_t kFewestLayers = 3, kMostLayers = 6;
constexpr std::size_t kFewestParts = 10, kMostParts = 80;
/// Scene units.
constexpr float kLowestPart = 0.005f;

void RequireSoundLayer(const DioramaLayer& layer) {
  Concerning("its fixed part", [&] { RequireClosedShells(layer.fixed); });
  RequireRule(!layer.parts.empty(), "it has no movable part");
  std::set<std::string> names;
  for (const DioramaPart& part : layer.parts) {
    Concerning(part.name, [&] {
      RequireRule(names.insert(part.name).second, "two parts have this name");
      // A negative number marks a part with a shape of its own. Any other must name an earlier
      // layer, which rules out loops and means that the layer is already complete when this one
      // uses it.
      RequireRule(part.layer < layer.number, "only a later layer may connect it");
      if (part.layer < 0) RequireClosedShells(part.shape);
      // The remainder accepts turns outside one circle too: 450 and -90 pass, 45 does not.
      for (const float turn : part.turns)
        RequireRule(std::fmod(turn, 90.f) == 0, "a start turn of {} is no quarter turn", turn);
    });
  }
}

// Good for one Build, which moves the result out. It keeps references to the listing and the
// recipe, so both must outlive it.
class DioramaBuilder {
 public:
  DioramaBuilder(const Listing& listing, const Diorama& diorama)
      : listing_(listing), diorama_(diorama), layers_(diorama.layers.size()) {}

  BuiltModel Build() {
    CheckStructure();
    Fit();
    built_.yaw = diorama_.yaw;
    // AddLayer relies on "Layers" being node 1. The yaw lives in that node alone, so the positions
    // below it are those of the unturned model.
    built_.file.nodes = {{.name = listing_.key, .rotation = AngleAxis(kModelPitch, kRight)},
                         {.name = "Layers", .parent = 0, .rotation = AngleAxis(diorama_.yaw, kUp)}};
    for (const DioramaLayer& layer : diorama_.layers)
      Concerning("layer " + layer.name, [&] { AddLayer(layer); });
    built_.whole = built_.stages.back().complete;
    built_.info = InfoText();

    std::size_t shaded = 0;
    for (const PlacedMesh& placed : built_.whole) shaded += placed.mesh->TriangleCount();
    built_.report = fmt::format("{} triangles ({} before shading), scaled by {:.2f}, {} layers, {} parts\n{}",
                                shaded, triangles_, scale_, layers_.size(), parts_, built_.report);
    return std::move(built_);
  }

 private:
  // Found by the layer's number. CheckStructure fills `complete`, Fit fills `fit`, and AddLayer
  // sets `node` before a later layer reads it.
  struct LayerState {
    /// From the recipe's space for this layer to the finished model's.
    Mat4 fit{1};
    /// All that it shows when it is complete, in the recipe's space for it.
    Shape complete;
    int node = 0;
  };

  void CheckStructure() {
    RequireRule(layers_.size() >= kFewestLayers && layers_.size() <= kMostLayers,
                "it has {} layers, and must have {} to {}", layers_.size(), kFewestLayers, kMostLayers);
    std::vector<int> connections(layers_.size());
    for (const DioramaLayer& layer : diorama_.layers) {
      Concerning("layer " + layer.name, [&] { RequireSoundLayer(layer); });
      parts_ += layer.parts.size();
      // This works in one pass because the layers are listed by rising number: whatever ShapeOf
      // copies from an earlier layer is finished by now.
      Shape& complete = layers_[layer.number].complete = layer.fixed;
      for (const DioramaPart& part : layer.parts) {
        complete += ShapeOf(part);
        if (part.layer >= 0) ++connections[part.layer];
      }
    }
    CheckConnections(connections, [this](std::size_t i) { return diorama_.layers[i].name; });
    // The last layer shows the whole model, connected layers included, so its faces are the total.
    // AddPartNode divides by it.
    triangles_ = layers_.back().complete.faces.size();
    RequireRule(triangles_ <= kMostTriangles, "it has {} triangles, and may have {}", triangles_,
                kMostTriangles);
    RequireRule(parts_ >= kFewestParts && parts_ <= kMostParts, "it has {} parts, and must have {} to {}",
                parts_, kFewestParts, kMostParts);
  }

  Shape ShapeOf(const DioramaPart& part) const {
    return part.layer < 0 ? part.shape : layers_[part.layer].complete.At(part.offset);
  }

  void Fit() {
    const Shape& whole = layers_.back().complete;
    const Vec3 center = whole.Extents().Center();
    // The factor 0.999 leaves a little room for rounding at the edge of the sphere. A reach of 12
    // gives 0.999 * 2.4 / 12, a scale of about 0.2.
    scale_ = 0.999f * kModelRadius / ReachFrom(whole, center);
    layers_.back().fit = Compose(center * -scale_, kNoRotation, Vec3(scale_));
    // Backwards, because a layer's own transform must be final before it is passed on. A point p
    // of a connected layer is first moved by the part's offset, then taken through the transform
    // of the layer that holds it.
    for (auto layer = diorama_.layers.rbegin(); layer != diorama_.layers.rend(); ++layer) {
      for (const DioramaPart& part : layer->parts) {
        if (part.layer >= 0)
          layers_[part.layer].fit = layers_[layer->number].fit * Compose(part.offset, kNoRotation, kOne);
      }
    }
  }

  void AddLayer(const DioramaLayer& layer) {
    LayerState& state = layers_[layer.number];
    state.node = static_cast<int>(built_.file.nodes.size());
    built_.file.nodes.push_back({.name = layer.name,
                                 .parent = 1,
                                 .position = TransformPoint(state.fit, state.complete.Extents().Center())});

    const Shape fixed = layer.fixed.Transformed(state.fit);
    BuiltModel::Stage stage;
    const int fixedNode = AddPartNode(layer.name + " base", fixed, state.node, stage.complete);
    built_.file.nodes[fixedNode].components["PartModelConfig"] = PartConfig({}, {0}, false, false);

    // These two run parallel to the layer's parts, so one index means the same part in all of
    // them, and in the requirements found below.
    std::vector<Shape> shapes;
    std::vector<int> nodes, connected;
    for (const DioramaPart& part : layer.parts) {
      shapes.push_back(ShapeOf(part).Transformed(state.fit));
      Assembly& shown = stage.parts.emplace_back();
      if (part.layer < 0) {
        nodes.push_back(AddPartNode(part.name, shapes.back(), state.node, shown));
      } else {
        // A connected layer brings no new mesh or node: the part is the earlier layer's own node,
        // and its picture is that layer's complete stage. Both are already in the model's space,
        // so nothing has to be moved.
        nodes.push_back(connected.emplace_back(layers_[part.layer].node));
        shown = built_.stages[part.layer].complete;
      }
      stage.complete.insert(stage.complete.end(), shown.begin(), shown.end());
    }
    // Stages are looked up by layer number, so exactly one must be added per layer, in order.
    built_.stages.push_back(std::move(stage));
    built_.file.nodes[state.node].components["LayerModelConfig"] =
        Json{{"layerName", layer.name}, {"fixedPart", fixedNode}, {"layerConnect", connected}}.dump();
    ConfigureParts(layer, shapes, nodes, FindRequirements(layer, fixed, shapes));
  }

  /// `shape` is in the finished model's space. Returns the node's number.
  int AddPartNode(const std::string& name, const Shape& shape, int layerNode, Assembly& shown) {
    const Bounds box = shape.Extents();
    RequireRule(box.Extent().y >= kLowestPart, "{}: it has no height", name);
    // Half of the spare triangles are shared out by size, and half evenly.
    const std::size_t spare = std::min(kMostTrianglesForShade, kMostTriangles - triangles_) / 2;
    // With 52,000 triangles and 40 parts, `spare` is 8,000 / 2 = 4,000. A part of 1,300 then gets
    // 100 by size and 4,000 / 41 = 97 evenly. If every layer but the last is connected once,
    // parts_ + 1 is the number of meshes: the connections add no mesh, and there is one more base
    // than there are connections.
    const std::size_t share = spare * shape.faces.size() / triangles_ + spare / (parts_ + 1);
    // The mesh is centred on its own box. The placed mesh puts it back in the model's space, the
    // node relative to its layer's node, which has no rotation or scale to undo.
    const SharedMesh mesh = ToMesh(WithOcclusion(shape.At(-box.Center()), share));
    shown.push_back({mesh, box.Center()});
    built_.file.nodes.push_back({.name = name,
                                 .parent = layerNode,
                                 .position = box.Center() - built_.file.nodes[layerNode].position,
                                 .mesh = mesh,
                                 .materials = {Material{}}});
    return static_cast<int>(built_.file.nodes.size()) - 1;
  }

  void ConfigureParts(const DioramaLayer& layer, const std::vector<Shape>& shapes,
                      const std::vector<int>& nodes, const std::vector<std::vector<int>>& needs) {
    built_.report += fmt::format("  {}:", layer.name);
    std::vector<Likeness> looks;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
      const DioramaPart& part = layer.parts[i];
      const Likeness& look = looks.emplace_back(shapes[i], diorama_.yaw);
      // Comparing with the earlier parts alone covers each pair once.
      for (std::size_t j = 0; j < i; ++j) {
        RequireRule(!look.Resembles(looks[j]),
                    "\"{}\" and \"{}\" look alike: join them, or vary their colour, size or shape",
                    layer.parts[j].name, part.name);
      }
      // A part counts as free or as flipping, not both, and a free one gets no start turns, even
      // if the recipe lists some.
      const bool isFree = part.anyTurn || look.SurvivesTurn(1), flips = !isFree && look.SurvivesTurn(2);
      const std::vector<float> turns = isFree ? std::vector{0.f} : StartTurns(part, flips);
      const bool turned = turns != std::vector{0.f};
      anyTurned_ |= turned;

      built_.report += fmt::format("{} {} [{}{}{}", i ? "," : "", part.name, shapes[i].faces.size(),
                                   isFree ? " free" : (flips ? " flips" : ""), turned ? " turned" : "");
      // Requirements come as indices into the layer's parts, but the file wants node numbers.
      std::vector<int> required;
      for (const int other : needs[i]) {
        required.push_back(nodes[other]);
        built_.report += " <" + layer.parts[other].name;
      }
      built_.report += ']';
      // For a connected layer this is the layer's own node, which then carries both kinds of
      // configuration.
      built_.file.nodes[nodes[i]].components["PartModelConfig"] = PartConfig(required, turns, isFree, flips);
    }
    built_.report += '\n';
  }

  std::vector<float> StartTurns(const DioramaPart& part, bool flips) {
    if (!part.turns.empty()) return part.turns;
    // The count runs on through all layers and skips free parts and those with turns of their own.
    // With turnEvery at 3, the third, sixth and ninth remaining parts are turned, so adding a part
    // can change which later ones are.
    if (diorama_.turnEvery <= 0 || ++turnable_ % diorama_.turnEvery != 0) return {0};
    // A part that flips looks the same after half a turn, so 180 and 270 would repeat 0 and 90.
    return flips ? std::vector<float>{0, 90} : std::vector<float>{0, 90, 180, 270};
  }

  static std::string PartConfig(const std::vector<int>& required, const std::vector<float>& turns,
                                bool isFree, bool flips) {
    return Json{{"partsRequire", required},
                {"markRotation", turns},
                {"isFreeRotate", isFree},
                {"isFlipRotate", flips}}
        .dump();
  }

  // Must come after all layers are added, since ConfigureParts is what sets anyTurned_.
  std::string InfoText() const {
    return Json{{"id", listing_.key},
                {"name", listing_.english},
                {"isSpecial", listing_.isSpecial},
                {"priceWatchvideo", listing_.price.videos},
                {"priceGold", listing_.price.gold},
                {"priceGem", listing_.price.gems},
                {"priceGoldUnlockVideo", GoldInPlaceOfVideos(listing_.price)},
                {"isShowIconRotate", anyTurned_},
                {"maxLayer", layers_.size()}}
        .dump(2);
  }

  const Listing& listing_;
  const Diorama& diorama_;
  std::vector<LayerState> layers_;
  std::size_t triangles_ = 0;
  /// Movable ones, connected layers included.
  std::size_t parts_ = 0;
  float scale_ = 1;
  int turnable_ = 0;
  bool anyTurned_ = false;
  BuiltModel built_;
};

}  // namespace

BuiltModel BuildModel(const Listing& listing, const Diorama& diorama) {
  return DioramaBuilder(listing, diorama).Build();
}

}  // namespace kitbloom
