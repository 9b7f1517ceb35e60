// Ownership of what SDL hands out.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace kitbloom {

/// Keeps some of SDL's subsystems running for as long as it lives; SDL counts their users.
class SdlSubsystem {
 public:
  /// `flags` are SDL_INIT_ values. Throws std::runtime_error, starting with `failure`, when they don't start.
  SdlSubsystem(std::uint32_t flags, std::string_view failure);
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;
  ~SdlSubsystem();

 private:
  std::uint32_t flags_;
};

/// Throws std::runtime_error: `failure`, then SDL's own reason.
[[noreturn]] void ThrowSdlError(std::string_view failure);

template <auto Release>
struct SdlReleaser {
  void operator()(auto* object) const { Release(object); }
};

template <class T, auto Release>
using SdlOwned = std::unique_ptr<T, SdlReleaser<Release>>;

}  // namespace kitbloom
