// Downloads of model packs and preview pictures. Each is a routine on the game manager, so it outlives the
// screen that started it.
#pragma once

#include <functional>
#include <string>

#include "engine/device/http.h"
#include "engine/scene/routine.h"

namespace kitbloom {

class GameMgr;

struct ServerConfig {
  /// The address of the content server's folder of packs, with its trailing '/'.
  static std::string URL_ASSET_BUNDLE();
};

enum class HttpRequestCallback { Success, Error };

class ServerMgr {
 public:
  using PackCallback = std::function<void(const HttpRequest& request)>;
  using ProgressCallback = std::function<void(float fraction)>;
  using ImageCallback = std::function<void(const HttpRequest& request, HttpRequestCallback outcome)>;

  explicit ServerMgr(GameMgr& gameMgr) : gameMgr_(gameMgr) {}

  /// Reports progress every frame, then hands over the finished request, failed or not; one that ends at
  /// once is handed over before this returns. Either callback may be empty. Stopping the handle cancels the
  /// request, and nothing more is called.
  RoutineHandle DownloadAssetbundle(std::string url, PackCallback callback,
                                    ProgressCallback progressCallbackDownload) const;
  void DownloadImageServer(std::string url, ImageCallback callback) const;

 private:
  GameMgr& gameMgr_;
};

}  // namespace kitbloom
