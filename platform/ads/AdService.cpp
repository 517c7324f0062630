#include "platform/ads/AdService.h"

#include <mutex>
#include <utility>

namespace eng {
namespace {

using Handler = std::function<void(RewardedVideoEvent)>;

// Function-local so that a static initialiser elsewhere (the game's, which installs the event
// handler when it is loaded) may use it safely.
struct Installed {
  std::mutex mutex;
  std::shared_ptr<AdService> service;
  std::shared_ptr<const Handler> handler;
};
Installed& installed() {
  static Installed s;
  return s;
}

}  // namespace

// The names the game's ad records have always carried, so dumps and scripts read as before.
std::string_view adRequestName(AdRequest request) {
  switch (request) {
    case AdRequest::ShowRewardedVideo: return "RewardVideoAD";
    case AdRequest::ShowInterstitial: return "interstitialAd";
    case AdRequest::ShowBanner: return "bannerAdTop";
    case AdRequest::HideBanner: return "hideBanner";
    case AdRequest::BannerHeight: return "bannerHeight";
    case AdRequest::ShowRectangleBanner: return "showRectangleBanner";
    case AdRequest::HideRectangleBanner: return "rectangleBannerHide";
    case AdRequest::ShowMoreGames: return "moreApps";
  }
  return "unknown";
}

std::string_view rewardedVideoEventName(RewardedVideoEvent event) {
  switch (event) {
    case RewardedVideoEvent::Loaded: return "reward-loaded";
    case RewardedVideoEvent::FailedToLoad: return "reward-failed";
    case RewardedVideoEvent::Earned: return "reward-earned";
  }
  return "unknown";
}

std::optional<RewardedVideoEvent> rewardedVideoEventFromName(std::string_view name) {
  for (RewardedVideoEvent event : kRewardedVideoEvents)
    if (rewardedVideoEventName(event) == name) return event;
  return std::nullopt;
}

AdService::~AdService() = default;

void setAdService(std::shared_ptr<AdService> service) {
  std::shared_ptr<AdService> old;
  {
    std::lock_guard lock(installed().mutex);
    old = std::exchange(installed().service, std::move(service));
  }
  // `old` may be the last owner: it is destroyed here, outside the lock.
}

std::shared_ptr<AdService> adService() {
  std::lock_guard lock(installed().mutex);
  return installed().service;
}

void setRewardedVideoHandler(Handler handler) {
  auto next = handler ? std::make_shared<const Handler>(std::move(handler)) : nullptr;
  std::shared_ptr<const Handler> old;
  {
    std::lock_guard lock(installed().mutex);
    old = std::exchange(installed().handler, std::move(next));
  }
}

void deliverRewardedVideoEvent(RewardedVideoEvent event) {
  std::shared_ptr<const Handler> handler;
  {
    std::lock_guard lock(installed().mutex);
    handler = installed().handler;
  }
  // Called outside the lock: the handler may call straight back into the service.
  if (handler) (*handler)(event);
}

}  // namespace eng
