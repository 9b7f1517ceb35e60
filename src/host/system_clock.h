// The machine's own time.
#pragma once

#include "engine/device/clock.h"

namespace kitbloom {

class SystemClock final : public Clock {
 public:
  double Seconds() const override;
  DateTime Now() const override;
};

}  // namespace kitbloom
