// A network whose answers a test writes down beforehand.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/device/http.h"

namespace kitbloom {

class FakeHttp final : public Http {
 public:
  struct Answer {
    int status = 200;
    std::string body;
    /// Not empty for a transfer that fails.
    std::string error;
    /// A request waits at this fraction, and ends only once it is 1.
    float progress = 1;
  };

  std::unique_ptr<HttpRequest> Get(const std::string& url) override;
  void Poll() override;

  /// The requests that are neither done nor cancelled.
  int PendingCount() const { return static_cast<int>(pending_.size()); }

  /// By URL, read at every Poll. Any other URL is answered with 404.
  std::map<std::string, Answer> answers;
  /// Every URL asked for, oldest first.
  std::vector<std::string> requested;

 private:
  class Request;

  std::vector<Request*> pending_;
};

}  // namespace kitbloom
