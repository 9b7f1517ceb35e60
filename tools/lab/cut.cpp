// The verb `cut`: cuts the first mesh of a glTF file by a plane, writes the pieces and reports the time
// taken.
#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/geometry/section/section.h"
#include "engine/geometry/slicer.h"
#include "engine/resources/files.h"
#include "engine/resources/glb.h"
#include "engine/resources/model_file.h"
#include "lab/kit_source.h"
#include "lab/verbs.h"
#include "mesh_cut/steps/multi_part_cut.h"

namespace kitbloom {
namespace {

struct Options {
  std::string input;
  glm::dvec3 normal{0};
  double offset = 0;
  std::string folder;
  std::string cutter = "slicer";
  int repeat = 1;
};

struct Piece {
  std::string name;
  Mesh mesh;
};

// Returns a copy of the node, since the list it comes from doesn't outlive the loop. Nodes without
// a mesh are passed over.
ModelNode ReadFirstMesh(const std::string& path) {
  for (const ModelNode& node : ReadModelFile(ReadWholeFile(path)).nodes) {
    if (node.mesh) return node;
  }
  throw std::runtime_error(path + " holds no mesh");
}

/// The options give it in the file's right-handed coordinates.
Plane PlaneOf(const Options& options) {
  // Zero, subnormal, infinite and NaN lengths all fail isnormal, so the divisions below have a
  // usable divisor.
  const double length = glm::length(options.normal);
  if (!std::isnormal(length) || !std::isfinite(options.offset)) {
    throw std::runtime_error("the plane needs finite numbers and a normal that isn't zero");
  }
  // Dividing n·p = D by the length of n keeps the same plane: normal (0, 0, 2) with D = 3 becomes
  // (0, 0, 1) with 1.5. Mirroring leaves the distance from the origin as it is.
  return {Mirrored(Vec3(options.normal / length)), static_cast<float>(options.offset / length)};
}

// Gives two pieces, or none when SliceMesh returns no halves. The index passed for the cap is one
// past the mesh's own submeshes, to match the cap material that Cut appends last.
std::vector<Piece> CutWithSlicer(const Mesh& mesh, const Plane& plane) {
  std::vector<Piece> pieces;
  if (std::optional<Halves> halves = SliceMesh(mesh, plane, mesh.submeshes.size())) {
    pieces.push_back({"negative", std::move(halves->negative)});
    pieces.push_back({"positive", std::move(halves->positive)});
  }
  return pieces;
}

/// The parts on the positive side come first.
std::vector<Piece> CutWithKit(const Mesh& mesh, const Plane& plane) {
  const SectionAxes axes(plane.normal);
  const Vec3 point = plane.normal * plane.offset;
  // The columns take plane coordinates to the scene: u and v run along the plane, the normal is z,
  // and the origin is the plane's point nearest the scene's origin. The inverse passed below
  // therefore gives z = 0 on the plane.
  const Mat4 toScene(Vec4(axes.u, 0), Vec4(axes.v, 0), Vec4(plane.normal, 0), Vec4(point, 1));
  ListPooler pooler;
  std::vector<Piece> pieces;
  for (CutPart& part :
       CutIntoParts(mesh, {plane.normal, point, Vec4(axes.u, 1), glm::inverse(toScene)}, pooler)) {
    pieces.push_back({fmt::format("part_{}", pieces.size()), std::move(part.mesh)});
  }
  return pieces;
}

void Cut(const Options& options) {
  const Plane plane = PlaneOf(options);
  ModelNode source = ReadFirstMesh(options.input);
  const bool withKit = options.cutter == "multi-part";
  if (withKit) {
    source.mesh = WithAllAttributes(*source.mesh);
    // One material is kept, or a default one made, so the cap's always lands at index 1 for the
    // kit.
    source.materials.resize(1);
  }
  source.materials.push_back(kCapMaterial);

  std::vector<Piece> pieces;
  std::vector<double> milliseconds;
  for (int i = 0; i < options.repeat; ++i) {
    // Frees the last round's pieces before the clock starts, so that their release isn't timed.
    pieces.clear();
    const auto start = std::chrono::steady_clock::now();
    pieces = (withKit ? CutWithKit : CutWithSlicer)(*source.mesh, plane);
    milliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    // Thrown before anything is written, so a plane that misses leaves no files.
    if (pieces.empty()) throw std::runtime_error("the plane does not divide the mesh");
  }

  for (Piece& piece : pieces) {
    const ModelNode node{
        .name = piece.name, .mesh = Share(std::move(piece.mesh)), .materials = source.materials};
    WriteWholeFile(fmt::format("{}/{}.glb", options.folder, piece.name), WriteModelFile({{node}}));
  }
  std::ranges::sort(milliseconds);
  // The upper middle one for an even count: of 4 times, the third. The list can't be empty,
  // because --repeat must be positive.
  fmt::print("{{\"ms\": {:.4f}}}\n", milliseconds[milliseconds.size() / 2]);
}

}  // namespace

// Parsing happens after this returns, so the callback shares ownership of the options that the
// parser writes into.
void AddCutVerb(CLI::App& lab) {
  const auto options = std::make_shared<Options>();
  CLI::App& verb = *lab.add_subcommand("cut", "Cut a file's first mesh by the plane n·p = D");
  verb.add_option("IN", options->input, "A binary glTF file")->required();
  verb.add_option("NX", options->normal.x, "The normal n, of any length, in the file's coordinates")
      ->required();
  verb.add_option("NY", options->normal.y)->required();
  verb.add_option("NZ", options->normal.z)->required();
  verb.add_option("D", options->offset)->required();
  verb.add_option("DIR", options->folder, "Where the pieces go")->required();
  // Cut compares against "multi-part" and takes any other name for the slicer, so a new cutter
  // needs a branch there too.
  verb.add_option("--cutter", options->cutter)->check(CLI::IsMember({"slicer", "multi-part"}));
  verb.add_option("--repeat", options->repeat, "Report the median time of this many cuts")
      ->check(CLI::PositiveNumber);
  verb.callback([options] { Cut(*options); });
}

}  // namespace kitbloom
