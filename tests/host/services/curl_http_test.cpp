#include "host/services/curl_http.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>

#include <gmock/gmock.h>

#include "support/content_server.h"
#include "support/eventually.h"

namespace kitbloom {
namespace {

using testing::HasSubstr;

constexpr std::size_t kMaxBytes = 2'000'000;

class CurlHttpTest : public testing::Test {
 protected:
  ~CurlHttpTest() override { released = true; }

  template <class Condition>
  bool PollUntil(Condition condition) {
    return Eventually([&] {
      http.Poll();
      return condition();
    });
  }

  std::unique_ptr<HttpRequest> Fetch(const std::string& url) {
    std::unique_ptr<HttpRequest> request = http.Get(url);
    EXPECT_TRUE(PollUntil([&] { return request->done; })) << url;
    return request;
  }

  /// "abcd", of which the second half waits for `released`.
  void ServeInHalves(const std::string& path) {
    server.Handle(path, [this](httplib::Response& response) {
      response.set_content_provider(4, "text/plain",
                                    [this](std::size_t at, std::size_t, httplib::DataSink& sink) {
                                      if (at > 0) Eventually([this] { return released.load(); });
                                      return sink.write(at == 0 ? "ab" : "cd", 2);
                                    });
    });
  }

  std::atomic<bool> released = false;
  ContentServer server;
  CurlHttp http{{.bodyBytes = kMaxBytes}};
};

TEST_F(CurlHttpTest, FetchesEveryByteThroughARedirect) {
  std::string pack(kMaxBytes, '\0');
  for (std::size_t i = 0; i < pack.size(); ++i) pack[i] = static_cast<char>(i % 251);
  server.Serve("/kitbloom/Apple Pie", pack);
  server.Handle("/moved",
                [](httplib::Response& response) { response.set_redirect("/kitbloom/Apple%20Pie"); });

  const auto request = Fetch(server.Url("/moved"));
  EXPECT_TRUE(request->Succeeded()) << request->error;
  EXPECT_TRUE(request->body == pack);
}

TEST_F(CurlHttpTest, ReportsProgressAndCancelsOneRequestWithoutHarmingAnother) {
  ServeInHalves("/slow");
  auto cancelled = http.Get(server.Url("/slow"));
  const auto kept = http.Get(server.Url("/slow"));
  ASSERT_TRUE(PollUntil([&] { return cancelled->progress == 0.5f && kept->progress == 0.5f; }));
  EXPECT_FALSE(kept->done);

  cancelled.reset();
  released = true;
  ASSERT_TRUE(PollUntil([&] { return kept->done; }));
  EXPECT_EQ(kept->body, "abcd");
  EXPECT_EQ(kept->progress, 1);
}

TEST_F(CurlHttpTest, NoFailureReadsAsSuccess) {
  server.ServeTruncated("/half", "a whole pack");
  server.Serve("/huge", std::string(kMaxBytes + 1, 'x'));
  server.Handle("/endless", [](httplib::Response& response) {
    response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
      return sink.write(std::string(1 << 16, 'x').data(), 1 << 16);
    });
  });
  server.Handle("/local", [](httplib::Response& response) { response.set_redirect("file:///etc/passwd"); });
  server.Handle("/loop", [](httplib::Response& response) { response.set_redirect("/loop"); });

  const std::pair<std::string, std::string> cases[] = {
      {server.Url("/half"), "partial"},   {server.Url("/huge"), "size"},
      {server.Url("/endless"), "size"},   {server.Url("/local"), "protocol"},
      {server.Url("/loop"), "redirects"}, {"file:///etc/passwd", "protocol"},
      {"http://127.0.0.1:1/", "connect"}, {"", "URL"}};
  for (const auto& [url, reason] : cases) {
    const auto request = Fetch(url);
    EXPECT_THAT(request->error, HasSubstr(reason)) << url;
    EXPECT_EQ(request->body, "") << url;
  }

  const auto missing = Fetch(server.Url("/missing"));
  EXPECT_FALSE(missing->Succeeded());
  EXPECT_EQ(missing->status, 404);
}

