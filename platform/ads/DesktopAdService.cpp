/*
 * Simulates an ad service with timed jobs instead of real ads. Calls from the game change state
 * under one mutex or queue a job by its due time. A worker thread sleeps until the earliest job is
 * due, applies it and delivers the resulting rewarded-video event. With fill, the cycle is load,
 * play on request, earn, then reload; without fill, each load ends in failure. Calls return true
 * even when nothing is shown.
 */
#include "platform/ads/DesktopAdService.h"

#include <algorithm>

#include "engine/Log.h"

namespace eng {
namespace {

constexpr const char* kTag = "ads";

AdClock steadyClock() {
  const auto start = std::chrono::steady_clock::now();
  return [start] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
}

}  // namespace

DesktopAdService::DesktopAdService(Fill fill, Timing timing, AdClock clock)
    : fill_(fill), timing_(timing), ownClock_(static_cast<bool>(clock)), clock_(clock ? std::move(clock) : steadyClock()) {
  {
    std::lock_guard lock(mutex_);
    schedule(timing_.firstLoad, Job::LoadFinished);
  }
  // Started last, so the worker finds the first load already queued.
  worker_ = std::thread([this] { run(); });
}

DesktopAdService::~DesktopAdService() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  // Waits for a delivery in progress, so the last owner must not let go inside the event handler:
  // the worker would be joining itself. Jobs still queued are dropped.
  worker_.join();
}

bool DesktopAdService::showRewardedVideo() {
  std::lock_guard lock(mutex_);
  startRewardVideo();
  return true;
}

bool DesktopAdService::showInterstitial() {
  std::lock_guard lock(mutex_);
  // Nothing needs to run when an interstitial ends, so only its end time is kept; a second call
  // restarts the countdown.
  if (fill_ == Fill::Full) interstitialEnds_ = now() + timing_.interstitial;
  return true;
}

bool DesktopAdService::showBanner() {
  std::lock_guard lock(mutex_);
  bannerShown_ = fill_ == Fill::Full;
  return true;
}

bool DesktopAdService::hideBanner() {
  std::lock_guard lock(mutex_);
  bannerShown_ = false;
  return true;
}

std::optional<std::string> DesktopAdService::bannerHeight() {
  std::lock_guard lock(mutex_);
  return bannerShown_ ? std::to_string(kBannerHeight) : std::string("0");
}

bool DesktopAdService::showRectangleBanner(int position) {
  std::lock_guard lock(mutex_);
  if (fill_ == Fill::Full) {
    rectangleShown_ = true;
    rectanglePosition_ = position;
  }
  return true;
}

bool DesktopAdService::hideRectangleBanner() {
  std::lock_guard lock(mutex_);
  rectangleShown_ = false;
  return true;
}

bool DesktopAdService::showMoreGames() {
  Log::debug(kTag, "more games page asked for (a desktop opens nothing)");
  return true;
}

AdScreenState DesktopAdService::screenState() const {
  std::lock_guard lock(mutex_);
  AdScreenState s;
  s.bannerShown = bannerShown_;
  s.bannerHeight = bannerShown_ ? kBannerHeight : 0;
  s.rectangleShown = rectangleShown_;
  s.rectanglePosition = rectanglePosition_;
  const double t = now();
  s.interstitialSecondsLeft = std::max(0.0, interstitialEnds_ - t);
  // The end time can pass shortly before the worker clears the playing flag, hence the clamp to
  // zero.
  s.rewardVideoSecondsLeft = videoPlaying_ ? std::max(0.0, videoEnds_ - t) : 0.0;
  return s;
}

void DesktopAdService::timeMoved() {
  { std::lock_guard lock(mutex_); }  // the worker is either waiting or will see the new time
  wake_.notify_all();
}

// The caller holds the mutex. The wake-up makes the worker look again, as the new job may be due
// before the one it is waiting for.
void DesktopAdService::schedule(double seconds, Job job) {
  jobs_.emplace(now() + seconds, job);
  wake_.notify_all();
}

void DesktopAdService::startRewardVideo() {
  if (videoPlaying_) return;
  if (videoLoaded_) {
    videoPlaying_ = true;
    videoEnds_ = now() + timing_.rewardVideo;
    schedule(timing_.rewardVideo, Job::VideoFinished);
  } else if (fill_ == Fill::None) {
    schedule(timing_.reload, Job::LoadFinished);  // tries again, and fails again
  }
  // With fill, a video that is still loading is simply not shown, as the real service does.
}

// Called with the lock held, and state changes before the event goes out: a handler that asks for
// a video on Loaded gets one, but on Earned it must wait for the reload.
RewardedVideoEvent DesktopAdService::finish(Job job) {
  if (job == Job::LoadFinished) {
    if (fill_ == Fill::None) return RewardedVideoEvent::FailedToLoad;
    videoLoaded_ = true;
    return RewardedVideoEvent::Loaded;
  }
  videoPlaying_ = false;
  videoLoaded_ = false;
  schedule(timing_.reload, Job::LoadFinished);
  return RewardedVideoEvent::Earned;
}

void DesktopAdService::run() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (jobs_.empty()) {
      wake_.wait(lock);
      continue;
    }
    const double due = jobs_.begin()->first;
    if (const double t = now(); t < due) {
      if (ownClock_)
        wake_.wait(lock);  // until timeMoved(), a new job or the end
      else
        wake_.wait_for(lock, std::chrono::duration<double>(due - t));
      continue;
    }
    const Job job = jobs_.begin()->second;
    // Removed before unlocking, because calls made during delivery may add jobs.
    jobs_.erase(jobs_.begin());
    const RewardedVideoEvent event = finish(job);
    // Delivered without the lock: the game may call straight back into the service.
    lock.unlock();
    deliverRewardedVideoEvent(event);
    lock.lock();
  }
}

}  // namespace eng
