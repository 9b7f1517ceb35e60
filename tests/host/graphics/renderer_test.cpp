// The renderer on a real GL context, judged by its pixels.

#include <gmock/gmock.h>

#include "engine/resources/files.h"
#include "engine/resources/picture_file.h"
#include "engine/resources/temp_folder.h"
#include "host/graphics/gl_context.h"
#include "host/graphics/offscreen_renderer.h"
#include "host/graphics/texture_cache.h"
#include "support/pixels.h"

namespace kitbloom {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

/// Adds a square of side 2 about `middle`, facing `normal`, as a submesh of its own.
void AddSquare(Mesh& mesh, Vec3 middle, Vec3 normal = -kForward) {
  // The square's upright edges run along kUp, so `normal` has to be a horizontal unit vector. One
  // parallel to kUp would make `right` zero and leave no area.
  const Vec3 right = glm::cross(normal, kUp);
  // Taken before the corners are added, so that each submesh refers to its own four. A second
  // square gets 4, 5, 6 and 4, 6, 7.
  const auto first = static_cast<std::uint32_t>(mesh.positions.size());
  for (const Vec3 corner : {-right - kUp, kUp - right, right + kUp, right - kUp}) {
    mesh.positions.push_back(middle + corner);
    mesh.normals.push_back(normal);
  }
  mesh.submeshes.push_back({first, first + 1, first + 2, first, first + 2, first + 3});
}

SharedMesh Square(Vec3 normal = -kForward) {
  Mesh mesh;
  AddSquare(mesh, kZero, normal);
  return Share(std::move(mesh));
}

Mat4 AtDepth(float z) {
  return Compose({0, 0, z}, kNoRotation, kOne);
}

class Rendering : public testing::Test {
 protected:
  Picture Render() { return renderer_.Render(list_, {16, 16}); }
  // The view is 2 wide over 16 pixels, so a pixel is 1/8 wide and row 0 is the top. Pixel (8, 8)
  // lies just right of and below the centre.
  Color32 Middle() { return Render().At(8, 8); }
  Color32 MiddleOf(std::vector<MeshDraw> meshes) {
    // The meshes stay in the list after the call, so later calls to Middle draw them again.
    list_.meshes = std::move(meshes);
    return Middle();
  }

