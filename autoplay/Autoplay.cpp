#include "autoplay/Autoplay.h"

#include <map>

#include "autoplay/ScreenHandle.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Button.h"
#include "game/GlobalVariables.h"
#include "game/kitchen/KitchenFrame.h"
#include "game/screens/SettingPanel.h"
#include "platform/ads/AdService.h"

namespace autoplay {

namespace {

SettingPanel* menuOf(Driver& driver) {
  eng::Scene* scene = driver.scene();
  auto* kitchen = scene && !scene->children().empty() ? dynamic_cast<KitchenFrame*>(scene->children().front().get()) : nullptr;
  return kitchen ? kitchen->panel() : nullptr;
}

// The in-game menu's level list button, as a child reaches it: the back key opens the menu.
// Input may be off for a moment (a kitchen's lock, a transition): the child tries again.
bool leaveThroughTheMenu(Driver& driver) {
  for (int attempt = 0; attempt < 4; ++attempt) {
    driver.waitUntil([] { return eng::Director::instance().dispatcher().isEnabled() && !eng::Director::instance().isInTransition(); },
                     5);
    if (driver.screen() == "Level_Screen") return true;
    SettingPanel* panel = menuOf(driver);
    if (!panel) return false;
    if (!panel->isMenuOpen()) driver.back();
    driver.wait(0.3);
    panel = menuOf(driver);  // the same screen still, or nothing to leave
    if (!panel || driver.inTransition() || !panel->isMenuOpen()) continue;
    std::vector<eng::Node*> buttons = driver.findAll([panel](eng::Node* n) {
      auto* b = dynamic_cast<eng::Button*>(n);
      return b && b->tag() == SettingPanel::kLevelSelect && b->parent() == panel->popup();
    });
    if (buttons.empty()) return false;
    driver.tap(Driver::worldPosition(buttons.front()));
    if (driver.waitUntil([&] { return driver.screen() == "Level_Screen" && !driver.inTransition(); }, 5)) return true;
  }
  return false;
}

}  // namespace

Result run(Driver& driver, int firstLevel, int lastLevel, const RunOptions& options) {
  const double timeLimitSeconds = options.timeLimitSeconds;
  int recoveriesLeft = options.recoveriesPerLevel;
  int pausedAtLevel = -1;  // the interludes wait while this level is played again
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
    if (pausedAtLevel >= 0 && whichLevel != pausedAtLevel) {  // the level played again is done
      pausedAtLevel = -1;
      driver.pauseInterlude(false);
      eng::Log::debug("autoplay", "the level played again is done: the interludes go on");
    }
    const int levelBefore = whichLevel;  // before the interlude too: a child may finish a dish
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
    std::string waitingFor;
    const std::uint64_t serial = driver.sceneSerial();
    driver.setPlayedScreen(serial);
    try {
      waitingFor = it->second->play(driver, goal);
    } catch (const Driver::ScreenLeft&) {
      // Something between its moves (the toddler) sent the game on: the next screen's player
      // takes over from there.
    } catch (const ScreenGone&) {
      // The screen went while its player still reached for it: it was left, as any screen is.
    }
    driver.setPlayedScreen(0);
    eng::Scene* now = eng::Director::instance().runningScene();
    if (driver.sceneSerial() != serial || (now && now->isLeaving())) waitingFor.clear();  // its screen went meanwhile
    if (!waitingFor.empty()) {
      const std::string stuck = "stuck on " + screen + ": waiting for " + waitingFor;
      driver.pauseInterlude(true);
      driver.recordNote(stuck);
      if (recoveriesLeft == 0 || !leaveThroughTheMenu(driver)) {
        result.message = stuck;
        return result;
      }
      --recoveriesLeft;
      result.recoveries.push_back(stuck);
      pausedAtLevel = whichLevel;
      eng::Log::debug("autoplay", "lost its way (" + stuck + "): the level again, through the menu");
      continue;
    }
    if (whichLevel != levelBefore && levelBefore >= firstLevel && levelBefore <= lastLevel &&
        (whichLevel == levelBefore + 1 || whichLevel == 0)) {
      ++result.levelsFinished;
      goal.levelToPlay = whichLevel == 0 ? firstLevel : whichLevel;
      recoveriesLeft = options.recoveriesPerLevel;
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
