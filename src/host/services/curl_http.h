// HTTP and HTTPS through libcurl's multi interface. The library is started by the first request, so a game
// that downloads nothing never pays for it.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/device/http.h"

namespace kitbloom {

struct HttpLimits {
  int connectSeconds = 10;
  /// How long a transfer may go without a byte.
  int stallSeconds = 20;
  std::size_t bodyBytes = std::size_t{64} << 20;
  /// A transfer that trickles is abandoned: once `graceSeconds` have passed, it must have averaged
  /// `slowestBytesPerSecond` since it began. A small one thus has the grace to finish in and a large one the
  /// time its size takes at that rate, so none outlives the longer of the two, its size being what the server
  /// announced or else `bodyBytes`. A minute is longer than the connect and stall time-outs together, and
  /// 2 KiB (16 kbit) a second is below the slowest mobile data still in use: only a server that drips falls
  /// under it, whose download would otherwise sit near 0 % for as long as the player cared to wait.
  double graceSeconds = 60;
  double slowestBytesPerSecond = 2048;
};

class CurlHttp final : public Http {
 public:
  explicit CurlHttp(HttpLimits limits = {}) : limits_(limits) {}

  std::unique_ptr<HttpRequest> Get(const std::string& url) override;
  void Poll() override;

 private:
  struct Session;
  class Transfer;

  HttpLimits limits_;
  std::shared_ptr<Session> session_;
};

}  // namespace kitbloom
