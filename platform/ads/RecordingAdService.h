#pragma once
// The ad service of tests and scripted runs: records every call in order, answers the banner
// height with a text the test sets, and sends rewarded-video events only when told to.
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/ads/AdService.h"

namespace eng {

struct AdCall {
  AdRequest request;
  std::optional<int> arg;  // set for the rectangle banner's position
  double time = 0;         // from the clock source when the call arrived
  std::string_view name() const { return adRequestName(request); }
};

class RecordingAdService : public AdService {
 public:
  bool showRewardedVideo() override { return record(AdRequest::ShowRewardedVideo); }
  bool showInterstitial() override { return record(AdRequest::ShowInterstitial); }
  bool showBanner() override { return record(AdRequest::ShowBanner); }
  bool hideBanner() override { return record(AdRequest::HideBanner); }
  std::optional<std::string> bannerHeight() override;
  bool showRectangleBanner(int position) override { return record(AdRequest::ShowRectangleBanner, position); }
  bool hideRectangleBanner() override { return record(AdRequest::HideRectangleBanner); }
  bool showMoreGames() override { return record(AdRequest::ShowMoreGames); }

  // The time stamped on each call (game time in the harness); 0 until set.
  void setClock(std::function<double()> clock);
  // What the banner height answers ("0" at first).
  void setBannerHeightText(std::string text);
  // Makes the service lack this call, as a host without the method: it is skipped and not
  // recorded.
  void removeRequest(AdRequest request);

  std::vector<AdCall> calls() const;
  // The names of the calls in order (adRequestName).
  std::vector<std::string> methodsCalled() const;
  void clearCalls();

  // Delivers a rewarded-video event on the calling thread; any thread may call it.
  static void fire(RewardedVideoEvent event) { deliverRewardedVideoEvent(event); }

 private:
  bool record(AdRequest request, std::optional<int> arg = std::nullopt);

  mutable std::mutex mutex_;
  std::function<double()> clock_;
  std::string bannerHeightText_ = "0";
  std::set<AdRequest> missing_;
  std::vector<AdCall> calls_;
};

}  // namespace eng
