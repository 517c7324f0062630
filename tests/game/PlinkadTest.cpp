// The ad bridge seen from the game: which host methods each operation calls, what the banner
// height text reads as, and where the rewarded-video events go.
#include "game/Plinkad.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/GlobalVariables.h"
#include "game/SharedStateReset.h"
#include "platform/ads/AdService.h"
#include "platform/ads/RecordingAdService.h"

namespace {

using eng::RecordingAdService;
using Event = eng::RewardedVideoEvent;
using eng::AdRequest;

class PlinkadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetSharedStateForTests();
    Plinkad::connectHostEvents();
    eng::setAdService(service);
  }
  void TearDown() override {
    eng::setAdService(nullptr);
    resetSharedStateForTests();
  }
  std::shared_ptr<RecordingAdService> service = std::make_shared<RecordingAdService>();
};

// Writes down which callback ran; optionally behaves like the level select on a reward.
struct RecordingListener : PlinkadRewardListener {
  void onRewardAdLoaded() override { calls.push_back("loaded"); }
  void onRewardAdFailedToLoad() override { calls.push_back("failed"); }
  void onUserEarnedReward() override {
    calls.push_back("earned");
    if (actLikeLevelSelect) {
      isVideoWatch = true;
      Plinkad::removePlinkadRewardListener();
    }
  }
  std::vector<std::string> calls;
  bool actLikeLevelSelect = false;
};

TEST_F(PlinkadTest, EachOperationAsksTheServiceForItsRequestInOrder) {
  double now = 0;
  service->setClock([&] { return now; });
  struct Case {
    std::function<void()> operation;
    AdRequest request;
    const char* recordedAs;  // what dumps and tests read
    std::optional<int> arg;
  };
  const Case cases[] = {
      {Plinkad::showRewardAds, AdRequest::ShowRewardedVideo, "RewardVideoAD", std::nullopt},
      {Plinkad::showInterstitialAds, AdRequest::ShowInterstitial, "interstitialAd", std::nullopt},
      {Plinkad::showBannerAdsTop, AdRequest::ShowBanner, "bannerAdTop", std::nullopt},
      {Plinkad::hideBannerAds, AdRequest::HideBanner, "hideBanner", std::nullopt},
      {[] { Plinkad::getBannerHeight(); }, AdRequest::BannerHeight, "bannerHeight", std::nullopt},
      {[] { Plinkad::showRectangleBanner(Plinkad::rectangleBannerPostion); }, AdRequest::ShowRectangleBanner,
       "showRectangleBanner", 4},
      {Plinkad::hideRectangleBanner, AdRequest::HideRectangleBanner, "rectangleBannerHide", std::nullopt},
      {Plinkad::showMoreApps, AdRequest::ShowMoreGames, "moreApps", std::nullopt},
  };
  for (const auto& c : cases) {
    now += 0.5;
    c.operation();
  }

  const auto calls = service->calls();
  ASSERT_EQ(calls.size(), std::size(cases));
  for (std::size_t i = 0; i < calls.size(); ++i) {
    SCOPED_TRACE(cases[i].recordedAs);
    EXPECT_EQ(calls[i].request, cases[i].request);
    EXPECT_EQ(calls[i].name(), cases[i].recordedAs);
    EXPECT_EQ(calls[i].arg, cases[i].arg);
    EXPECT_DOUBLE_EQ(calls[i].time, 0.5 * static_cast<double>(i + 1));
  }
}

TEST(AdServiceNames, EveryEventNameReadsBackAsItsEventAndNothingElseDoes) {
  for (Event event : eng::kRewardedVideoEvents)
    EXPECT_EQ(eng::rewardedVideoEventFromName(eng::rewardedVideoEventName(event)), event);
  EXPECT_EQ(eng::rewardedVideoEventName(Event::Loaded), "reward-loaded");
  EXPECT_EQ(eng::rewardedVideoEventName(Event::FailedToLoad), "reward-failed");
  EXPECT_EQ(eng::rewardedVideoEventName(Event::Earned), "reward-earned");
  for (const char* other : {"", "reward", "Reward-Loaded", "reward-loaded ", "something-else"})
    EXPECT_EQ(eng::rewardedVideoEventFromName(other), std::nullopt) << other;
}

TEST_F(PlinkadTest, ARequestTheServiceLacksIsSkippedAndGivesNoBannerHeight) {
  service->setBannerHeightText("50");
  service->removeRequest(AdRequest::BannerHeight);
  service->removeRequest(AdRequest::ShowInterstitial);

  EXPECT_EQ(Plinkad::getBannerHeight(), 0);
  Plinkad::showInterstitialAds();
  Plinkad::showBannerAdsTop();
  EXPECT_EQ(service->methodsCalled(), std::vector<std::string>{"bannerAdTop"});

  // With no host at all every operation is a quiet no-op.
  eng::setAdService(nullptr);
  Plinkad::showRewardAds();
  Plinkad::showRectangleBanner(4);
  EXPECT_EQ(Plinkad::getBannerHeight(), 0);
  EXPECT_EQ(service->calls().size(), 1u);
}

