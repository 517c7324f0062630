#include "app/AutoplayRun.h"

#include "autoplay/Autoplay.h"
#include "platform/ads/RecordingAdService.h"
#include "platform/headless/HeadlessLoop.h"

namespace app {

std::string runAutoplay(int firstLevel, int lastLevel, bool scriptedAds, const std::function<void()>& afterFrame) {
  eng::HeadlessLoop loop;
  autoplay::Driver driver([&loop, &afterFrame] {
    loop.step();
    if (afterFrame) afterFrame();
  });
  if (scriptedAds) driver.scriptAds([](eng::RewardedVideoEvent event) { eng::RecordingAdService::fire(event); });
  autoplay::Result result = autoplay::run(driver, firstLevel, lastLevel);
  if (result.ok) return "";
  return result.message.empty() ? std::string("the autoplay stopped") : result.message;
}

}  // namespace app
