// The templates that every screen relies on. Each function is in a file of its own.
#pragma once

namespace kitbloom {

class Resources;

/// The physics layers that LayermaskMgr's two masks hold: of parts, and of the area that turns a model.
inline constexpr int kPartLayer = 8;
inline constexpr int kTouchRotateLayer = 9;

inline constexpr char kSpriteHolderPath[] = "Holders/SpriteMgr";
inline constexpr char kMaterialHolderPath[] = "Holders/MaterialMgr";
inline constexpr char kLayermaskHolderPath[] = "Holders/LayermaskMgr";

/// The loading scene, and the main scene with its game manager and five canvases.
void RegisterScenes(Resources& resources);
void RegisterHolders(Resources& resources);
/// The mixer, the music and the sounds.
void RegisterAudio(Resources& resources);
/// Flying icons, bursts, and the sparkle of a part that is placed.
void RegisterEffects(Resources& resources);
void RegisterToast(Resources& resources);

}  // namespace kitbloom
