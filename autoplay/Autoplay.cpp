#include "autoplay/Autoplay.h"

#include <map>

#include "autoplay/ScreenHandle.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "game/GlobalVariables.h"
#include "platform/ads/AdService.h"

namespace autoplay {

Result run(Driver& driver, int firstLevel, int lastLevel, double timeLimitSeconds) {
  Result result;
  std::map<std::string, std::unique_ptr<ScreenPlayer>> players;
  for (auto& p : allPlayers()) {
    std::string name = p->screen();
    players[name] = std::move(p);
  }
  Goal goal{firstLevel, lastLevel, firstLevel};
  // A scripted ad service has a rewarded video ready, as a phone's has soon after launch, so
  // the levels that start locked are locked and have to be opened by watching a video.
  driver.adEvent(eng::RewardedVideoEvent::Loaded);
  const double start = driver.time();
  int visitsWithoutProgress = 0;
  std::string lastScreen;
  while (driver.time() - start < timeLimitSeconds) {
    if (eng::Director::instance().hasEnded()) {
      result.message = "the game ended";
      return result;
    }
    driver.waitUntil([&] { return !driver.inTransition() && !driver.screen().empty(); }, 10);
    std::string screen = driver.screen();
    // Finished: the last level's dish is done and the game moved on to its next screen.
    bool pastLast = (lastLevel >= 5) ? (whichLevel == 0) : (whichLevel > lastLevel);
    if (result.levelsFinished > 0 && pastLast &&
        (screen == "ShopingView" || screen == "Level_Screen" || screen == "LoadingScreen")) {
      if (screen == "LoadingScreen")
        driver.waitUntil([&] { return driver.screen() != "LoadingScreen" && !driver.inTransition(); }, 8);
      result.ok = true;
      return result;
    }
    auto it = players.find(screen);
    if (it == players.end()) {
      result.message = "no autoplay for screen '" + screen + "'";
      return result;
    }
    int levelBefore = whichLevel;
    std::string waitingFor;
    try {
      waitingFor = it->second->play(driver, goal);
    } catch (const ScreenGone&) {
      // The screen went while its player still reached for it: it was left, as any screen is.
    }
    if (!waitingFor.empty()) {
      result.message = "stuck on " + screen + ": waiting for " + waitingFor;
      return result;
    }
    if (whichLevel != levelBefore && levelBefore >= firstLevel && levelBefore <= lastLevel &&
        (whichLevel == levelBefore + 1 || whichLevel == 0)) {
      ++result.levelsFinished;
      goal.levelToPlay = whichLevel == 0 ? firstLevel : whichLevel;
    }
    visitsWithoutProgress = (screen == lastScreen) ? visitsWithoutProgress + 1 : 0;
    lastScreen = screen;
    if (visitsWithoutProgress > 20) {
      result.message = "stuck on " + screen + ": it keeps coming back";
      return result;
    }
    eng::Log::debug("autoplay", "left " + screen + " at " + std::to_string(driver.time()) + " s");
  }
  result.message = "time limit reached";
  return result;
}

}  // namespace autoplay
