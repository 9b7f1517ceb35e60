#include "host/services/curl_http.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include <curl/curl.h>

namespace kitbloom {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
/// A transfer is served once a frame, so the size of one read bounds its speed.
constexpr long kReadBytes = 512 * 1024;
/// The most seconds of the link that one poll hands out. Bytes are taken from the sockets only in a poll, so
/// time between polls beyond a long frame (a scene loading, the game in the background) is time in which the
/// link could deliver no more than the sockets hold, and is not held against the transfers.
constexpr double kMostSecondsAPoll = 1;

}  // namespace

struct CurlHttp::Session {
  Session() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session() {
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  }

  CURLM* multi;
  std::vector<Transfer*> running;
  /// When the link's time was last handed out.
  Clock::time_point lastPoll;
};

class CurlHttp::Transfer final : public HttpRequest {
 public:
  Transfer(std::shared_ptr<Session> session, const std::string& url, const HttpLimits& limits)
      : session_(std::move(session)),
        easy_(curl_easy_init()),
        maxBytes_(limits.bodyBytes),
        graceSeconds_(limits.graceSeconds),
        slowestBytesPerSecond_(limits.slowestBytesPerSecond) {
    session_->running.push_back(this);
    if (easy_) Configure(url, limits);
    if (curl_multi_add_handle(session_->multi, easy_) != CURLM_OK) Finish(CURLE_FAILED_INIT);
  }
  ~Transfer() override { Release(); }

  CURL* Handle() const { return easy_; }

  void ReadProgress() {
    long code = 0;
    curl_off_t total = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &code);
    curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    status = static_cast<int>(code);
    if (total > 0) progress = std::min(1.0f, static_cast<float>(body.size()) / static_cast<float>(total));
  }

  void Finish(CURLcode result) {
    if (result != CURLE_OK) {
      // Receive refuses nothing but a body that outgrows the limit.
      return Fail(curl_easy_strerror(result == CURLE_WRITE_ERROR ? CURLE_FILESIZE_EXCEEDED : result));
    }
    done = true;
    progress = 1;
    Release();
  }

  /// Credits this transfer with its share of the link from `since`, or from its request when that is later,
  /// until `now`: an even share among the `sharers` that were under way.
  void Credit(Clock::time_point since, Clock::time_point now, std::size_t sharers) {
    const double seconds = std::chrono::duration<double>(now - std::max(since, start_)).count();
    linkSeconds_ += std::min(seconds, kMostSecondsAPoll) / static_cast<double>(sharers);
  }

  /// Past its grace, and below the slowest rate over its seconds of the link.
  bool Trickles(Clock::time_point now) const {
    return std::chrono::duration<double>(now - start_).count() > graceSeconds_ &&
           static_cast<double>(body.size()) < slowestBytesPerSecond_ * linkSeconds_;
  }

  void Fail(std::string why) {
    done = true;
    error = std::move(why);
    body = std::string();
    Release();
  }

 private:
  void Configure(const std::string& url, const HttpLimits& limits) {
    curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT, long{limits.connectSeconds});
    curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, long{limits.stallSeconds});
    curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.bodyBytes));
    curl_easy_setopt(easy_, CURLOPT_BUFFERSIZE, kReadBytes);
    // Otherwise cancelling waits for a name look-up that is under way, and the frame with it.
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
  }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    if (transfer.body.size() + count > transfer.maxBytes_) return 0;
    transfer.body.append(bytes, count);
    return count;
  }

  void Release() {
    std::erase(session_->running, this);
    if (!easy_) return;
    curl_multi_remove_handle(session_->multi, easy_);
    curl_easy_cleanup(easy_);
    easy_ = nullptr;
  }

  std::shared_ptr<Session> session_;
  /// Null once the transfer is done.
  CURL* easy_;
  std::size_t maxBytes_;
  double graceSeconds_;
  double slowestBytesPerSecond_;
  Clock::time_point start_ = Clock::now();
  /// Seconds of the link credited so far.
  double linkSeconds_ = 0;
};

std::unique_ptr<HttpRequest> CurlHttp::Get(const std::string& url) {
  if (!session_) session_ = std::make_shared<Session>();
  return std::make_unique<Transfer>(session_, url, limits_);
}

void CurlHttp::Poll() {
  if (!session_ || session_->running.empty()) return;
  // What arrives in this poll came over the time since the last one, which all that were under way shared.
  const Clock::time_point now = Clock::now();
  for (Transfer* transfer : session_->running) {
    transfer->Credit(session_->lastPoll, now, session_->running.size());
  }
  session_->lastPoll = now;
  int left = 0;
  curl_multi_perform(session_->multi, &left);
  for (Transfer* transfer : session_->running) transfer->ReadProgress();
  while (const CURLMsg* message = curl_multi_info_read(session_->multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    (*std::ranges::find(session_->running, message->easy_handle, &Transfer::Handle))
        ->Finish(message->data.result);
  }
  for (Transfer* transfer : std::vector(session_->running)) {
    if (transfer->Trickles(now)) transfer->Fail("Transfer too slow for its size");
  }
}

}  // namespace kitbloom
