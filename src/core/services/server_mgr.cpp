/*
 * Fetches files over HTTP in routines that wait frame by frame, and builds the base address for
 * packs. Both download methods start the same routine; the image one merely wraps its callback to
 * add an outcome.
 */
#include "core/services/server_mgr.h"

#include <memory>

#include "core/game_mgr.h"
#include "core/maker_settings.h"
#include "engine/scene/world.h"

namespace kitbloom {
namespace {

// The parameters are taken by value because a coroutine outlives its caller's arguments. Its frame
// also owns the request, so the callback may use the reference only until it returns.
Routine ieDownload(std::string url, ServerMgr::PackCallback callback, ServerMgr::ProgressCallback progress) {
  const std::unique_ptr<HttpRequest> request = World::Current().GetDevice().http.Get(url);
  while (!request->done) {
    if (progress) progress(request->progress);
    co_await NextFrame{};
  }
  if (callback) callback(*request);
}

}  // namespace

std::string ServerConfig::URL_ASSET_BUNDLE() {
  std::string server = MakerSettings::Current().contentServer;
  // With no server the address must be one that fails, not one whose host is the folder's name.
  if (server.empty()) return "/kitbloom/";
  // A setting with or without the scheme and the last slash gives the same address.
  if (server.find("://") == std::string::npos) server.insert(0, "http://");
  if (!server.ends_with('/')) server += '/';
  return server + "kitbloom/";
}

RoutineHandle ServerMgr::DownloadAssetbundle(std::string url, PackCallback callback,
                                             ProgressCallback progressCallbackDownload) const {
  return gameMgr_.StartRoutine(
      ieDownload(std::move(url), std::move(callback), std::move(progressCallbackDownload)));
}

void ServerMgr::DownloadImageServer(std::string url, ImageCallback callback) const {
  // This wrapper calls `callback` unchecked, so it mustn't be empty.
  const auto judge = [callback = std::move(callback)](const HttpRequest& request) {
    callback(request, request.Succeeded() ? HttpRequestCallback::Success : HttpRequestCallback::Error);
  };
  gameMgr_.StartRoutine(ieDownload(std::move(url), judge, {}));
}

}  // namespace kitbloom
