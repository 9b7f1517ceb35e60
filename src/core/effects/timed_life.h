// Small components that give an effect's node a timed life. Each starts afresh whenever its node is shown.
#pragma once

#include "engine/scene/component.h"

namespace kitbloom {

/// Waits, and then ends its node's showing in some way.
class TimedLife : public Component {
 public:
  void OnShown() override;

  /// Seconds of game time, or of real time with `ignoreTimescale`.
  float timeDelay = 0;
  bool ignoreTimescale = false;

 private:
  virtual void OnTimeUp() = 0;

  Routine ieWait();
};

/// Returns its node to the pool.
class AutoDeSpawn : public TimedLife {
 public:
  /// Above 0 the node stays.
  float probalityNoDespawn = -1;

 private:
  void OnTimeUp() override;
};

/// Switches its node off.
class AutoDisable : public TimedLife {
 private:
  void OnTimeUp() override;
};

/// Drifts ahead for as long as the particles below it live, then returns to the pool.
class MyParticle : public AutoDeSpawn {
 public:
  void OnShown() override;
  void OnHidden() override;

  /// In scene units a second.
  float minSpeed = 1;
  float maxSpeed = 1;
};

/// Clears its node's trail when hidden, so that a reused node draws none from its old place.
class AutoClearTrail : public Component {
 public:
  void OnHidden() override;
};

}  // namespace kitbloom
