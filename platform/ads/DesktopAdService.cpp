#include "platform/ads/DesktopAdService.h"

#include <algorithm>
#include <cstring>

#include "engine/Log.h"

namespace eng {
namespace {

constexpr const char* kTag = "ads";

// The bridge class's methods and signatures; anything else is a failed lookup.
bool known(const char* method, const char* signature) {
  static constexpr std::pair<const char*, const char*> kMethods[] = {
      {"RewardVideoAD", "()V"},       {"interstitialAd", "()V"},
      {"bannerAdTop", "()V"},         {"hideBanner", "()V"},
      {"rectangleBannerHide", "()V"}, {"moreApps", "()V"},
      {"showRectangleBanner", "(I)V"}, {"bannerHeight", "()Ljava/lang/String;"},
  };
  return std::any_of(std::begin(kMethods), std::end(kMethods), [&](const auto& m) {
    return std::strcmp(m.first, method) == 0 && std::strcmp(m.second, signature) == 0;
  });
}

bool is(const char* method, const char* name) { return std::strcmp(method, name) == 0; }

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
  worker_ = std::thread([this] { run(); });
}

DesktopAdService::~DesktopAdService() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

bool DesktopAdService::callVoid(const char* method, const char* signature) {
  if (!known(method, signature)) return false;
  std::unique_lock lock(mutex_);
  const bool filled = fill_ == Fill::Full;
  if (is(method, "bannerAdTop")) {
    bannerShown_ = filled;
  } else if (is(method, "hideBanner")) {
    bannerShown_ = false;
  } else if (is(method, "rectangleBannerHide")) {
    rectangleShown_ = false;
  } else if (is(method, "interstitialAd")) {
    if (filled) interstitialEnds_ = now() + timing_.interstitial;
  } else if (is(method, "RewardVideoAD")) {
    startRewardVideo();
  } else if (is(method, "moreApps")) {
    lock.unlock();
    Log::debug(kTag, "more games page asked for (a desktop opens nothing)");
  }
  return true;
}

bool DesktopAdService::callVoidInt(const char* method, const char* signature, int arg) {
  if (!known(method, signature)) return false;
  std::lock_guard lock(mutex_);
  if (is(method, "showRectangleBanner") && fill_ == Fill::Full) {
    rectangleShown_ = true;
    rectanglePosition_ = arg;
  }
  return true;
}

std::optional<std::string> DesktopAdService::callString(const char* method, const char* signature) {
  if (!known(method, signature) || !is(method, "bannerHeight")) return std::nullopt;
  std::lock_guard lock(mutex_);
  return bannerShown_ ? std::to_string(kBannerHeight) : std::string("0");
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
  s.rewardVideoSecondsLeft = videoPlaying_ ? std::max(0.0, videoEnds_ - t) : 0.0;
  return s;
}

void DesktopAdService::timeMoved() {
  { std::lock_guard lock(mutex_); }  // the worker is either waiting or will see the new time
  wake_.notify_all();
}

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

std::string_view DesktopAdService::finish(Job job) {
  if (job == Job::LoadFinished) {
    if (fill_ == Fill::None) return host_events::kRewardFailed;
    videoLoaded_ = true;
    return host_events::kRewardLoaded;
  }
  videoPlaying_ = false;
  videoLoaded_ = false;
  schedule(timing_.reload, Job::LoadFinished);
  return host_events::kRewardEarned;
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
    jobs_.erase(jobs_.begin());
    const std::string_view event = finish(job);
    // Delivered without the lock: the game may call straight back into the service.
    lock.unlock();
    deliverHostEvent(event);
    lock.lock();
  }
}

}  // namespace eng
