// The desktop ad service: what it shows, and its rewarded video's events, which arrive from
// its own thread. The service runs on a test clock that moves only when a test moves it, so no
// test waits for an ad's duration; the waits left only bound how long a broken service may
// take to deliver an event from its thread.
#include "platform/ads/DesktopAdService.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "game/GlobalVariables.h"
#include "game/Plinkad.h"
#include "game/SharedStateReset.h"
#include "platform/ads/AdService.h"

namespace {

using eng::DesktopAdService;
using namespace std::chrono_literals;

const eng::DesktopAdTiming kTiming{0.5, 2.0, 3.0, 0.5};

// Seconds that move only when the test says; read from the service's thread too.
class TestClock {
 public:
  eng::AdClock clock() {
    return [this] { return now_.load(); };
  }
  void advance(DesktopAdService& ads, double seconds) {
    now_.store(now_.load() + seconds);
    ads.timeMoved();
  }

 private:
  std::atomic<double> now_{0};
};

struct ClockedService {
  TestClock time;
  DesktopAdService ads;
  explicit ClockedService(DesktopAdService::Fill fill) : ads(fill, kTiming, time.clock()) {}
  void advance(double seconds) { time.advance(ads, seconds); }
};

// Collects the rewarded-video events by name, from whatever thread delivers them.
class EventLog {
 public:
  EventLog() {
    eng::setRewardedVideoHandler([this](eng::RewardedVideoEvent e) {
      std::lock_guard lock(mutex_);
      events_.emplace_back(eng::rewardedVideoEventName(e));
      threads_.push_back(std::this_thread::get_id());
      changed_.notify_all();
    });
  }
  ~EventLog() { Plinkad::connectHostEvents(); }
  // Waits until `count` events have arrived (at most 10 s); gives the events.
  std::vector<std::string> waitFor(std::size_t count) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, 10s, [&] { return events_.size() >= count; });
    return events_;
  }
  std::vector<std::thread::id> threads() {
    std::lock_guard lock(mutex_);
    return threads_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> events_;
  std::vector<std::thread::id> threads_;
};

TEST(DesktopAdService, BannersShowAndHideWithTheirHeight) {
  ClockedService service(DesktopAdService::Fill::Full);
  DesktopAdService& ads = service.ads;
  EXPECT_EQ(ads.bannerHeight(), "0");
  EXPECT_TRUE(ads.showBanner());
  EXPECT_EQ(ads.bannerHeight(), "50");
  EXPECT_TRUE(ads.showRectangleBanner(4));
  auto shown = ads.screenState();
  EXPECT_TRUE(shown.bannerShown);
  EXPECT_EQ(shown.bannerHeight, 50);
  EXPECT_TRUE(shown.rectangleShown);
  EXPECT_EQ(shown.rectanglePosition, 4);

  EXPECT_TRUE(ads.hideBanner());
  EXPECT_TRUE(ads.hideRectangleBanner());
  EXPECT_EQ(ads.bannerHeight(), "0");
  EXPECT_FALSE(ads.screenState().rectangleShown);
}

TEST(DesktopAdService, AnInterstitialClosesItselfAfterItsTime) {
  ClockedService service(DesktopAdService::Fill::Full);
  DesktopAdService& ads = service.ads;
  ads.showInterstitial();
  EXPECT_DOUBLE_EQ(ads.screenState().interstitialSecondsLeft, kTiming.interstitial);
  service.advance(kTiming.interstitial - 0.5);
  EXPECT_DOUBLE_EQ(ads.screenState().interstitialSecondsLeft, 0.5);
  service.advance(0.5);
  EXPECT_EQ(ads.screenState().interstitialSecondsLeft, 0.0);
}

TEST(DesktopAdService, ARewardedVideoLoadsPlaysRewardsAndReloadsFromItsOwnThread) {
  EventLog log;
  ClockedService service(DesktopAdService::Fill::Full);
  DesktopAdService& ads = service.ads;
  service.advance(kTiming.firstLoad);
  EXPECT_EQ(log.waitFor(1), std::vector<std::string>{"reward-loaded"});

  EXPECT_TRUE(ads.showRewardedVideo());
  EXPECT_DOUBLE_EQ(ads.screenState().rewardVideoSecondsLeft, kTiming.rewardVideo);
  service.advance(1.0);
  ads.showRewardedVideo();  // a second tap while it plays starts nothing new
  EXPECT_DOUBLE_EQ(ads.screenState().rewardVideoSecondsLeft, kTiming.rewardVideo - 1.0);
  service.advance(kTiming.rewardVideo - 1.0);
  EXPECT_EQ(log.waitFor(2), (std::vector<std::string>{"reward-loaded", "reward-earned"}));
  service.advance(kTiming.reload);
  EXPECT_EQ(log.waitFor(3), (std::vector<std::string>{"reward-loaded", "reward-earned", "reward-loaded"}));
  EXPECT_EQ(ads.screenState().rewardVideoSecondsLeft, 0.0);
  for (auto id : log.threads()) EXPECT_NE(id, std::this_thread::get_id());
}

TEST(DesktopAdService, WithoutFillNothingShowsAndVideosFailToLoad) {
  EventLog log;
  ClockedService service(DesktopAdService::Fill::None);
  DesktopAdService& ads = service.ads;
  service.advance(kTiming.firstLoad);
  EXPECT_EQ(log.waitFor(1), std::vector<std::string>{"reward-failed"});
  ads.showBanner();
  ads.showRectangleBanner(4);
  ads.showInterstitial();
  EXPECT_EQ(ads.bannerHeight(), "0");
  auto state = ads.screenState();
  EXPECT_FALSE(state.bannerShown);
  EXPECT_FALSE(state.rectangleShown);
  EXPECT_EQ(state.interstitialSecondsLeft, 0.0);

  ads.showRewardedVideo();  // asks for another load, which fails again
  service.advance(kTiming.reload);
  EXPECT_EQ(log.waitFor(2), (std::vector<std::string>{"reward-failed", "reward-failed"}));
}

TEST(DesktopAdService, TheGameHearsAboutTheVideoAndCanBeStoppedMidPlay) {
  resetSharedStateForTests();
  Plinkad::connectHostEvents();
  {
    TestClock time;
    auto ads = std::make_shared<DesktopAdService>(DesktopAdService::Fill::Full, kTiming, time.clock());
    eng::setAdService(ads);
    time.advance(*ads, kTiming.firstLoad);
    // The event comes from the service's thread: wait for it (at most 10 s).
    for (int i = 0; i < 10000 && !LockManage; ++i) std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(LockManage) << "the first video loads shortly after start";
    Plinkad::showRewardAds();
    eng::setAdService(nullptr);  // quitting while the video plays: the thread is joined here
  }
  resetSharedStateForTests();
}

}  // namespace
