/*
 * Builds a two-layer toy out of single blocks and plays it through the screen's own buttons and
 * drags. WithToy registers the builder as a template under the toy's key, and Open then loads it
 * like another model and waits until it can be played. The other methods find a part by its name,
 * turn it into a layer and a position, and pass that move to the player.
 */
#include "toy_game.h"

#include <stdexcept>

#include "layer_mode/layer_model_config.h"
#include "layer_mode/part_model_config.h"
#include "player/home_player.h"
#include "support/sample_meshes.h"

namespace kitbloom {
namespace {

// Returns the config so that the caller can add requirements or flags to it. `turn` is the single
// rotation that the part is marked with.
PartModelConfig& AddPart(Node& layer, std::string name, Vec3 position, Vec3 size, float turn = 0) {
  Node& part = layer.AddChild(std::move(name));
  part.SetLocalPosition(position);
  // The size goes into the mesh rather than the node, so the node's scale stays at one.
  part.Add<MeshRenderer>(Share(Moved(BlocksMesh({"#"}), kZero, kNoRotation, size)), std::vector<Material>(1));
  auto& config = part.Add<PartModelConfig>();
  config.markRotation = {turn};
  return config;
}

Node& AddLayer(Node& layers, const std::string& name, Vec3 position, Vec3 baseSize) {
  Node& layer = layers.AddChild(name);
  layer.SetLocalPosition(position);
  auto& config = layer.Add<LayerModelConfig>();
  config.layerName = name;
  // The base gets a PartModelConfig like the other parts, but being the fixed part it isn't among
  // those to place.
  config.fixedPart = AddPart(layer, name + " base", {0, -0.8f, 0}, baseSize).GetNode();
  return layer;
}

void BuildToy(Node& model) {
  model.SetLocalRotation(AngleAxis(-25, kRight));
  Node& layers = model.AddChild("Layers");
  layers.SetLocalRotation(AngleAxis(30, kUp));

  Node& hut = AddLayer(layers, "Hut", {0.6f, 0.2f, 0.3f}, {1.4f, 0.2f, 1.4f});
  // Makes the layer a part as well, which lets the Yard take it as one of its own.
  hut.Add<PartModelConfig>();
  Node& wall = AddPart(hut, "wall", {0, -0.2f, 0.3f}, {1, 1, 0.4f}).GetNode();
  AddPart(hut, "roof", {0, 0.5f, 0}, {1.3f, 0.3f, 1.3f}).partsRequire = {wall};
  AddPart(hut, "door", {0.4f, -0.3f, -0.4f}, {0.4f, 0.8f, 0.1f}, 90);
  AddPart(hut, "beam", {-0.4f, 0.1f, -0.4f}, {0.8f, 0.2f, 0.2f}, 90).isFlipRotate = true;

  Node& yard = AddLayer(layers, "Yard", kZero, {3, 0.1f, 3});
  // A layer may connect only earlier ones, so the Hut has to be added before the Yard. This also
  // agrees with kHut = 0 and kYard = 1.
  yard.Require<LayerModelConfig>().layerConnect = {hut};
  AddPart(yard, "tree", {-1.2f, 0.7f, 1}, {0.5f, 3.4f, 0.5f});
  AddPart(yard, "pebble", {-1, -0.7f, -1}, Vec3(0.1f), 90).isFreeRotate = true;
  AddPart(yard, "flag", {0.6f, 1.2f, 0.3f}, {0.3f, 0.6f, 0.1f}).partsRequire = {hut};
}

}  // namespace

GameOptions WithToy(GameOptions options, std::function<void(Node&)> change) {
  // `change` is moved into the stored function because that runs later, when the template is
  // built.
  options.templates[std::string("ModelV2/") + kToyKey] = [change = std::move(change)](Node& model) {
    BuildToy(model);
    if (change) change(model);
  };
  return options;
}

void ToyGame::Open() {
  OpenModel(kToyKey);
  // A covering advert is closed before the wait for the game.
  if (GetDevice().ads.Covering()) CloseAdvert();
  player.WaitUntilReady();
}

void ToyGame::Leave() {
  Tap("bt_pause");
  Tap("PopupPause (1)/bt_home");
}

void ToyGame::StartOver() {
  Tap("bt_pause");
  Tap("PopupPause (1)/bt_replay");
}

LayerPlayer::Move ToyGame::MoveOf(const std::string& part) const {
  for (const GroupLayerModel& layer : player.Logic().Layers()) {
    for (int position = 0; position < layer.MaxPart(); ++position) {
      // The Hut is found as a part of the Yard, not as a layer. The first match is returned, so
      // names must be unique within the toy.
      if (layer.PartAt(position).Name() == part) return {layer.indexLayer, position};
    }
  }
  throw std::runtime_error("there is no part " + part);
}

void ToyGame::HoldAtHome(const std::string& part) {
  player.SelectLayer(MoveOf(part).layer);
  player.PickUp(MoveOf(part));
  SlideTo(player.AimFor(MoveOf(part)), 0.2f);
}

bool ToyGame::DropAtHome(const std::string& part) {
  HoldAtHome(part);
  Release();
  Settle();
  // "containPart" is the parent of a part in the list, so another parent after the glide means
  // that the part stayed.
  return Part(part).Parent()->Name() != "containPart";
}

DataModel3DV2::ModelDataStatus& ToyGame::Status() const {
  // The cast is not checked at run time, so kToyKey has to name an entry of the layered kind.
  return static_cast<DataModel3DV2::ModelDataStatus&>(FindModel(kToyKey).Status());
}

}  // namespace kitbloom