TEST_F(CurlHttpTest, GivesUpOnAStalledServer) {
  http = CurlHttp({.stallSeconds = 1});
  ServeInHalves("/stalled");
  EXPECT_THAT(Fetch(server.Url("/stalled"))->error, HasSubstr("Timeout"));
}

TEST_F(CurlHttpTest, AbandonsATransferTooSlowForItsSizeAndNoOther) {
  using namespace std::chrono_literals;
  // After a quarter of a second, at least 4 kB a second on average.
  http = CurlHttp({.bodyBytes = kMaxBytes, .graceSeconds = 0.25, .slowestBytesPerSecond = 4000});
  const std::string body(200'000, 'x');
  // A byte every 5 ms is 200 a second: never a stall, and the whole body in a quarter of an hour.
  server.ServePaced("/drip", body, {.gap = 5ms});
  server.ServePaced("/drip-in-chunks", body, {.gap = 5ms, .announced = false});
  // Some 400 kB a second, for half a second.
  server.ServePaced("/steady", body, {.bytes = 2000, .gap = 5ms});

  const std::pair<const char*, bool> cases[] = {
      {"/drip", false}, {"/drip-in-chunks", false}, {"/steady", true}};
  for (const auto& [path, whole] : cases) {
    const auto request = Fetch(server.Url(path));
    if (whole) {
      EXPECT_TRUE(request->Succeeded()) << path << ' ' << request->error;
      EXPECT_EQ(request->body.size(), body.size()) << path;
    } else {
      EXPECT_THAT(request->error, HasSubstr("too slow")) << path;
      EXPECT_TRUE(request->body.empty()) << path;
    }
  }
}

TEST_F(CurlHttpTest, TransfersThatShareASlowButSteadyLinkAllArriveWhileADripBesideThemIsAbandoned) {
  using namespace std::chrono_literals;
  // After a second's grace, 4 kB for each second of the link: 571 bytes a second each while seven share it.
  http = CurlHttp({.bodyBytes = kMaxBytes, .graceSeconds = 1, .slowestBytesPerSecond = 4000});
  // 16 kB a second among six thumbnails: each gets under 3 kB a second, below the floor alone, while the
  // link is four times the floor. The whole gallery takes some 1.8 s, well past the grace.
  constexpr int kThumbnails = 6;
  const std::string thumbnail(4800, 't');
  server.ServePaced("/thumbnail", thumbnail,
                    {.bytes = 160, .gap = 10ms, .link = std::make_shared<ContentServer::Link>()});
  // 2 kB a second on a connection of its own: half the floor, but three and a half times its share of it
  // while the thumbnails run.
  server.ServePaced("/drip", std::string(200'000, 'x'), {.bytes = 20, .gap = 10ms});

  // The drip is answered before the thumbnails are asked for. Until its first bytes come it is alone and
  // falls behind the whole floor by 40 bytes a hundredth of a second; sharing, it gains 14 a hundredth on
  // its share, and so is ahead at the end of its grace unless its first bytes took over a quarter of it.
  const auto drip = http.Get(server.Url("/drip"));
  ASSERT_TRUE(PollUntil([&] { return drip->done || !drip->body.empty(); }));
  ASSERT_FALSE(drip->done) << drip->error;
  const std::size_t dripped = drip->body.size();

  std::unique_ptr<HttpRequest> thumbnails[kThumbnails];
  for (auto& request : thumbnails) request = http.Get(server.Url("/thumbnail"));
  ASSERT_TRUE(PollUntil(
      [&] { return std::ranges::all_of(thumbnails, [](const auto& request) { return request->done; }); }));
  for (const auto& request : thumbnails) {
    EXPECT_TRUE(request->Succeeded()) << request->error;
    EXPECT_TRUE(request->body == thumbnail) << request->body.size() << " bytes";
  }
  // Past its grace and below the floor, the drip is still under way for as long as it shares the link.
  EXPECT_FALSE(drip->done) << drip->error;
  EXPECT_GT(drip->body.size(), dripped);

  // Alone, it falls behind by 2 kB a second, and its lead is gone about a second and a quarter later.
  ASSERT_TRUE(PollUntil([&] { return drip->done; }));
  EXPECT_THAT(drip->error, HasSubstr("too slow"));
  EXPECT_TRUE(drip->body.empty());
}

}  // namespace
}  // namespace kitbloom
