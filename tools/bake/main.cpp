// kitbloom-bake: content sources in, shipped files out. The build runs it; `picture` is for modelling.
#include <cstdio>

#include <CLI/CLI.hpp>

#include "bake/draft.h"
#include "bake/output/model_files.h"
#include "bake/output/studio.h"
#include "bake/output/tables.h"
#include "bake/rule.h"
#include "engine/resources/files.h"
#include "engine/resources/picture_file.h"

namespace kitbloom {
namespace {

// One set of options serves all three subcommands. The parser writes into these fields, and the
// callback of the chosen subcommand then reads them; CONTENT lands in `bake` for both models and
// tables.
struct Options {
  ModelBake bake;
  std::string cacheFolder;
  std::string toolDigestFile;
  std::string tablesFolder;
  std::string pictureFile;
  std::vector<std::string> names;
};

void RunModels(const Options& options) {
  // Without --tool-digest the digest is empty. The command line accepts --cache only together with
  // a digest, so a cache folder comes with one.
  const std::string toolDigest = options.toolDigestFile.empty() ? "" : ReadWholeFile(options.toolDigestFile);
  BakeModels(CheckedCatalogue(Recipe::All()), options.bake, BakeCache(options.cacheFolder, toolDigest));
}

void RunTables(const Options& options) {
  const std::string& content = options.bake.contentFolder;
  WriteBakedFiles(content,
                  BakeTables(options.tablesFolder, CheckedCatalogue(Recipe::All()), Lettering(content)));
}

void RunPicture(const Options& options) {
  const Recipes catalogue = CheckedCatalogue(Recipe::All());
  Recipes chosen;
  for (const std::string& name : options.names) {
    // The count before the search shows whether this name found anything. A category brings in all
    // its models, and a model that is named both by key and by category is chosen twice.
    const std::size_t before = chosen.size();
    for (const Recipe* recipe : catalogue) {
      if (recipe->listing.key == name || recipe->listing.category == name) chosen.push_back(recipe);
    }
    RequireRule(chosen.size() > before, "no model has the key or category \"{}\"", name);
  }

  // Sized beforehand so that each call can fill its own slot: the results keep the order of
  // `chosen`, whatever order the calls run in.
  std::vector<BuiltModel> models(chosen.size());
  ForEachRecipe(chosen, [&](std::size_t i) {
    const ModelDraft draft(*chosen[i]);
    const Lettering lettering(FindContentFolder());
    lettering.RequireGlyphs(chosen[i]->listing.english + chosen[i]->listing.japanese);
    lettering.RequireFitOnTabs(draft.LayerNames());
    models[i] = draft.Build();
  });
  for (std::size_t i = 0; i < chosen.size(); ++i)
    fmt::print("{}: {}", chosen[i]->listing.key, models[i].report);
  WriteWholeFile(options.pictureFile, EncodePng(ModelStudio().Sheet(models)));
}

int Run(int argc, char** argv) {
  Options options;
  CLI::App app("Bakes Kitbloom's models and tables.");
  app.require_subcommand(1);

  CLI::App* models = app.add_subcommand("models", "Bake every model and the category files");
  models->add_option("CONTENT", options.bake.contentFolder, "The content folder")->required();
  auto* digest =
      models->add_option("--tool-digest", options.toolDigestFile, "A file that changes with the baking code");
  models->add_option("--cache", options.cacheFolder, "Keep finished models here, for later bakes")
      ->needs(digest);
  auto* packs = models->add_option("--packs", options.bake.packFolder, "The folder to serve");
  models->add_option("--serve", options.bake.served, "Models to write there as packs, and leave out")
      ->needs(packs);
  // This runs inside the parse below, when `options` is filled and still alive, so it may capture
  // by reference.
  models->callback([&] { RunModels(options); });

  CLI::App* tables = app.add_subcommand("tables", "Bake the texts and the shop and daily-reward tables");
  tables->add_option("SOURCES", options.tablesFolder, "The folder of the tables")->required();
  tables->add_option("CONTENT", options.bake.contentFolder, "The content folder")->required();
  tables->callback([&] { RunTables(options); });

  CLI::App* picture =
      app.add_subcommand("picture", "Check some models and show them from all sides in one picture");
  picture->add_option("PNG", options.pictureFile, "The file to write")->required();
  picture->add_option("NAME", options.names, "Keys of models or categories")->required();
  picture->callback([&] { RunPicture(options); });

  // The macro returns from here with the parser's own exit code for a bad command line or for
  // --help. Other exceptions, thrown by the callbacks, pass on to main.
  CLI11_PARSE(app, argc, argv);
  return 0;
}

}  // namespace
}  // namespace kitbloom

// A failed bake ends with its message on stderr and exit code 1, so that the calling build stops.
int main(int argc, char** argv) {
  try {
    return kitbloom::Run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
