// The desktop ad service: what it shows, and its rewarded video's events, which arrive from
// its own thread. Durations are shortened; the waits only bound how long a broken service
// may take to fail the test.
#include "platform/ads/DesktopAdService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/HostBridge.h"
#include "game/GlobalVariables.h"
#include "game/Plinkad.h"
#include "game/SharedStateReset.h"

namespace {

using eng::DesktopAdService;
using namespace std::chrono_literals;

const eng::DesktopAdTiming kQuick{0.02, 0.2, 0.1, 0.02};

// Collects the host events, from whatever thread delivers them.
class EventLog {
 public:
  EventLog() {
    eng::setHostEventHandler([this](std::string_view e) {
      std::lock_guard lock(mutex_);
      events_.emplace_back(e);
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
  DesktopAdService ads(DesktopAdService::Fill::Full, kQuick);
  EXPECT_EQ(ads.callString("bannerHeight", "()Ljava/lang/String;"), "0");
  EXPECT_TRUE(ads.callVoid("bannerAdTop", "()V"));
  EXPECT_EQ(ads.callString("bannerHeight", "()Ljava/lang/String;"), "50");
  EXPECT_TRUE(ads.callVoidInt("showRectangleBanner", "(I)V", 4));
  auto shown = ads.screenState();
  EXPECT_TRUE(shown.bannerShown);
  EXPECT_EQ(shown.bannerHeight, 50);
  EXPECT_TRUE(shown.rectangleShown);
  EXPECT_EQ(shown.rectanglePosition, 4);

  EXPECT_TRUE(ads.callVoid("hideBanner", "()V"));
  EXPECT_TRUE(ads.callVoid("rectangleBannerHide", "()V"));
  EXPECT_EQ(ads.callString("bannerHeight", "()Ljava/lang/String;"), "0");
  EXPECT_FALSE(ads.screenState().rectangleShown);

  // The real bridge class has no such method, or not with that signature.
  EXPECT_FALSE(ads.callVoid("bannerAdBottom", "()V"));
  EXPECT_FALSE(ads.callVoid("showRectangleBanner", "()V"));
  EXPECT_EQ(ads.callString("bannerHeight", "()I"), std::nullopt);
}

TEST(DesktopAdService, AnInterstitialClosesItself) {
  DesktopAdService ads(DesktopAdService::Fill::Full, kQuick);
  ads.callVoid("interstitialAd", "()V");
  const double left = ads.screenState().interstitialSecondsLeft;
  EXPECT_GT(left, 0.0);
  EXPECT_LE(left, kQuick.interstitial);
  std::this_thread::sleep_for(std::chrono::duration<double>(kQuick.interstitial + 0.05));
  EXPECT_EQ(ads.screenState().interstitialSecondsLeft, 0.0);
}

TEST(DesktopAdService, ARewardedVideoLoadsPlaysRewardsAndReloadsFromItsOwnThread) {
  EventLog log;
  DesktopAdService ads(DesktopAdService::Fill::Full, kQuick);
  EXPECT_EQ(log.waitFor(1), std::vector<std::string>{"reward-loaded"});

  EXPECT_TRUE(ads.callVoid("RewardVideoAD", "()V"));
  EXPECT_GT(ads.screenState().rewardVideoSecondsLeft, 0.0);
  ads.callVoid("RewardVideoAD", "()V");  // a second tap while it plays starts nothing new
  EXPECT_EQ(log.waitFor(3), (std::vector<std::string>{"reward-loaded", "reward-earned", "reward-loaded"}));
  EXPECT_EQ(ads.screenState().rewardVideoSecondsLeft, 0.0);
  for (auto id : log.threads()) EXPECT_NE(id, std::this_thread::get_id());
}

TEST(DesktopAdService, WithoutFillNothingShowsAndVideosFailToLoad) {
  EventLog log;
  DesktopAdService ads(DesktopAdService::Fill::None, kQuick);
  EXPECT_EQ(log.waitFor(1), std::vector<std::string>{"reward-failed"});
  ads.callVoid("bannerAdTop", "()V");
  ads.callVoidInt("showRectangleBanner", "(I)V", 4);
  ads.callVoid("interstitialAd", "()V");
  EXPECT_EQ(ads.callString("bannerHeight", "()Ljava/lang/String;"), "0");
  auto state = ads.screenState();
  EXPECT_FALSE(state.bannerShown);
  EXPECT_FALSE(state.rectangleShown);
  EXPECT_EQ(state.interstitialSecondsLeft, 0.0);

  ads.callVoid("RewardVideoAD", "()V");  // asks for another load, which fails again
  EXPECT_EQ(log.waitFor(2), (std::vector<std::string>{"reward-failed", "reward-failed"}));
}

TEST(DesktopAdService, TheGameHearsAboutTheVideoAndCanBeStoppedMidPlay) {
  resetSharedStateForTests();
  Plinkad::connectHostEvents();
  {
    auto ads = std::make_shared<DesktopAdService>(DesktopAdService::Fill::Full, kQuick);
    eng::setHostBridge(ads);
    for (int i = 0; i < 1000 && !LockManage; ++i) std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(LockManage) << "the first video loads shortly after start";
    Plinkad::showRewardAds();
    eng::setHostBridge(nullptr);  // quitting while the video plays: the thread is joined here
  }
  resetSharedStateForTests();
}

}  // namespace
