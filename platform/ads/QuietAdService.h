#pragma once
// An ad service with nothing to show, that needs no thread: every call is taken and does
// nothing, the banner height is 0, and no rewarded video ever loads, so the levels behind a
// video stay open, as when no video loaded. The game in a browser uses it for "nofill" (a page
// has no threads for the desktop service's timers, and reaches no ad network).
#include "platform/ads/AdService.h"

namespace eng {

class QuietAdService : public AdService {
 public:
  bool showRewardedVideo() override { return true; }
  bool showInterstitial() override { return true; }
  bool showBanner() override { return true; }
  bool hideBanner() override { return true; }
  std::optional<std::string> bannerHeight() override { return "0"; }
  bool showRectangleBanner(int) override { return true; }
  bool hideRectangleBanner() override { return true; }
  bool showMoreGames() override { return true; }
};

}  // namespace eng
