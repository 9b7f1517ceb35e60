// Everything outside the game, as a set of interfaces. `host/` implements them on a real machine, and
// `device/fakes/` in memory; a test may mix the two.
#pragma once

namespace kitbloom {

class AdService;
class Analytics;
class AudioOutput;
class Clock;
class Display;
class Http;
class Notifier;
class Random;
class SettingsStore;
class Sharing;
class System;

/// Owns nothing: the services outlive the World that is given them. All are called on the game's thread, and
/// call back on it.
struct Device {
  Clock& clock;
  Random& random;
  Display& display;
  AudioOutput& audio;
  SettingsStore& store;
  Http& http;
  AdService& ads;
  Notifier& notifier;
  Analytics& analytics;
  Sharing& sharing;
  System& system;
};

}  // namespace kitbloom
