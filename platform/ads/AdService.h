#pragma once
// The ad service the game talks to: the top banner, the rectangle banner, interstitials,
// rewarded videos and the more-games page, as typed calls; and the rewarded-video events the
// service sends back. The desktop and recording services (this folder) implement it on their
// own; the JNI one (platform/jni) turns each call into a static method of the Android side's
// bridge class. Nothing here knows JNI, and the engine knows nothing of ads.
//
// With no service installed every call is skipped. Every function here is safe to call from
// any thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// One kind of call to the service. Each has a stable name, the one records and dumps show.
enum class AdRequest {
  ShowRewardedVideo,
  ShowInterstitial,
  ShowBanner,
  HideBanner,
  BannerHeight,
  ShowRectangleBanner,
  HideRectangleBanner,
  ShowMoreGames,
};
inline constexpr AdRequest kAdRequests[] = {
    AdRequest::ShowRewardedVideo,   AdRequest::ShowInterstitial, AdRequest::ShowBanner,
    AdRequest::HideBanner,          AdRequest::BannerHeight,     AdRequest::ShowRectangleBanner,
    AdRequest::HideRectangleBanner, AdRequest::ShowMoreGames,
};
std::string_view adRequestName(AdRequest request);

// What the service tells the game about rewarded videos, on any thread.
enum class RewardedVideoEvent { Loaded, FailedToLoad, Earned };
inline constexpr RewardedVideoEvent kRewardedVideoEvents[] = {
    RewardedVideoEvent::Loaded, RewardedVideoEvent::FailedToLoad, RewardedVideoEvent::Earned};
// "reward-loaded", "reward-failed", "reward-earned": the names scripts use (`ad EVENT`).
std::string_view rewardedVideoEventName(RewardedVideoEvent event);
std::optional<RewardedVideoEvent> rewardedVideoEventFromName(std::string_view name);

class AdService {
 public:
  virtual ~AdService();
  // Each gives false when the service could not take the call (a host that lacks it); the
  // call is then skipped.
  virtual bool showRewardedVideo() = 0;
  virtual bool showInterstitial() = 0;
  virtual bool showBanner() = 0;
  virtual bool hideBanner() = 0;
  // The top banner's height in pixels, as the text the service answers with (the game reads
  // the number); std::nullopt when it could not be asked.
  virtual std::optional<std::string> bannerHeight() = 0;
  // `position` is the service's own code for where the rectangle goes, passed on unchanged.
  virtual bool showRectangleBanner(int position) = 0;
  virtual bool hideRectangleBanner() = 0;
  virtual bool showMoreGames() = 0;
};

// The installed service (nullptr when none). A call in flight keeps its service alive; the one
// replaced is released outside the lock, so a service that joins its thread cannot deadlock
// against a caller of adService().
void setAdService(std::shared_ptr<AdService> service);
std::shared_ptr<AdService> adService();

// Where the rewarded-video events go. The handler runs on the thread that delivers the event;
// an event that arrives while no handler is installed is dropped. Replacing the handler does
// not wait for a delivery already in progress on another thread.
void setRewardedVideoHandler(std::function<void(RewardedVideoEvent)> handler);
void deliverRewardedVideoEvent(RewardedVideoEvent event);

}  // namespace eng
