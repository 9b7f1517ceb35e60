/*
 * Turns the catalogue into files on disk. The recipes are first drafted and looked up in the
 * cache, and only those not found are built; their pictures are then taken one after another, and
 * the fresh files go into the cache. Everything is gathered in memory by path before the first
 * content file is written, so a rule broken until then leaves the content as it was. The same map
 * then decides which files are stale.
 */
#include "bake/output/model_files.h"

#include <algorithm>
#include <filesystem>
#include <mutex>

#include "bake/draft.h"
#include "bake/output/lettering.h"
#include "bake/output/studio.h"
#include "bake/rule.h"
#include "engine/resources/picture_file.h"

namespace kitbloom {
namespace {

namespace fs = std::filesystem;

/// Nothing else writes to these.
constexpr const char* kOwnFolders[] = {"ModelV1", "ModelV2", "Thumbnails"};

struct Job {
  std::size_t digest = 0;
  std::optional<BakedFiles> files;
  /// Only when the cache had no files.
  BuiltModel built;
};

// FilesOf stores the template under this path and BakeModels takes it out by the same one, so both
// must get it here.
std::string TemplatePath(const Listing& listing) {
  return fmt::format("{}/{}.glb", FindCategory(listing.category).ModelFolder(), listing.key);
}

std::string CutPath(const Listing& listing) {
  return fmt::format("ModelV1/DataFixedSlice/{}_handlecut.xml", listing.key);
}

BakedFiles FilesOf(const Listing& listing, const BuiltModel& built, const Picture& thumbnail) {
  const BakedCategory& category = FindCategory(listing.category);
  const std::string sprite = "Thumbnails/" + listing.key;
  const ModelNode config{
      .name = listing.key + "_config",
      .components = {
          {"ModelConfig",
           fmt::format(R"({{"spriteUI": "{}", "axisRotateComplete": 1, "unlockType": 0}})", sprite)}}};
  BakedFiles files{
      {TemplatePath(listing), WriteModelFile(built.file)},
      {fmt::format("{}/{}.glb", category.ModelFolder(), config.name), WriteModelFile({.nodes = {config}})},
      {fmt::format("{}/Info/{}.{}", category.ModelFolder(), listing.key, category.isLayered ? "json" : "xml"),
       built.info},
      {sprite + ".png", EncodePng(thumbnail)}};
  if (!built.cut.empty()) files[CutPath(listing)] = built.cut;
  return files;
}

/// A saved picture is a thumbnail laid over one of these backgrounds.
void RequireRoomForThumbnails(const fs::path& backgrounds) {
  for (const auto& entry : fs::directory_iterator(backgrounds)) {
    const fs::path& file = entry.path();
    if (!file.filename().string().starts_with("save_") || file.extension() != ".png") continue;
    const Size size = ReadPngSize(file);
    RequireRule(std::min(size.x, size.y) >= kThumbnailSize,
                "{}: a thumbnail is larger than this save background", file.filename().string());
  }
}

void RemoveOthers(const fs::path& content, const BakedFiles& kept) {
  // Collected first, as removing files while the iterator walks the folder leaves open what it
  // visits next.
  std::vector<fs::path> stale;
  for (const char* folder : kOwnFolders) {
    if (!fs::exists(content / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(content / folder)) {
      if (entry.is_regular_file() && !kept.contains(entry.path().lexically_relative(content)))
        stale.push_back(entry);
    }
  }
  for (const fs::path& file : stale) fs::remove(file);
}

std::vector<Job> Prepare(const Recipes& catalogue, const Lettering& lettering, const BakeCache& cache) {
  std::vector<Job> jobs(catalogue.size());
  std::mutex letteringInUse;
  ForEachRecipe(catalogue, [&](std::size_t i) {
    const ModelDraft draft(*catalogue[i]);
    jobs[i].digest = draft.Digest();
    jobs[i].files = cache.Find(catalogue[i]->listing.key, jobs[i].digest);
    if (!jobs[i].files) jobs[i].built = draft.Build();
    // The lettering serves one thread at a time, so the lock guards it; looking up and building
    // stay outside. The names are checked for cached models too.
    const std::scoped_lock lock(letteringInUse);
    lettering.RequireFitOnTabs(draft.LayerNames());
  });
  return jobs;
}

}  // namespace

void BakeModels(const Recipes& catalogue, const ModelBake& bake, const BakeCache& cache) {
  for (const std::string& key : bake.served) {
    // Exactly one, so a mistyped key and a doubled one both stop the bake before any work is done.
    RequireRule(
        std::ranges::count(catalogue, key, [](const Recipe* recipe) { return recipe->listing.key; }) == 1,
        "{}: there is no such model to serve", key);
  }
  RequireRoomForThumbnails(bake.contentFolder + "/Backgrounds");
  std::vector<Job> jobs = Prepare(catalogue, Lettering(bake.contentFolder), cache);

  std::optional<ModelStudio> studio;
  BakedFiles content, packs;
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    const Listing& listing = catalogue[i]->listing;
    std::optional<BakedFiles>& files = jobs[i].files;
    if (!files) {
      // The studio is set up at the first model that needs a picture, so a bake that finds
      // everything in the cache does without it.
      if (!studio) studio.emplace();
      files = FilesOf(listing, jobs[i].built, studio->Thumbnail(jobs[i].built));
      // Kept before the served files are taken out, so the entry is complete and still fits if the
      // model is served in one bake and not in the next.
      cache.Keep(listing.key, jobs[i].digest, *files);
    }
    if (bake.served.contains(listing.key)) {
      // The template moves from the content to the pack and the cut is dropped, so RemoveOthers
      // also clears away a cut that an earlier bake left.
      packs["kitbloom/" + listing.key] = files->extract(TemplatePath(listing)).mapped();
      files->erase(CutPath(listing));
    }
    content.merge(*files);
  }
  for (const BakedCategory& category : AllCategories()) {
    content[fmt::format("DataCategoryV{}/{}.xml", category.isLayered ? 2 : 1, category.key)] =
        CategoryText(category, catalogue);
  }
  WriteBakedFiles(bake.contentFolder, content);
  WriteBakedFiles(bake.packFolder, packs);
  RemoveOthers(bake.contentFolder, content);
}

}  // namespace kitbloom
