// The templates of the slice-model mode.
#pragma once

namespace kitbloom {

class Resources;

/// The stage with its controller, the in-game and victory screens, and the models' one component.
void RegisterSliceMode(Resources& resources);
void RegisterTutorial(Resources& resources);

}  // namespace kitbloom
