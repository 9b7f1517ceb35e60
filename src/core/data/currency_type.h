// The player's three balances.
#pragma once

namespace kitbloom {

enum class CurrencyType { Gold, Gem, Hint };

}  // namespace kitbloom
