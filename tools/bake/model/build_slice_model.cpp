/*
 * Turns a recipe with a single shape into a model of two nodes, to be sliced in play. The shape is
 * checked, fitted to the common sphere and shaded; then the number of pieces is settled, either by
 * making the recipe's cuts on the finished mesh or as a range for random ones. The information
 * text and the report come last, because they state that number.
 */
#include <algorithm>

#include "bake/catalogue.h"
#include "bake/model/authored_cut.h"
#include "bake/model/build_model.h"
#include "bake/model/occlusion.h"
#include "bake/model/shell_mesh.h"
#include "bake/output/xml_text.h"
#include "bake/rule.h"

namespace kitbloom {
namespace {

constexpr std::size_t kMostTriangles = 20'000;
constexpr std::size_t kMostTrianglesForShade = 3'000;
constexpr int kFewestPieces = 5, kMostPieces = 20;

struct PieceRange {
  int fewest = 0;
  int most = 0;
};

/// Close to the centre of the smallest sphere around the points. It lies in their hull, so every plane
/// through it, as the first of a random cut is, has some of the model on each side.
Vec3 SphereCenter(const Shape& shape) {
  constexpr int kSteps = 200;
  // The shape must have at least one point. Each step goes 1/step of the way to the farthest
  // point, so the centre stays a weighted mean of points. For points at 0 and 6 it runs 0, 3, 2,
  // 3, 2.4 and settles near 3.
  Vec3 center = shape.points[0];
  for (int step = 2; step < kSteps; ++step) {
    const Vec3 farthest =
        std::ranges::max(shape.points, {}, [&](Vec3 p) { return glm::dot(p - center, p - center); });
    center += (farthest - center) / static_cast<float>(step);
  }
  return center;
}

PieceRange RandomPieces(const Listing& listing, const SliceModel& model) {
  // The recipe's own range wins, and a missing or smaller maximum is raised to the minimum: 8 and
  // 0 give 8 to 8.
  if (model.minPieces > 0) return {model.minPieces, std::max(model.minPieces, model.maxPieces)};
  // In a category of 7 pieces, a model of order 3 gets 7 to 8 and one of order 4 gets 8 to 9.
  const int usual = FindCategory(listing.category).pieces + (listing.order > 3 ? 1 : 0);
  return {usual, usual + 1};
}

std::string InfoText(const Listing& listing, PieceRange pieces, bool hasCut) {
  return XmlDocument(
      "ModelInfo",
      XmlElement("ModelName", listing.english) + XmlElement("IsSpecial", listing.isSpecial) +
          XmlElement("MaxMarkRotate", 4) + XmlElement("MinPartSlice", pieces.fewest) +
          XmlElement("MaxPartSlice", pieces.most) + XmlElement("PriceWatchVideo", listing.price.videos) +
          XmlElement("PriceGold", listing.price.gold) + XmlElement("PriceGem", listing.price.gems) +
          XmlElement("PriceGoldUnlockVideo", GoldInPlaceOfVideos(listing.price)) +
          XmlElement("ShowIconRotate", false) + XmlElement("FixedSliceAvailable", hasCut) +
          XmlElement("MaxPartHidePreview", std::max(2, pieces.fewest / 3)) +
          XmlElement("IsNew", listing.isNew));
}

}  // namespace

BuiltModel BuildModel(const Listing& listing, const SliceModel& model) {
  const std::size_t triangles = model.shape.faces.size();
  RequireClosedShells(model.shape);
  // This must hold before the spare triangles are worked out below, where the unsigned subtraction
  // would wrap round.
  RequireRule(triangles <= kMostTriangles, "it has {} triangles, and may have {}", triangles, kMostTriangles);
  RequireRule(model.section.a == 1, "it has no section colour");

  const Vec3 center = SphereCenter(model.shape);
  const float scale = 0.999f * kModelRadius / ReachFrom(model.shape, center);
  const Quat yaw = AngleAxis(model.yaw, kUp);
  // Takes the sphere's centre to the origin. The yaw goes into the vertices here, so the mesh node
  // needs no rotation.
  const Mat4 fit = Compose(yaw * center * -scale, yaw, Vec3(scale));
  const SharedMesh mesh = ToMesh(WithOcclusion(model.shape.Transformed(fit),
                                               std::min(kMostTrianglesForShade, kMostTriangles - triangles)));

  // The second material colours the cut faces, which the cut planner puts in a submesh after the
  // mesh's own.
  BuiltModel built{.whole = {{mesh}}, .materials = {Material{}, Material{model.section}}};
  PieceRange pieces = RandomPieces(listing, model);
  if (!model.cuts.empty()) {
    std::vector<SliceModel::PlannedCut> cuts = model.cuts;
    // Points take the whole transform, but normals just the yaw: moving and even scaling leave a
    // direction as it is.
    for (auto& cut : cuts) cut = {TransformPoint(fit, cut.point), yaw * cut.normal, cut.everyPiece};
    const AuthoredCut cut = PlanCut(mesh, cuts);
    // An authored cut has one known result, so its count replaces the range and must pass the same
    // limits below.
    pieces.fewest = pieces.most = static_cast<int>(cut.pieces.size());
    built.cut = built.file.texts[listing.key + "_handlecut"] = cut.text;
    // The pieces are already in place in the mesh's space, so this shift comes on top: one centred
    // at 1.0 is shown at 1.6.
    for (const SharedMesh& piece : cut.pieces)
      built.exploded.push_back({piece, piece->bounds.Center() * 0.6f});
  }
  RequireRule(pieces.fewest >= kFewestPieces && pieces.most <= kMostPieces,
              "it has {} to {} pieces, and must have {} to {}", pieces.fewest, pieces.most, kFewestPieces,
              kMostPieces);

  const Color section = model.section;
  built.file.nodes = {
      {.name = listing.key, .rotation = AngleAxis(kModelPitch, kRight)},
      {.name = "Mesh",
       .parent = 0,
       .mesh = mesh,
       .materials = {Material{}},
       .components = {{"SliceableSimple", fmt::format(R"({{"SectionViewMaterial": [{}, {}, {}, 1]}})",
                                                      section.r, section.g, section.b)}}}};
  built.info = InfoText(listing, pieces, !built.cut.empty());
  built.report = fmt::format("{} triangles ({} before shading), scaled by {:.2f}, {} to {} pieces, {} cut\n",
                             mesh->TriangleCount(), triangles, scale, pieces.fewest, pieces.most,
                             built.cut.empty() ? "random" : "authored");
  return built;
}

}  // namespace kitbloom