// What a standard formatted read of an int stores (0 on failure, clamped on overflow).
int streamRead(const std::string& text) {
  std::istringstream in(text);
  int value = 0;
  in >> value;
  return value;
}

TEST_F(PlinkadTest, BannerHeightTextReadsLikeAFormattedIntegerRead) {
  const struct {
    const char* text;
    int height;
  } cases[] = {
      {"50", 50},         {"", 0},          {"  7x", 7},       {"-3", -3},
      {"abc", 0},         {"+8", 8},        {"\t\n 12", 12},   {"0050", 50},
      {"3.7", 3},         {"-", 0},         {"+", 0},          {"+-3", 0},
      {"- 3", 0},         {"x50", 0},       {"   ", 0},        {"2147483647", INT_MAX},
      {"2147483648", INT_MAX},              {"-2147483648", INT_MIN},
      {"-2147483649", INT_MIN},             {"99999999999999999999999999", INT_MAX},
      {"-99999999999999999999999999", INT_MIN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("text \"") + c.text + "\"");
    service->setBannerHeightText(c.text);
    EXPECT_EQ(Plinkad::getBannerHeight(), c.height);
    EXPECT_EQ(streamRead(c.text), c.height) << "the table disagrees with a stream read";
  }
  // Asked afresh every time: a banner that goes away reads 0 again.
  service->setBannerHeightText("0");
  EXPECT_EQ(Plinkad::getBannerHeight(), 0);
}

TEST_F(PlinkadTest, RewardLoadedSetsLockManageWithOrWithoutListener) {
  RecordingAdService::fire(Event::FailedToLoad);
  RecordingAdService::fire(Event::Earned);
  EXPECT_FALSE(LockManage);
  RecordingAdService::fire(Event::Loaded);
  EXPECT_TRUE(LockManage);

  LockManage = false;
  RecordingListener listener;
  Plinkad::setPlinkadRewardListener(&listener);
  RecordingAdService::fire(Event::Loaded);
  EXPECT_TRUE(LockManage);
  EXPECT_EQ(listener.calls, std::vector<std::string>{"loaded"});
  Plinkad::removePlinkadRewardListener();
}

TEST_F(PlinkadTest, EachEventReachesItsOwnCallback) {
  RecordingListener listener;
  Plinkad::setPlinkadRewardListener(&listener);
  RecordingAdService::fire(Event::Earned);
  RecordingAdService::fire(Event::FailedToLoad);
  RecordingAdService::fire(Event::Loaded);
  EXPECT_EQ(listener.calls, (std::vector<std::string>{"earned", "failed", "loaded"}));
  Plinkad::removePlinkadRewardListener();

#if defined(__GXX_ABI_VERSION)
  // The callbacks keep their slot order (loaded, failed, earned). In the Itanium C++ ABI a
  // pointer to a virtual member holds 1 + the slot's byte offset in the virtual table.
  auto slot = [](void (PlinkadRewardListener::*member)()) {
    std::ptrdiff_t words[2];
    static_assert(sizeof member == sizeof words);
    std::memcpy(words, &member, sizeof words);
    return words[0];
  };
  EXPECT_LT(slot(&PlinkadRewardListener::onRewardAdLoaded),
            slot(&PlinkadRewardListener::onRewardAdFailedToLoad));
  EXPECT_LT(slot(&PlinkadRewardListener::onRewardAdFailedToLoad),
            slot(&PlinkadRewardListener::onUserEarnedReward));
#endif
}

TEST_F(PlinkadTest, ARewardAfterTheListenerLeftChangesNothing) {
  RecordingListener levelSelect;
  levelSelect.actLikeLevelSelect = true;

  Plinkad::setPlinkadRewardListener(&levelSelect);
  Plinkad::removePlinkadRewardListener();  // the screen was left
  RecordingAdService::fire(Event::Earned);
  EXPECT_TRUE(levelSelect.calls.empty());
  EXPECT_FALSE(isVideoWatch);

  // Watched for real: the reward arrives once, the listener removes itself, a second
  // earned event (for a video the player did not start here) reaches nobody.
  Plinkad::setPlinkadRewardListener(&levelSelect);
  RecordingAdService::fire(Event::Earned);
  RecordingAdService::fire(Event::Earned);
  EXPECT_EQ(levelSelect.calls, std::vector<std::string>{"earned"});
  EXPECT_TRUE(isVideoWatch);
}

TEST_F(PlinkadTest, OnlyTheLatestListenerIsTold) {
  RecordingListener first, second;
  Plinkad::setPlinkadRewardListener(&first);
  Plinkad::setPlinkadRewardListener(&second);
  RecordingAdService::fire(Event::Loaded);
  EXPECT_TRUE(first.calls.empty());
  EXPECT_EQ(second.calls, std::vector<std::string>{"loaded"});

  // A listener that is destroyed while registered unregisters itself: no dangling handle.
  {
    RecordingListener shortLived;
    Plinkad::setPlinkadRewardListener(&shortLived);
  }
  RecordingAdService::fire(Event::Earned);
  EXPECT_EQ(second.calls.size(), 1u);
}

}  // namespace
