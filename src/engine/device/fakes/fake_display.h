// A screen that counts its frames, and input that a test sends.
#pragma once

#include <vector>

#include "engine/device/display.h"
#include "engine/draw/draw_list.h"

namespace kitbloom {

class FakeDisplay final : public Display {
 public:
  Size Resolution() const override { return resolution; }
  void SetResolution(Size pixels) override { resolution = pixels; }
  void SetFrameRate(int framesPerSecond) override { frameRate = framesPerSecond; }
  void PollInput(std::vector<InputEvent>& events) override {
    events.insert(events.end(), waiting_.begin(), waiting_.end());
    waiting_.clear();
  }
  void Present(const DrawList&) override { ++presentCount; }

  /// The game sees `event` in its next frame.
  void Send(const InputEvent& event) { waiting_.push_back(event); }

  Size resolution{540, 960};
  int frameRate = 0;
  int presentCount = 0;

 private:
  std::vector<InputEvent> waiting_;
};

}  // namespace kitbloom