  OffscreenRenderer renderer_;
  DrawList list_{.view = {{-1, -1}, {1, 1}}, .background = kClear};
};

TEST_F(Rendering, LayersAreDrawnInOrderAndOnlyLabelsMeetTheMeshesDepth) {
  AddQuad(list_.behind, list_.view, kRed, nullptr, -5);
  EXPECT_THAT(Middle(), Shows(kRed));
  // Smaller z is nearer. The red square comes later in the list but lies behind, so depth and not
  // order has to decide.
  EXPECT_THAT(MiddleOf({{Square(), 0, AtDepth(0), {kGreen, Shader::Flat}},
                        {Square(), 0, AtDepth(1), {kRed, Shader::Flat}}}),
              Shows(kGreen));
  // The label at 0.5 is behind the green square at 0 and stays hidden, while the one at -0.5
  // shows. The front layer's quad at 5 is drawn over everything whatever its depth.
  AddQuad(list_.labels, list_.view, kBlue, nullptr, 0.5f);
  EXPECT_THAT(Middle(), Shows(kGreen));
  AddQuad(list_.labels, list_.view, kBlue, nullptr, -0.5f);
  EXPECT_THAT(Middle(), Shows(kBlue));
  AddQuad(list_.front, list_.view, kRed.WithAlpha(0.5f), nullptr, 5);
  EXPECT_THAT(Middle(), Shows(Color{0.5f, 0, 0.5f}));
}

TEST_F(Rendering, EdgesAreSmoothAndKeepTheirColourOnATransparentGround) {
  const Color orange = Color::Hex(0xFF8040);
  // The right edge at 1/16 cuts column 8, which spans 0 to 1/8, in half. That pixel must get half
  // the alpha with the colour unchanged, not darkened by the clear ground.
  AddQuad(list_.behind, {{-1, 0}, {1.f / 16, 1}}, orange);
  const Picture picture = Render();
  EXPECT_THAT(picture.At(7, 2), Shows(orange));
  EXPECT_THAT(picture.At(8, 2), Shows(orange.WithAlpha(0.5f)));
  EXPECT_EQ(picture.At(7, 12).a, 0);
}

TEST_F(Rendering, ATextureIsUprightLeavesNoFringeAndFollowsItsEdits) {
  Picture picture({1, 2}, kGreen.WithAlpha(0).Packed());
  picture.At(0, 0) = kRed.Packed();
  const auto texture = std::make_shared<Texture>(picture);
  AddQuad(list_.front, list_.view, kWhite, texture);
  EXPECT_THAT(Render().At(8, 0), Shows(kRed));
  // The centre of row 8 falls at 8.5 / 16 * 2 = 1.0625 texels down, which is 9/16 of the way from
  // the red texel's centre to the clear one's. Red keeps 7/16, and the clear texel's green must
  // not tint it.
  EXPECT_THAT(Middle(), Shows(kRed.WithAlpha(7.f / 16)));

  texture->Edit({{0, 0}, {1, 1}}).At(0, 0) = kBlue.Packed();
  EXPECT_THAT(Render().At(8, 0), Shows(kBlue));

  list_.front[0].grey = true;
  const Color darkWarmGrey = Color::Hex(0x6C5C73);
  EXPECT_THAT(Render().At(8, 0), Shows(darkWarmGrey));
}

TEST_F(Rendering, AShrunkenTextureIsAveragedAlsoAfterAnEditAndIsSharpAgainAtFullSize) {
  const auto texture = std::make_shared<Texture>(Picture({128, 128}));
  AddQuad(list_.front, list_.view, kWhite, texture);
  for (const Color stripe : {kRed, kBlue}) {
    Picture& picture = texture->Edit({{0, 0}, {128, 128}});
    // The width is a multiple of 8, so the stripes are upright columns. At 16 pixels each pixel
    // covers eight texels across, one of them striped, hence the 1/8. The second round repeats
    // this on a texture that has already been drawn.
    for (std::size_t i = 0; i < picture.pixels.size(); ++i)
      picture.pixels[i] = (i % 8 == 0 ? stripe : kBlack).Packed();
    EXPECT_THAT(Middle(), Shows(Mix(kBlack, stripe, 1.f / 8)));
  }
  // At full size a texel is a pixel, and column 8 is a stripe, blue since the last edit.
  EXPECT_THAT(renderer_.Render(list_, {128, 128}).At(8, 8), Shows(kBlue));
}

TEST_F(Rendering, SmallEditsLookAsIfTheTextureWereNewAtEverySize) {
  const auto texture = std::make_shared<Texture>(Picture({64, 64}, kGreen.Packed()));
  AddQuad(list_.behind, list_.view, kBlue);
  AddQuad(list_.front, list_.view, kWhite, texture);
  for (const int side : {8, 16, 32, 64, 8}) {
    // Puts the edited texture back, because the end of each round leaves a fresh copy in its
    // place.
    list_.front[0].texture = texture;
    // Draws once before the edit, so that the edit meets a texture already in use at this size and
    // not one still to be loaded.
    renderer_.Render(list_, Size(side));
    // The corners are all odd numbers and the patches 9 wide, so they never line up with the
    // blocks of 2, 4 or 8 texels that a smaller size averages. At side 64 they reach row 43, still
    // inside the texture.
    for (const Size corner : {Size(side / 2 + 1, 21), Size(13, side / 2 + 3)}) {
      Picture& picture = texture->Edit({corner, corner + 9});
      for (int i = 0; i < 81; ++i)
        picture.At(corner.x + i % 9, corner.y + i / 9) = kRed.WithAlpha(side / 99.f).Packed();
    }
    const Picture edited = renderer_.Render(list_, Size(side));
    list_.front[0].texture = std::make_shared<Texture>(*texture->Pixels());
    EXPECT_EQ(edited, renderer_.Render(list_, Size(side))) << side;
  }
}

TEST_F(Rendering, AWhiteTextureOfAnOddWidthKeepsItsShapeAndItsAlpha) {
  Picture picture({5, 3});
  // The texel is in the last row, where any error in the length of a row has added up. At 5 by 3
  // pixels it must land on exactly the same place.
  picture.At(2, 2) = kWhite.WithAlpha(0.5f).Packed();
  AddQuad(list_.front, list_.view, kGreen, std::make_shared<Texture>(picture));
  EXPECT_THAT(renderer_.Render(list_, {5, 3}).At(2, 2), Shows(kGreen.WithAlpha(0.5f)));
}

TEST_F(Rendering, LightComesFromTheLeftHoweverAMeshIsMirroredOrScaled) {
  const Material coral{Color::Hex(0xC06050)};
  const Vec3 left = Normalized({-1, 0, -1}), right = Normalized({1, 0, -1}), steep = Normalized({-2, 0, -1});
  const auto lit = [&](Vec3 normal, Vec3 scale) {
    return MiddleOf({{Square(normal), 0, Compose(kZero, kNoRotation, scale), coral}});
  };
  EXPECT_GT(lit(left, kOne).r, lit(right, kOne).r + 20);
  // Mirroring turns the right-hand normal into the left-hand one, but it also reverses the winding
  // of the triangles, so the face must not be taken for a back and dropped.
  EXPECT_THAT(lit(right, {-1, 1, 1}), Shows(Color::From(lit(left, kOne))));
  // Normals scale by the inverse: (-1, 0, -1) becomes (-1/2, 0, -1/4), which has the direction of
  // (-2, 0, -1), the steep one.
  EXPECT_THAT(lit(left, {2, 2, 4}), Shows(Color::From(lit(steep, kOne))));
  EXPECT_EQ(lit(kForward, kOne).a, 0) << "the back of a surface is not drawn";
}

TEST_F(Rendering, VertexColoursAreLinearLightAndGreyTakesThemAway) {
  const Color teal = Color::Hex(0x1FB5A3);
  Mesh mesh = *Square();
  // One colour for each of the square's four corners, converted because a material's colour is
  // given unconverted and both must come out alike.
  mesh.colors.assign(4, teal.Linear());
  const Color32 byMaterial = MiddleOf({{Square(), 0, AtDepth(0), {teal}}});
  EXPECT_THAT(MiddleOf({{Share(mesh)}}), Shows(Color::From(byMaterial)));
  const Color32 grey = MiddleOf({{Share(mesh), 0, AtDepth(0), {kWhite, Shader::Grey}}});
  EXPECT_THAT(grey, Shows(Color::From({grey.g, grey.g, grey.g, 255})));
}

TEST_F(Rendering, OverlappingShellsOfOneObjectBlendAsOne) {
  Mesh mesh;
  // Submesh 1 is the nearest although it is neither first nor last, so drawing in list order would
  // let another shell show through or cover it.
  for (const float z : {1.f, 0.f, 2.f}) AddSquare(mesh, {0, 0, z});
  const SharedMesh shells = Share(mesh);
  for (const Shader shader : {Shader::LitTransparent, Shader::Glass}) {
    const MeshDraw nearest{shells, 1, AtDepth(0), {kRed.WithAlpha(0.5f), shader}};
    const Material hidden{kBlue.WithAlpha(0.5f), shader};
    const Color32 alone = MiddleOf({nearest});
    EXPECT_NEAR(alone.a, 128, 25);
    EXPECT_EQ(MiddleOf({{shells, 0, AtDepth(0), hidden}, nearest, {shells, 2, AtDepth(0), hidden}}), alone);
  }
}

TEST_F(Rendering, AGhostShowsThroughGlassAndOtherGhostsButNotThroughASolidPiece) {
  const MeshDraw solid{Square(), 0, AtDepth(0), {kGreen, Shader::Flat}};
  const auto glass = [](float z) {
    return MeshDraw{Square(), 0, AtDepth(z), {kBlue.WithAlpha(0.5f), Shader::Glass}};
  };
  const auto ghost = [](float z, float alpha) {
    return MeshDraw{Square(), 0, AtDepth(z), {kRed.WithAlpha(alpha), Shader::LitTransparent}};
  };
  const Color32 fullGhost = MiddleOf({ghost(0, 1)}), bareGlass = MiddleOf({glass(0)});

  // The ghost must come out exactly as it does alone, even with glass in front of it.
  EXPECT_EQ(MiddleOf({ghost(0, 1), glass(-1)}), fullGhost);
  EXPECT_EQ(MiddleOf({ghost(-1, 0), ghost(0, 1)}), fullGhost);
  EXPECT_EQ(MiddleOf({ghost(-1, 0), glass(0)}), bareGlass) << "a faded ghost leaves no hole in the glass";
  // Here the ghost and the glass are both behind the solid piece and listed before it, so they
  // must give way by depth.
  EXPECT_THAT(MiddleOf({ghost(1, 1), glass(2), solid}), Shows(kGreen));
  EXPECT_EQ(MiddleOf({solid, glass(-2), ghost(-1, 0.5f), ghost(1, 1)}),
            MiddleOf({solid, glass(-2), ghost(-1, 0.5f)}))
      << "a ghost behind a solid piece stays hidden where the glass and another ghost cover it";
  // Glass only 0.03 in front of the solid face counts as lying on it and is hidden, while glass a
  // whole unit in front still tints it.
  EXPECT_THAT(MiddleOf({glass(-0.03f), solid}), Shows(kGreen)) << "glass doesn't poke out of a placed piece";
  EXPECT_GT(MiddleOf({glass(-1), solid}).b, 50);
}

TEST_F(Rendering, TwoRenderersDontDisturbEachOther) {
  list_.meshes = {{Square(), 0, AtDepth(0), {kGreen, Shader::Flat}}};
  EXPECT_THAT(Middle(), Shows(kGreen));
  // The second renderer is made, used and destroyed within this statement, between two pictures of
  // the first.
  EXPECT_THAT(OffscreenRenderer().Render({.view = list_.view, .background = kRed}, {3, 5}).At(2, 4),
              Shows(kRed));
  EXPECT_THAT(Middle(), Shows(kGreen));
}

TEST_F(Rendering, APictureWhoseFileHasGoneBadDrawsAsNothing) {
  const TempFolder folder;
  // 40 bytes hold the PNG signature and the whole size header, 8 + 25 bytes, but no complete pixel
  // data, so the picture's size can be read while its pixels can't.
  WriteWholeFile(folder / "a.png", EncodePng(Picture({8, 8}, kRed.Packed())).substr(0, 40));
  AddQuad(list_.front, list_.view, kWhite, std::make_shared<Texture>(folder / "a.png"));
  EXPECT_EQ(Middle().a, 0);
}

TEST(TextureCache, KeepsWhatTheFrameDrawsAndWithinItsBudgetWhatItDoesNotButNothingThatIsGone) {
  // The order matters at the end: the cache is destroyed first, while the context that owns its
  // textures still exists.
  const SdlSubsystem video = StartVideoOffscreen();
  const GlContext context;
  TextureCache cache;
  // Half detail takes a 512 texture down to 256 a side, with four bytes a pixel.
  constexpr std::size_t kEach = 256 * 256 * 4;
  std::vector<SharedTexture> textures(20);
  std::vector<const Texture*> all;
  for (SharedTexture& texture : textures) {
    texture = std::make_shared<Texture>(Picture({512, 512}, kRed.Packed()));
    cache.Bind(texture, TextureCache::Detail::Half);
    all.push_back(texture.get());
  }
  cache.BeginFrame(all);
  EXPECT_EQ(cache.Bytes(), 20 * kEach);
  for (const SharedTexture& texture : textures) cache.Bind(texture, TextureCache::Detail::Half);

  // The others were drawn in the frame before, but they give way before this one draws.
  const Texture* first[] = {textures[0].get()};
  cache.BeginFrame(first);
  // The match is exact, so kIdleBudget has to be a whole number of these textures and no more than
  // the 19 idle ones.
  EXPECT_EQ(cache.Bytes(), kEach + TextureCache::kIdleBudget);

  // Drops the only owners held here of the other 19. They must leave the cache even though they
  // would fit the idle budget.
  textures.resize(1);
  cache.BeginFrame(first);
  EXPECT_EQ(cache.Bytes(), kEach);
}

}  // namespace
}  // namespace kitbloom
