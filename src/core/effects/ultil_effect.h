// Shows a gain: icons that fly to the balance they join, and a reward text that counts up. The caller has
// credited the balance already.
#pragma once

#include "engine/math/math.h"

namespace kitbloom {

class GameMgr;
class Text;
enum class CurrencyType;

class UltilEffect {
 public:
  /// The depth in the scene at which icons fly.
  static constexpr float posZParticlle = -3;

  explicit UltilEffect(GameMgr& gameMgr) : gameMgr_(gameMgr) {}

  /// Flies `maxParticle` icons between two places in the scene. Gold and gem icons share `valueChange` among
  /// them, and each adds its share to the home screen's counter as it lands.
  static void InstantiateCurrencyFly(int maxParticle, Vec2 starPos, Vec2 targetPos, CurrencyType currencyType,
                                     int valueChange);
  /// A burst of gold or gems at `starPos`, and the same flight 1.3 seconds of game time later.
  static void InstantiateCurrencyType2(int maxParticle, Vec2 starPos, Vec2 targetPos,
                                       CurrencyType currencyType, int valueChange);

  /// Counts `txt` from "+startValue" up to "+targetValue" in `timeEffect` seconds of game time.
  void EffectIncreaseText(Text& txt, int startValue, int targetValue, float timeEffect) const;

 private:
  GameMgr& gameMgr_;
};

}  // namespace kitbloom
