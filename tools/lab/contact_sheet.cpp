/*
 * Starts a game, builds a canvas of model cards in it and takes a picture of that canvas. The
 * category with the most models sets the number of columns, and the size of the cells follows from
 * that. DrawContactSheet places the cells and AddCell fills each one. The picture is taken at the
 * full canvas size, then cut below the last row.
 */
#include "lab/contact_sheet.h"

#include <algorithm>

#include "core/data/game_data_mgr.h"
#include "core/game_mgr.h"
#include "engine/ui/canvas.h"
#include "player/home_player.h"
#include "templates/kit/kit.h"

namespace kitbloom {
namespace {

// The sheet is laid out in canvas units on the tallest canvas, and what is left over is cut off.
constexpr Size kCanvas{1080, 2520};
constexpr int kPixelsPerUnit = 2;
constexpr float kMargin = 6;
constexpr float kNameHeight = 32;
constexpr TextStyle kNameStyle{.size = 19, .wraps = false, .leastScale = 0.6f};

void AddCell(Node& sheet, const Place& place, CatalogueModel& model) {
  Node& cell = AddShape(sheet, model.key_model, place, kWhite, 16).GetNode();
  const float side = place.offsetMax.x - place.offsetMin.x - 2 * kMargin;
  AddPicture(cell, "picture", TopBand(kMargin, side, kMargin), "").SetSprite(model.Thumbnail());
  AddText(cell, "name", BottomBand(kMargin, kNameHeight, kMargin), model.DisplayName(), kNameStyle);
}

}  // namespace

Picture DrawContactSheet(PlayMode mode, const std::string& language) {
  Game game({.language = language, .driver = {.screen = kCanvas * kPixelsPerUnit}});
  Catalogue& catalogue = CatalogueOf(mode);
  // Starting from 1 keeps the division below valid when the catalogue is empty.
  int columns = 1;
  for (const auto& category : catalogue.dataCategories) columns = std::max(columns, category->maxModel);

  Node& sheet = Node::Create("ContactSheet");
  sheet.Add<Canvas>(DrawLayer::Loading);
  AddShape(sheet, "ground", Fill(), palette::kSand, 0);
  // With 6 columns a step is 1074 / 6 = 179 across and 179 + 32 = 211 down. A cell is 6 less each
  // way, 173 by 205, which leaves AddCell a thumbnail 161 wide.
  const Vec2 pitch = Vec2((kCanvas.x - kMargin) / static_cast<float>(columns)) + Vec2(0, kNameHeight);
  for (const auto& category : catalogue.dataCategories) {
    for (const auto& model : category->dataModels) {
      const Vec2 corner = kMargin + pitch * Vec2(model->indexModel, model->indexCate);
      AddCell(sheet, At(anchor::kTopLeft, {corner.x, -corner.y}, pitch - kMargin), *model);
    }
  }
  game.Step();

  // The game itself would draw no more pixels than a phone has.
  game.GetDevice().display.resolution = kCanvas * kPixelsPerUnit;
  Picture picture = game.TakePicture();
  const float used = kMargin + pitch.y * static_cast<float>(catalogue.maxCategory);
  picture.height = std::min(picture.height, static_cast<int>(used * kPixelsPerUnit));
  // Rows lie one after another and the width stays the same, so dropping the tail removes just the
  // bottom rows.
  picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
  return picture;
}

}  // namespace kitbloom
