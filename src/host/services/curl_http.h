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
  /// A transfer that trickles is abandoned: once `graceSeconds` have passed since it was asked for, it must
  /// have had `slowestBytesPerSecond` for each of its seconds of the link. The transfers under way share the
  /// link, so each is credited an even share of the time between two polls, of a second at the most: n of
  /// them on a link of rate R get about R / n each and are credited 1 / n of every second, and are all cut
  /// only when R itself is below the floor. A server that drips beside good ones is judged leniently while
  /// they run and by the whole floor once it is alone. A small transfer thus has the grace to finish in and a
  /// large one the seconds of the link its size takes at that rate, its size being what the server announced
  /// or else `bodyBytes`. A minute is longer than the connect and stall time-outs together, and 2 KiB
  /// (16 kbit) a second is below the slowest mobile data still in use: only a server that drips falls under
  /// it, whose download would otherwise sit near 0 % for as long as the player cared to wait.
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
