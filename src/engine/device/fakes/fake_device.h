// A whole device in memory. Its services record what they are asked, and a test decides how each turns out.
#pragma once

#include "engine/device/device.h"
#include "engine/device/fakes/fake_ads.h"
#include "engine/device/fakes/fake_audio.h"
#include "engine/device/fakes/fake_clock.h"
#include "engine/device/fakes/fake_display.h"
#include "engine/device/fakes/fake_http.h"
#include "engine/device/fakes/fake_services.h"
#include "engine/device/fakes/fake_store.h"
#include "engine/math/random.h"

namespace kitbloom {

/// Serves one World after another, which is how a test restarts the game.
struct FakeDevice {
  FakeClock clock;
  Random random;
  FakeDisplay display;
  FakeAudio audio;
  FakeStore store;
  FakeHttp http;
  FakeAds ads;
  FakeNotifier notifier;
  FakeAnalytics analytics;
  FakeSharing sharing;
  FakeSystem system;

  /// For a new World.
  Device Services() {
    ads.ForgetStartUp();
    return {clock, random, display, audio, store, http, ads, notifier, analytics, sharing, system};
  }
};

}  // namespace kitbloom
