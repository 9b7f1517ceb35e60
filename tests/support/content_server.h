// A real HTTP server on the loopback interface, for as long as it lives. It is all in this header because
// only some test programs link the server library.
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <httplib.h>

namespace kitbloom {

class ContentServer {
 public:
  /// Runs on one of the server's threads.
  using Handler = std::function<void(httplib::Response&)>;

  ContentServer() {
    setenv("no_proxy", kHost, 1);
    // A connection kept alive would hold up the server's end.
    server_.set_keep_alive_max_count(1);
    // However many connections a test holds open, none waits for another to end.
    server_.new_task_queue = [] { return new ThreadPerConnection; };
    server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      HandlerFor(request.path)(response);
    });
    port_ = server_.bind_to_any_port(kHost);
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (port_ > 0 && !server_.is_running()) std::this_thread::yield();
  }
  ~ContentServer() {
    stopping_ = true;
    server_.stop();
    thread_.join();
  }

  /// `path` is empty or starts with '/'.
  std::string Url(const std::string& path = {}) const {
    return std::string("http://") + kHost + ':' + std::to_string(port_) + path;
  }

  /// Any path that was neither served nor handled is answered with 404.
  void Serve(const std::string& path, std::string bytes) {
    Handle(path,
           [bytes = std::move(bytes)](httplib::Response& response) { response.set_content(bytes, kType); });
  }

  /// Promises all of `bytes`, and hangs up after half of them.
  void ServeTruncated(const std::string& path, std::string bytes) {
    Handle(path, [bytes = std::move(bytes)](httplib::Response& response) {
      response.set_content_provider(bytes.size(), kType,
                                    [bytes](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      sink.write(bytes.data(), bytes.size() / 2);
                                      return false;
                                    });
    });
  }

  /// A slow link that paced responses can share: they take turns to write, `Pace::gap` apart, so that
  /// together they get `Pace::bytes` a gap however many they are.
  class Link {
   public:
    /// Waits for a turn: a gap after the last one, or at once when that has gone by.
    void Wait(std::chrono::milliseconds gap) {
      std::chrono::steady_clock::time_point turn;
      {
        const std::scoped_lock lock(mutex_);
        turn = last_ = std::max(last_ + gap, std::chrono::steady_clock::now());
      }
      std::this_thread::sleep_until(turn);
    }

   private:
    std::mutex mutex_;
    std::chrono::steady_clock::time_point last_;
  };

  struct Pace {
    std::size_t bytes = 1;
    std::chrono::milliseconds gap{0};
    /// Whether the length is told beforehand; else the body comes in chunks.
    bool announced = true;
    /// Null for a response that has a connection of its own.
    std::shared_ptr<Link> link;
  };

  /// Sends `pace.bytes` of `body` at a time, each after a pause of `pace.gap` (on its link, when it shares
  /// one), and stops early once the client hangs up or the server stops.
  void ServePaced(const std::string& path, std::string body, Pace pace) {
    Handle(path, [this, body = std::move(body), pace](httplib::Response& response) {
      const auto send = [this, body, pace](std::size_t at, httplib::DataSink& sink) {
        if (at == body.size()) {
          sink.done();
          return true;
        }
        pace.link ? pace.link->Wait(pace.gap) : std::this_thread::sleep_for(pace.gap);
        return !stopping_ && sink.write(body.data() + at, std::min(pace.bytes, body.size() - at));
      };
      if (!pace.announced) return response.set_chunked_content_provider(kType, send);
      response.set_content_provider(
          body.size(), kType,
          [send](std::size_t at, std::size_t, httplib::DataSink& sink) { return send(at, sink); });
    });
  }

  void Handle(const std::string& path, Handler handler) {
    const std::scoped_lock lock(mutex_);
    handlers_[path] = std::move(handler);
  }

  /// The paths asked for so far, unescaped, oldest first.
  std::vector<std::string> Requests() const {
    const std::scoped_lock lock(mutex_);
    return requests_;
  }

 private:
  static constexpr const char* kHost = "127.0.0.1";
  static constexpr const char* kType = "application/octet-stream";

  /// Answers each connection on a thread of its own, and joins them all when the server stops. The server
  /// calls both from its listening thread.
  class ThreadPerConnection final : public httplib::TaskQueue {
   public:
    void enqueue(std::function<void()> task) override { threads_.emplace_back(std::move(task)); }
    void shutdown() override { threads_.clear(); }

   private:
    std::vector<std::jthread> threads_;
  };

  Handler HandlerFor(const std::string& path) {
    const std::scoped_lock lock(mutex_);
    requests_.push_back(path);
    if (const auto found = handlers_.find(path); found != handlers_.end()) return found->second;
    return [](httplib::Response& response) { response.status = 404; };
  }

  httplib::Server server_;
  std::atomic<bool> stopping_ = false;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::map<std::string, Handler> handlers_;
  std::vector<std::string> requests_;
};

}  // namespace kitbloom
