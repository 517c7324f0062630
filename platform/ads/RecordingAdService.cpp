/*
 * Requests pass through record(), which logs them in order under one mutex; the setters and
 * readers take the same lock and the readers hand out copies, so a test can inspect the log while
 * another thread makes calls.
 */
#include "platform/ads/RecordingAdService.h"

#include <utility>

namespace eng {

bool RecordingAdService::record(AdRequest request, std::optional<int> arg) {
  std::lock_guard lock(mutex_);
  if (missing_.count(request)) return false;
  // The clock runs with mutex_ held, so it must not call back into this object: the mutex is not
  // recursive.
  calls_.push_back({request, arg, clock_ ? clock_() : 0.0});
  return true;
}

std::optional<std::string> RecordingAdService::bannerHeight() {
  // record() takes and releases the lock itself, so this call has to come before the lock below.
  if (!record(AdRequest::BannerHeight)) return std::nullopt;
  std::lock_guard lock(mutex_);
  return bannerHeightText_;
}

void RecordingAdService::setClock(std::function<double()> clock) {
  std::lock_guard lock(mutex_);
  clock_ = std::move(clock);
}

void RecordingAdService::setBannerHeightText(std::string text) {
  std::lock_guard lock(mutex_);
  bannerHeightText_ = std::move(text);
}

void RecordingAdService::removeRequest(AdRequest request) {
  std::lock_guard lock(mutex_);
  missing_.insert(request);
}

std::vector<AdCall> RecordingAdService::calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

std::vector<std::string> RecordingAdService::methodsCalled() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  for (const auto& c : calls_) out.emplace_back(c.name());
  return out;
}

void RecordingAdService::clearCalls() {
  std::lock_guard lock(mutex_);
  calls_.clear();
}

}  // namespace eng
