// HTTP GET requests that proceed while frames go by.
#pragma once

#include <memory>
#include <string>

namespace kitbloom {

/// Changes only inside Http::Poll. Destroying a request cancels it.
class HttpRequest {
 public:
  virtual ~HttpRequest() = default;

  bool Succeeded() const { return done && error.empty() && status >= 200 && status < 300; }

  bool done = false;
  /// The fraction received, from 0 to 1.
  float progress = 0;
  /// 0 until the server has answered.
  int status = 0;
  /// Why the transfer failed: a refused connection, a stall, one too slow for its size, a truncated or
  /// oversized body. Else empty.
  std::string error;
  std::string body;
};

class Http {
 public:
  virtual ~Http() = default;

  /// Never null: a request that can't be made is done, with an error.
  virtual std::unique_ptr<HttpRequest> Get(const std::string& url) = 0;
  /// Moves the requests on without blocking. The World calls it every frame.
  virtual void Poll() = 0;
};

}  // namespace kitbloom
