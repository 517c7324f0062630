#pragma once
// An ad service of our own for a person playing at a desktop, behaving like the real one: a
// top banner with a height in pixels, a rectangle banner, an interstitial that closes itself,
// and a rewarded video that loads a moment after start, plays a few seconds when asked, then
// reports the reward and loads the next one. Its events come from its own thread, as the real
// service's may. The "no fill" variant has no ads to show: nothing appears, no banner height,
// and every rewarded video fails to load.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/ads/AdService.h"

namespace eng {

// What the service shows right now, for the window backend to draw.
struct AdScreenState {
  bool bannerShown = false;
  int bannerHeight = 0;  // pixels; 0 while no banner is shown
  bool rectangleShown = false;
  int rectanglePosition = 0;
  double interstitialSecondsLeft = 0;
  double rewardVideoSecondsLeft = 0;
};

// How long things take, in seconds (tests shorten them).
struct DesktopAdTiming {
  double firstLoad = 0.5;     // start until the first rewarded video has loaded
  double interstitial = 2.0;  // an interstitial closes itself after this
  double rewardVideo = 3.0;   // a rewarded video plays this long, then the reward is earned
  double reload = 0.5;        // after a reward (or a failed load) until the next load ends
};

// The time the service goes by, in seconds. The default is the steady clock; a test gives a
// clock of its own and calls DesktopAdService::timeMoved() after moving it, so nothing waits
// in real time.
using AdClock = std::function<double()>;

class DesktopAdService : public AdService {
 public:
  enum class Fill { Full, None };
  using Timing = DesktopAdTiming;
  static constexpr int kBannerHeight = 50;

  explicit DesktopAdService(Fill fill = Fill::Full, Timing timing = {}, AdClock clock = {});
  // Stops and joins the service's thread; no event is delivered after it returns.
  ~DesktopAdService() override;
  DesktopAdService(const DesktopAdService&) = delete;
  DesktopAdService& operator=(const DesktopAdService&) = delete;

  bool showRewardedVideo() override;
  bool showInterstitial() override;
  bool showBanner() override;
  bool hideBanner() override;
  // "50" while the banner is shown (with fill), else "0".
  std::optional<std::string> bannerHeight() override;
  bool showRectangleBanner(int position) override;
  bool hideRectangleBanner() override;
  bool showMoreGames() override;  // only logs: a desktop opens nothing

  AdScreenState screenState() const;  // any thread
  // A clock given to the constructor has moved on: what has come due happens now (on the
  // service's thread, as always).
  void timeMoved();

 private:
  enum class Job { LoadFinished, VideoFinished };

  void schedule(double seconds, Job job);  // with mutex_ held
  void startRewardVideo();                 // with mutex_ held
  RewardedVideoEvent finish(Job job);      // with mutex_ held; gives the event to deliver
  void run();

  double now() const { return clock_(); }

  const Fill fill_;
  const Timing timing_;
  const bool ownClock_;  // a test's clock: wait to be told it moved, not in real time
  const AdClock clock_;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::multimap<double, Job> jobs_;  // by the time they come due
  bool bannerShown_ = false;
  bool rectangleShown_ = false;
  int rectanglePosition_ = 0;
  double interstitialEnds_ = 0;
  double videoEnds_ = 0;
  bool videoLoaded_ = false;
  bool videoPlaying_ = false;

  std::thread worker_;  // last: started once everything above is set up
};

}  // namespace eng
