// The sprites, materials and layer masks that many screens share. The designer sets them on three holders,
// which the game manager makes at start-up; nothing changes them afterwards.
#pragma once

#include <bit>
#include <vector>

#include "core/scenes/keep_alive.h"
#include "engine/draw/material.h"
#include "engine/draw/texture.h"
#include "engine/scene/collider.h"

namespace kitbloom {

class SpriteMgr : public DontDestroyGameobject {
 public:
  const Sprite& GetRandomSpriteBgItemHome() const;
  const Sprite& GetRandomBgSave() const;

  /// Backgrounds of catalogue and gallery cards.
  std::vector<Sprite> bgItemHome;
  /// Backgrounds of the in-game screens.
  std::vector<Sprite> bgGameplayLightMode;
  Sprite bgGameplayDarkMode;
  /// Pictures of rewards.
  Sprite sprite_gold;
  Sprite sprite_gem;
  Sprite sprite_hint;
  Sprite sprite_wheel;
  /// Backgrounds of a saved or shared picture.
  std::vector<Sprite> spriteBgSave;
  /// The background of a locked category's row.
  Sprite spriteLockCategory;
};

class MaterialMgr : public DontDestroyGameobject {
 public:
  /// A slice model's preview.
  Material mat_transparent;
  /// Pictures of what is locked.
  Material mat_grayScale;
  /// A locked layer.
  Material mat_black;
};

class LayermaskMgr : public DontDestroyGameobject {
 public:
  /// The layers that colliders go on for the two masks to find them.
  int PartLayer() const { return std::countr_zero(maskPart); }
  int TouchRotateLayer() const { return std::countr_zero(maskTouchRotate); }

  /// Each holds exactly one layer.
  LayerMask maskPart = 0;
  LayerMask maskTouchRotate = 0;
};

struct ShadeConfig {
  /// Of blinking hints and highlights; a name for FindShader.
  static constexpr char shader_legacy_transparent_diffuse[] = "Legacy Shaders/Transparent/Diffuse";
};

}  // namespace kitbloom
