/*
 * Plays requests back from the answer table: a request enters the pending list when made, is moved
 * on by Poll, and leaves once done or destroyed.
 */
#include "engine/device/fakes/fake_http.h"

#include <utility>

namespace kitbloom {

class FakeHttp::Request final : public HttpRequest {
 public:
  Request(FakeHttp& http, std::string url) : http_(http), url_(std::move(url)) {
    http_.pending_.push_back(this);
  }
  ~Request() override { std::erase(http_.pending_, this); }

  void MoveOn() {
    const auto found = http_.answers.find(url_);
    const Answer answer = found != http_.answers.end() ? found->second : Answer{.status = 404};
    progress = answer.progress;
    // At 0.5, say, it stays pending with status 0 and looks its answer up again next time.
    if (progress < 1) return;
    done = true;
    status = answer.status;
    error = answer.error;
    body = answer.body;
  }

 private:
  FakeHttp& http_;
  std::string url_;
};

std::unique_ptr<HttpRequest> FakeHttp::Get(const std::string& url) {
  requested.push_back(url);
  return std::make_unique<Request>(*this, url);
}

void FakeHttp::Poll() {
  for (Request* request : pending_) request->MoveOn();
  // The caller still owns these; their destructors then find nothing to erase.
  std::erase_if(pending_, [](const Request* request) { return request->done; });
}

}  // namespace kitbloom
