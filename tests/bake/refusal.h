// A matcher for work that the baker must refuse.
#pragma once

#include <stdexcept>
#include <string>

#include <gmock/gmock.h>

namespace kitbloom {

inline auto IsRefusedWith(const std::string& words) {
  return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(words));
}

}  // namespace kitbloom
