// The designer's side of the game: every scene, screen, effect and holder, as builders by resource path.
#pragma once

#include "core/maker_settings.h"

namespace kitbloom {

class Resources;
class World;

/// Registers every template, and the readers of the components that the play modes find in model files.
void RegisterTemplates(Resources& resources);

/// Registers the templates and has a new World open the loading scene in its first frame.
void StartGame(World& world, MakerSettings settings);

}  // namespace kitbloom
