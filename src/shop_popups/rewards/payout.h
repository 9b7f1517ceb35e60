// Handing a gain to the player at home: the balance is written first, and then its icons set out.
#pragma once

#include <string>

#include "core/data/currency_type.h"
#include "engine/math/math.h"

namespace kitbloom {

/// "+25".
std::string GainText(int amount);

/// Adds to a balance. Gold and gems then fly from `from`, a place in the scene, to the home screen's counter,
/// which rises as they land.
void Pay(CurrencyType currency, int amount, Vec3 from);
/// The same for hints, which have no counter at home: one bulb flies off the top of the screen.
void PayHintsInFlight(int amount);

}  // namespace kitbloom
