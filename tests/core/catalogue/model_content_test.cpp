/*
 * Checks how a model's content is found: packaged files, a stored pack, the fixed cut and a
 * thumbnail fetched over HTTP. The helpers write model files and cut XML in memory, so a test can
 * plant a sound or a damaged version and see whether the model counts it as present. One test runs
 * on the shipped content instead of the planted files.
 */
#include <set>

#include <fmt/core.h>

#include "core/data/data_fixture.h"
#include "core/maker_settings.h"
#include "core/text/file_ultil.h"
#include "core/text/localize_mgr.h"
#include "engine/resources/files.h"
#include "engine/resources/model_file.h"
#include "engine/resources/picture_file.h"
#include "support/sample_meshes.h"

namespace kitbloom {
namespace {

using testing::ElementsAre;

// Makes the smallest model file these tests accept: one named node with a mesh and a material. The
// name matters, since a pack whose node is not named after its model is refused.
std::string ModelBytes(const std::string& name, std::map<std::string, std::string> components = {},
                       std::map<std::string, std::string> texts = {}) {
  const ModelNode node{.name = name,
                       .mesh = std::make_shared<Mesh>(BlocksMesh({"#"})),
                       .materials = {Material{}},
                       .components = std::move(components)};
  return WriteModelFile({{node}, std::move(texts)});
}

// The three lists run in parallel, with entries parted by colons: entry n of each gives the
// direction, the point and the piece of cut n.
std::string CutXml(const char* directions, const char* points, const char* pieces) {
  return fmt::format(
      "<FixedSliceData><FixedCutDirection>{}</FixedCutDirection><FixedCutLocalPos>{}</FixedCutLocalPos>"
      "<FixedSequencePartCut>{}</FixedSequencePartCut></FixedSliceData>",
      directions, points, pieces);
}

constexpr const char* kTwoVectors = "(0.0, 1.0, 0.0):(0.7, 0.0, -0.7)";
const std::string kSoundCut = CutXml(kTwoVectors, "(0.0, 0.0, 0.0):(0.1, 0.2, 0.3)", "0:1");

class ModelContent : public DataFixture {
 protected:
  DataCategoryV1::Model& Apple() const { return Slices().GetDataModel(0, 0); }

