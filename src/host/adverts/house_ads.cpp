/*
 * Shows adverts made from local pictures by following the state that ReportingAds keeps. Poll
 * makes a lasting canvas, whose Stage compares what should be shown with the nodes that are up,
 * frame by frame, and builds or removes them. Touches, the Back key and the clip's clock go back
 * as reports, and the nodes then follow the changed state.
 */
#include "host/adverts/house_ads.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

#include "engine/device/log.h"
#include "engine/device/services.h"
#include "engine/math/random.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kitbloom {
namespace {

void TakeDown(Ref<Node>& advert) {
  if (Node* node = std::exchange(advert, {}).Get()) {
    node->SetActive(false);
    node->Destroy();
  }
}

// Throws for a missing node. A rewarded layout must therefore have both time controls, whereas the
// close and link buttons may be absent.
template <class T>
T& Control(const Node& advert, std::string_view name) {
  Node* node = advert.FindDescendant(name);
  if (!node) throw std::runtime_error(fmt::format("the advert has no \"{}\"", name));
  return node->Require<T>();
}

}  // namespace

/// Keeps the canvas in step with the adverts that are shown, and answers their controls.
class HouseAds::Stage final : public Component {
 public:
  explicit Stage(HouseAds& ads) : ads_(ads) {}

  void OnApplicationPause() override { inBackground_ = true; }
  void OnApplicationResume() override { inBackground_ = false; }

  void OnFrame() override {
    // Runs ahead of the checks below, so that a close reported here can take the cover down in the
    // same frame.
    if (ads_.cover_) RunCover();
    if (!ads_.IsCoveringScreen()) TakeDown(ads_.cover_);
    if (!ads_.IsBannerShown()) TakeDown(ads_.banner_);
    if (ads_.IsBannerShown() && !ads_.banner_) PutUpBanner();
    if (ads_.IsCoveringScreen() && !ads_.cover_) PutUpCover();
  }

 private:
  void PutUpBanner() {
    Node& banner = GetNode().AddChild("AdBanner");
    ads_.banner_ = banner;
    banner.SetSiblingIndex(0);
    UiRect::Of(banner).Place(anchor::kBottom, Vec2(0), {kCanvasWidth, kBannerHeight});
    LayOut(banner, AdFormat::Banner, [this] {
      for (const AdReport report : {AdReport::Opened, AdReport::LeftApplication, AdReport::Closed}) {
        ads_.ReportBanner(report);
      }
    });
  }

  void PutUpCover() {
    const AdFormat format = *ads_.Covering();
    Node& cover = GetNode().AddChild(format == AdFormat::Rewarded ? "AdRewarded" : "AdInterstitial");
    ads_.cover_ = cover;
    UiRect::Of(cover).Stretch();
    LayOut(cover, format, [this] { ads_.ReportCovering(AdReport::LeftApplication); });
    for (const char* name : {"bt_ad_close", "bt_ad_continue"}) {
      Node* button = cover.FindDescendant(name);
      if (button) button->Require<Button>().onClick.Add([this] { ads_.ReportCovering(AdReport::Closed); });
    }
    // The count starts anew for each cover, and the first showing replaces whatever the layout
    // left in the time controls.
    watched_ = 0;
    if (format == AdFormat::Rewarded) ShowTimeWatched();
  }

  void LayOut(Node& advert, AdFormat format, std::function<void()> reportLink) {
    HouseCampaign& campaign = ads_.campaign_;
    // Shuffles the campaign's own list in place, so the next advert starts from this order. Three
    // pictures take two swaps, at 2 and 1; a single one takes none.
    for (int i = static_cast<int>(campaign.pictures.size()) - 1; i > 0; --i) {
      std::swap(campaign.pictures[i], campaign.pictures[GetWorld().GetRandom().Range(0, i + 1)]);
    }
    advert.Add<Image>(Sprite{}, kClear).takesTouches = true;
    // Hidden while it is built, so that no hook sees half of it.
    advert.SetActive(false);
    campaign.layOut(advert, format, campaign.pictures);
    if (Node* link = advert.FindDescendant("bt_ad_link")) {
      link->SetActive(!campaign.link.empty());
      link->Require<Button>().onClick.Add([this, reportLink = std::move(reportLink)] {
        GetWorld().GetDevice().system.OpenUrl(ads_.campaign_.link);
        reportLink();
      });
    }
    advert.SetActive(true);
  }

  void RunCover() {
    // Back closes both kinds of cover. Covering is asked again afterwards, since the close may
    // have ended the advert.
    if (GetWorld().GetUiInput().KeyPressed(Key::Back)) ads_.ReportCovering(AdReport::Closed);
    if (ads_.Covering() != AdFormat::Rewarded || inBackground_) return;
    watched_ += GetWorld().GetTime().realDelta;
    ShowTimeWatched();
    if (!HasCome(watched_, kClipSeconds)) return;
    // The reward is reported before the close, while the advert is still open.
    ads_.ReportCovering(AdReport::RewardEarned);
    ads_.ReportCovering(AdReport::Closed);
  }

  void ShowTimeWatched() const {
    // After 1.2 of the 5 seconds, 3.8 are left: the text says 4 and the bar is filled to 0.24.
    const int secondsLeft = static_cast<int>(std::ceil(kClipSeconds - watched_));
    Control<Image>(*ads_.cover_, "img_ad_time").SetFillAmount(static_cast<float>(watched_ / kClipSeconds));
    Control<Text>(*ads_.cover_, "txt_ad_time").SetText(std::to_string(secondsLeft));
  }

  HouseAds& ads_;
  /// Seconds of the rewarded clip.
  double watched_ = 0;
  bool inBackground_ = false;
};

std::vector<std::string> ListPictures(const std::string& contentFolder, const std::string& folder) {
  std::vector<std::string> names;
  std::error_code missing;
  // With the error code, a folder that can't be opened gives an empty list instead of an
  // exception. In the folder "ads", cat.png becomes "ads/cat".
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(contentFolder) / folder, missing)) {
    if (entry.path().extension() == ".png") names.push_back(folder / entry.path().stem());
  }
  std::ranges::sort(names);
  return names;
}

void HouseAds::Poll() {
  if (!canvas_) {
    Node& canvas = Node::Create("CanvasAdverts");
    canvas.KeepAcrossScenes();
    canvas.Add<Canvas>(DrawLayer::Adverts);
    canvas.Add<Stage>(*this);
    canvas_ = canvas;
  }
  ReportingAds::Poll();
}

// OnFrame would take a finished cover left standing for the new advert's, and the old pictures
// would stay.
bool HouseAds::Admit(AdFormat) {
  // One advert may follow another within a frame.
  TakeDown(cover_);
  return true;
}

}  // namespace kitbloom
