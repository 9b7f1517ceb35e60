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
