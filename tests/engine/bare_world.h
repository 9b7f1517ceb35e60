// A World with nothing in it, on a device of fakes.
#pragma once

#include <gmock/gmock.h>

#include "engine/device/fakes/fake_device.h"
#include "engine/scene/world.h"

namespace kitbloom {

class BareWorld : public testing::Test {
 protected:
  /// Sixty frames to a second.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      device.clock.Advance(1.0 / 60);
      world.Step();
    }
  }

  FakeDevice device;
  World world{device.Services(), device.system.DataFolder()};
};

}  // namespace kitbloom
