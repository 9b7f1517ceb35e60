/*
 * Takes the store page's address from the current maker settings.
 */
#include "core/game_config.h"

#include "core/maker_settings.h"

namespace kitbloom {

std::string GameConfig::LinkRateGame() {
  return MakerSettings::Current().storePage;
}

}  // namespace kitbloom
