// The verb `split`: has the multi-part cutter cut a glTF file's model again and again into a number of
// pieces, writes each where it stands in the file, and reports the time that the cutting took.
#include <chrono>
#include <memory>
#include <stdexcept>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/device/fakes/fake_device.h"
#include "engine/device/log.h"
#include "engine/geometry/mesh_transform.h"
#include "engine/resources/files.h"
#include "engine/resources/model_file.h"
#include "engine/resources/pack.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/world.h"
#include "lab/kit_source.h"
#include "lab/verbs.h"
#include "mesh_cut/cutters/cut_multiple_parts_concave.h"
#include "mesh_cut/cutters/scene_parts.h"

namespace kitbloom {
namespace {

constexpr int kMostPieces = 100;

struct Options {
  std::string input;
  int pieces = 2;
  std::string folder;
  std::uint64_t seed = 1;
};

/// The file's tree in the scene, where it stands in the file, below a target that stands in the middle of its
/// first mesh: the first cut's planes pass through the target.
Node& BuildTarget(const std::string& path) {
  const Ref<Node> shelved = Pack(ReadWholeFile(path), {}).Release();
  Node& model = shelved->Copy();
  const MeshRenderer* first = model.FindBelow<MeshRenderer>();
  if (!first) throw std::runtime_error(path + " holds no mesh");
  for (MeshRenderer* renderer : model.AllBelow<MeshRenderer>()) {
    renderer->mesh = WithAllAttributes(*renderer->mesh);
  }
  Node& target = Node::Create(path);
  target.SetPosition(Bounds::Around(InScene(*first->mesh, first->GetNode()).positions).Center());
  model.SetParent(&target);
  return target;
}

void Split(const Options& options) {
  const LogSink sink([](LogLevel level, std::string_view line) {
    if (level != LogLevel::Debug) fmt::print(stderr, "kitbloom-lab: {}\n", line);
  });
  FakeDevice device;
  device.random = Random(options.seed);
  World world(device.Services(), "");
  Node& target = BuildTarget(options.input);
  auto& cutter = Node::Create("cutter").Add<CutMultiplePartsConcave>();

  const auto start = std::chrono::steady_clock::now();
  cutter.CutMesh(target, options.pieces, kCapMaterial);
  const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;

  // What is left switched on: the pieces, or the target when it wasn't cut.
  int written = 0;
  for (const Node* root : world.Scene().Children()) {
    const MeshRenderer* piece = root->IsActive() ? root->FindBelow<MeshRenderer>() : nullptr;
    if (!piece) continue;
    const ModelNode node{.name = fmt::format("part_{}", written),
                         // The scene's space is the file's.
                         .mesh = Share(Transformed(*piece->mesh, piece->GetNode().LocalToScene())),
                         .materials = piece->materials};
    WriteWholeFile(fmt::format("{}/{}.glb", options.folder, node.name), WriteModelFile({{node}}));
    ++written;
  }
  fmt::print("{{\"pieces\": {}, \"ms\": {:.4f}}}\n", written, taken.count());
}

}  // namespace

void AddSplitVerb(CLI::App& lab) {
  const auto options = std::make_shared<Options>();
  CLI::App& verb = *lab.add_subcommand(
      "split", "Cut a file's first mesh again and again, as the multi-part cutter does, into N pieces");
  verb.add_option("IN", options->input, "A binary glTF file")->required();
  verb.add_option("N", options->pieces, "How many pieces")->required()->check(CLI::Range(1, kMostPieces));
  verb.add_option("DIR", options->folder, "Where the pieces go, in the file's coordinates")->required();
  verb.add_option("--seed", options->seed, "The same seed gives the same pieces");
  verb.callback([options] { Split(*options); });
}

}  // namespace kitbloom