  void Step(int frames) const {
    for (int frame = 0; frame < frames; ++frame) world->Step();
  }
};

TEST_F(ModelContent, EveryShippedModelHasItsOwnKeyANameAThumbnailAndATemplate) {
  // Has to be set before StartAndLoad, which reads the catalogues from this folder.
  contentFolder = FindContentFolder();
  StartAndLoad();
  std::set<std::string> keys;
  for (const Catalogue* catalogue : std::initializer_list<Catalogue*>{&Slices(), &Layered()}) {
    for (const auto& category : catalogue->dataCategories) {
      EXPECT_NE(category->DisplayName(), "");
      for (const auto& model : category->dataModels) {
        SCOPED_TRACE(model->key_model);
        EXPECT_TRUE(keys.insert(model->key_model).second);
        EXPECT_NE(model->Info().name, "");
        EXPECT_TRUE(model->Thumbnail());
        EXPECT_TRUE(model->CheckLocalModelAvailable());

        auto* slices = dynamic_cast<DataCategoryV1::Model*>(model.get());
        // Layered models have no fixed cut, so the cast gives null for them and the rest is
        // skipped.
        if (!slices) continue;
        EXPECT_TRUE(LocalizeMgr::HasKey(slices->key_model));
        // Noted first because LoadFixedSliceLocal overwrites the flag with what it finds; a
        // difference means the catalogue promises a cut that is missing or unreadable, or omits
        // one that exists.
        const bool promised = slices->baseInfo.fixedSliceAvailable;
        slices->LoadFixedSliceLocal();
        EXPECT_EQ(slices->baseInfo.fixedSliceAvailable, promised);
      }
    }
  }
  EXPECT_FALSE(keys.empty());
}

TEST_F(ModelContent, NothingIsLoadedUntilItIsAskedFor) {
  Package("ModelV2/tree.glb", "damaged");
  Package("ModelV2/tree_config.glb", "damaged");
  StartAndLoad();

  // Sound files replace the damaged ones after loading, so anything read too early would show up
  // as a failure here.
  Package("ModelV2/tree.glb", ModelBytes("tree"));
  Package("ModelV2/tree_config.glb",
          ModelBytes("c", {{"ModelConfig", R"({"spriteUI": "Thumbnails/tree"})"}}));
  Package("Thumbnails/tree.png", EncodePng(Picture({3, 2})));
  CatalogueModel& tree = Layered().GetDataModel(0, 0);
  EXPECT_EQ(tree.Thumbnail().size, Size(3, 2));
  EXPECT_EQ(tree.GetModelPrefab()->Name(), "tree");
  EXPECT_EQ(Layered().GetDataModel(0, 1).GetModelConfig(), nullptr);
}

TEST_F(ModelContent, AStoredPackThatDoesNotLoadIsDeletedAndCountsAsMissing) {
  Package("Thumbnails/other.png", EncodePng(Picture({1, 1})));
  StartAndLoad();
  EXPECT_FALSE(Apple().IsContentAvailable());

  const std::string sound = ModelBytes("apple", {}, {{"apple_handlecut", kSoundCut}});
  // In turn: nothing, a web page in place of a file, a file cut in half, a node of another name, a
  // node without a mesh, and a thumbnail path with "..". That last path leads to a picture that
  // exists, so its form alone must be enough to refuse the pack.
  for (const std::string& wrong :
       {std::string(), std::string("<html>Not found</html>"), sound.substr(0, sound.size() / 2),
        ModelBytes("pear"), WriteModelFile({.nodes = {{.name = "apple"}}}),
        ModelBytes("apple", {{"ModelConfig", R"({"spriteUI": "Thumbnails/../Thumbnails/other"})"}})}) {
    FileUltil::WriteFile(Apple().PackPath(), wrong);
    EXPECT_FALSE(Apple().IsContentAvailable());
    EXPECT_FALSE(FileUltil::IsFileExists(Apple().PackPath()));
  }

  FileUltil::WriteFile(Apple().PackPath(), sound);
  Apple().LoadFixedSliceLocal();
  EXPECT_TRUE(Apple().baseInfo.fixedSliceAvailable);
  EXPECT_TRUE(Apple().IsContentAvailable());
  // A stored pack makes the content available but does not count as a packaged model.
  EXPECT_FALSE(Apple().CheckLocalModelAvailable());
}

TEST_F(ModelContent, AKeyIsEscapedInItsPacksAddress) {
  // Where the layered catalogue has no models, the server's are the slice models' alone.
  PackageCategory(2, "Nature", 0, {});
  device.store.Set("datacategoriesServer", R"({"categories": [{"models": [{"id": "Big_fig 2?#%é"}]}]})");
  StartAndLoad();
  MakerSettings::Current().contentServer = "http://example.org";
  // The space, ?, # and % would change the meaning of the address, so they become %20, %3F, %23
  // and %25. The é is escaped as its two UTF-8 bytes, C3 and A9.
  EXPECT_EQ(Apple().PackAddress(), "http://example.org/kitbloom/Big_fig%202%3F%23%25%C3%A9");
}

TEST_F(ModelContent, TheCutIsStoredWithAGameAndOutlivesThePackagedOne) {
  Package("ModelV1/DataFixedSlice/apple_handlecut.xml", kSoundCut);
  StartAndLoad();
  Apple().LoadFixedSliceLocal();
  Apple().fixedSlicePref = Apple().fixedSliceLocal;
  Slices().SaveCurrentModel(false);
  EXPECT_EQ(Compact(Stored("PrefFixedSliceModelapple")), kSoundCut);

  // With the packaged cut gone, the stored copy must be enough to continue the game.
  Unpackage("ModelV1/DataFixedSlice/apple_handlecut.xml");
  Apple().LoadFixedSliceLocal();
  Apple().LoadFixedSlicePref();
  EXPECT_FALSE(Apple().baseInfo.fixedSliceAvailable);
  EXPECT_THAT(Apple().fixedSlicePref.value().Cuts(),
              ElementsAre(testing::FieldsAre(kUp, kZero, 0),
                          testing::FieldsAre(Vec3(0.7f, 0, -0.7f), Vec3(0.1f, 0.2f, 0.3f), 1)));
}

TEST_F(ModelContent, ADamagedCutReadsAsAbsent) {
  StartAndLoad();
  // Besides unreadable text, this covers lists of unequal length, a piece number that is too high
  // or negative, and a cut without a direction.
  for (const std::string& damaged :
       {std::string("rubbish"), std::string("<FixedSliceData/>"), CutXml(kTwoVectors, "(0, 0, 0)", "0:1"),
        CutXml(kTwoVectors, kTwoVectors, "0"), CutXml(kTwoVectors, kTwoVectors, "0:2"),
        CutXml(kTwoVectors, kTwoVectors, "-1:0"), CutXml("(0, 0, 0)", "(0, 0, 0)", "0")}) {
    device.store.Set("PrefFixedSliceModelapple", damaged);
    Package("ModelV1/DataFixedSlice/apple_handlecut.xml", damaged);
    Apple().LoadFixedSlicePref();
    Apple().LoadFixedSliceLocal();
    EXPECT_FALSE(Apple().fixedSlicePref) << damaged;
    EXPECT_FALSE(Apple().baseInfo.fixedSliceAvailable) << damaged;
  }
}

TEST_F(ModelContent, AThumbnailIsDownloadedOnceAndAgainOnlyAfterAFailure) {
  const std::string url = "http://example.org/apple.png";
  StartAndLoad();
  Apple().baseInfo.urlImageUI = url;
  std::vector<std::string> served;
  const auto ask = [&](const std::string& asker) {
    // The callback runs in a later step, after ask has returned, so asker is captured by copy;
    // served lives in the test and can be captured by reference.
    Apple().GetSpriteUI([&served, asker](const Sprite& sprite) {
      EXPECT_EQ(sprite.size, Size(4, 2));
      served.push_back(asker);
    });
  };

  ask("not found");
  Step(3);
  device.http.answers[url] = {.body = "no picture"};
  ask("undecodable");
  Step(3);
  device.http.answers[url] = {.body = EncodePng(Picture({4, 2}))};
  ask("first");
  ask("meanwhile");
  Step(3);
  ask("later");
  // "meanwhile" asks while the download is still running and is not called back, nor does it start
  // another request. "later" is served without one, so the two failures and one success make three
  // requests.
  EXPECT_THAT(served, ElementsAre("first", "later"));
  EXPECT_EQ(device.http.requested.size(), 3);
}

}  // namespace
}  // namespace kitbloom
