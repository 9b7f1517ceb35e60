// The templates of the layered mode.
#pragma once

namespace kitbloom {

class Resources;

/// Its two screens, its controller's stage, and the readers of the components that its models carry.
void RegisterLayerMode(Resources& resources);

}  // namespace kitbloom
