#include "platform/ads/RecordingAdService.h"

#include <utility>

namespace eng {

bool RecordingAdService::record(const char* method, const char* signature, std::optional<int> arg) {
  std::lock_guard lock(mutex_);
  if (missing_.count(std::string_view(method))) return false;
  calls_.push_back({method, signature, arg, clock_ ? clock_() : 0.0});
  return true;
}

bool RecordingAdService::callVoid(const char* method, const char* signature) {
  return record(method, signature, std::nullopt);
}

bool RecordingAdService::callVoidInt(const char* method, const char* signature, int arg) {
  return record(method, signature, arg);
}

std::optional<std::string> RecordingAdService::callString(const char* method, const char* signature) {
  if (!record(method, signature, std::nullopt)) return std::nullopt;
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

void RecordingAdService::removeMethod(std::string method) {
  std::lock_guard lock(mutex_);
  missing_.insert(std::move(method));
}

std::vector<AdCall> RecordingAdService::calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

std::vector<std::string> RecordingAdService::methodsCalled() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  for (const auto& c : calls_) out.push_back(c.method);
  return out;
}

void RecordingAdService::clearCalls() {
  std::lock_guard lock(mutex_);
  calls_.clear();
}

}  // namespace eng
