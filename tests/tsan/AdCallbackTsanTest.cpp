// The rewarded-video callbacks under the thread sanitizer: the ad service fires them from
// several threads while the game's main thread registers and removes its listener.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "game/GlobalVariables.h"
#include "game/Plinkad.h"
#include "game/SharedStateReset.h"
#include "platform/ads/AdService.h"
#include "platform/ads/RecordingAdService.h"

namespace {

using Event = eng::RewardedVideoEvent;

// Notes whether any callback reached it after its removal had returned, and whether
// LockManage was already set when it heard of a loaded video.
struct WatchfulListener : PlinkadRewardListener {
  void onRewardAdLoaded() override {
    check();
    if (!LockManage) loadedBeforeLockManage = true;
  }
  void onRewardAdFailedToLoad() override { check(); }
  void onUserEarnedReward() override { check(); }
  void check() {
    ++calls;
    if (removed) calledAfterRemoval = true;
  }
  std::atomic<bool> removed{false};
  std::atomic<bool> calledAfterRemoval{false};
  std::atomic<bool> loadedBeforeLockManage{false};
  std::atomic<int> calls{0};
};

class AdCallbacks : public ::testing::Test {
 protected:
  void SetUp() override {
    resetSharedStateForTests();
    Plinkad::connectHostEvents();
  }
  void TearDown() override { resetSharedStateForTests(); }
};

TEST_F(AdCallbacks, NoListenerIsCalledAfterItsRemovalReturned) {
  constexpr int kFiringThreads = 4;
  constexpr int kRoundsPerThread = 3000;
  constexpr int kListeners = 2000;

  std::atomic<bool> go{false};
  std::vector<std::thread> firing;
  for (int t = 0; t < kFiringThreads; ++t) {
    firing.emplace_back([&] {
      while (!go) std::this_thread::yield();
      for (int i = 0; i < kRoundsPerThread; ++i) {
        eng::RecordingAdService::fire(Event::Loaded);
        eng::RecordingAdService::fire(Event::FailedToLoad);
        eng::RecordingAdService::fire(Event::Earned);
      }
    });
  }

  // Kept alive to the end, so a late call shows up as a flag rather than a crash.
  std::vector<std::unique_ptr<WatchfulListener>> listeners;
  go = true;
  for (int i = 0; i < kListeners; ++i) {
    auto& listener = listeners.emplace_back(std::make_unique<WatchfulListener>());
    Plinkad::setPlinkadRewardListener(listener.get());
    std::this_thread::yield();
    Plinkad::removePlinkadRewardListener();
    listener->removed = true;
  }
  for (auto& t : firing) t.join();

  int heard = 0, lateCalls = 0, loadedTooEarly = 0;
  for (const auto& l : listeners) {
    heard += l->calls;
    lateCalls += l->calledAfterRemoval;
    loadedTooEarly += l->loadedBeforeLockManage;
  }
  EXPECT_EQ(lateCalls, 0) << "listeners called after their removal returned";
  EXPECT_EQ(loadedTooEarly, 0) << "listeners told of a load before LockManage was set";
  EXPECT_TRUE(LockManage);
  RecordProperty("callbacks_heard", heard);
}

TEST_F(AdCallbacks, EveryLoadedEventFromAnotherThreadSetsLockManage) {
  for (int i = 0; i < 200; ++i) {
    LockManage = false;
    std::thread([] { eng::RecordingAdService::fire(Event::Loaded); }).join();
    ASSERT_TRUE(LockManage) << "round " << i;
  }
}

// The level select's way: flag the reward, remove itself, from inside the callback.
struct SelfRemovingListener : PlinkadRewardListener {
  void onRewardAdLoaded() override {}
  void onRewardAdFailedToLoad() override {}
  void onUserEarnedReward() override {
    ++rewards;
    isVideoWatch = true;
    Plinkad::removePlinkadRewardListener();
  }
  std::atomic<int> rewards{0};
};

TEST_F(AdCallbacks, AListenerThatRemovesItselfHearsOneRewardOnly) {
  for (int round = 0; round < 100; ++round) {
    isVideoWatch = false;
    SelfRemovingListener listener;
    Plinkad::setPlinkadRewardListener(&listener);
    std::vector<std::thread> firing;
    for (int t = 0; t < 4; ++t)
      firing.emplace_back([] {
        for (int i = 0; i < 20; ++i) eng::RecordingAdService::fire(Event::Earned);
      });
    // Meanwhile the main thread's poll reads the flag, as the level select's does.
    while (!isVideoWatch) std::this_thread::yield();
    for (auto& t : firing) t.join();
    ASSERT_EQ(listener.rewards, 1) << "round " << round;
  }
}

}  // namespace
