// What stands on the three holders: the shared sprites, materials and layer masks.

#include "core/holders/holders.h"

#include <initializer_list>

#include "engine/resources/resources.h"
#include "templates/kit/theme.h"
#include "templates/stage/stage.h"

namespace kitbloom {
namespace {

// The prefix and each name are joined with nothing between them, so the prefix must bring its own
// slash or underscore: "card_" and "peach" load "card_peach". The sprites keep the order of the
// names.
std::vector<Sprite> LoadSprites(const std::string& prefix, std::initializer_list<const char*> names) {
  std::vector<Sprite> sprites;
  for (const char* name : names) sprites.push_back(LoadSprite(prefix + name));
  return sprites;
}

void BuildSpriteHolder(Node& root) {
  SpriteMgr& holder = root.Add<SpriteMgr>();
  holder.bgItemHome = LoadSprites("card_", {"peach", "mint", "butter", "sky", "lilac", "rose"});
  // The order differs from that of the cards above: index 1 is mint there and sky here. An index
  // into one list therefore doesn't pick the same colour in the other.
  holder.bgGameplayLightMode = LoadSprites("Backgrounds/", {"peach", "sky", "lilac", "mint", "butter"});
  holder.bgGameplayDarkMode = LoadSprite("Backgrounds/dark");
  holder.sprite_gold = LoadSprite("coin");
  holder.sprite_gem = LoadSprite("gem");
  holder.sprite_hint = LoadSprite("hint");
  holder.sprite_wheel = LoadSprite("wheel");
  holder.spriteBgSave = LoadSprites("Backgrounds/save_", {"peach", "sky", "lilac", "mint"});
  holder.spriteLockCategory = LoadSprite("bar_locked");
}

void BuildMaterialHolder(Node& root) {
  MaterialMgr& holder = root.Add<MaterialMgr>();
  // A middling violet shows on the light backgrounds and on the dark one.
  holder.mat_transparent = {Color::Hex(0xA398F5, 0.34f), Shader::Glass};
  holder.mat_grayScale = {kWhite, Shader::Grey};
  holder.mat_black = {palette::kInk, Shader::Flat};
}

void BuildLayermaskHolder(Node& root) {
  LayermaskMgr& holder = root.Add<LayermaskMgr>();
  // A mask holds one bit for a layer: layer 8 becomes 1 << 8 = 256, and layer 9 becomes 512.
  holder.maskPart = LayerMask{1} << kPartLayer;
  holder.maskTouchRotate = LayerMask{1} << kTouchRotateLayer;
}

}  // namespace

// BuildMainScene asks for these same three paths, so they have to be registered before the main
// scene is built.
void RegisterHolders(Resources& resources) {
  resources.AddTemplate(kSpriteHolderPath, BuildSpriteHolder);
  resources.AddTemplate(kMaterialHolderPath, BuildMaterialHolder);
  resources.AddTemplate(kLayermaskHolderPath, BuildLayermaskHolder);
}

}  // namespace kitbloom
