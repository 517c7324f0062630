/*
 * Steps a HeadlessLoop through a range of levels and turns the outcome into text, empty for
 * success. Each frame the driver asks for goes through one lambda: the loop steps, then the
 * toddler if there is one, then the caller's hook. The recorder and the toddler are attached to
 * the driver before play starts, and the toddler's findings are read once play is over.
 */
#include "app/AutoplayRun.h"

#include <fstream>
#include <memory>

#include "autoplay/Autoplay.h"
#include "autoplay/Toddler.h"
#include "platform/ads/RecordingAdService.h"
#include "platform/headless/HeadlessLoop.h"

namespace app {

std::string runAutoplay(int firstLevel, int lastLevel, bool scriptedAds, const AutoplayExtras& extras) {
  eng::HeadlessLoop loop;
  // Declared before the driver, whose callbacks hold it by reference. It stays null without a
  // seed, so the frame and ad callbacks test it first.
  std::unique_ptr<autoplay::Toddler> toddler;
  autoplay::Driver driver([&] {
    loop.step();
    if (toddler) toddler->frame();
    if (extras.afterFrame) extras.afterFrame();
  });
  if (scriptedAds)
    driver.scriptAds([&toddler](eng::RewardedVideoEvent event) {
      // An earned reward is told to the toddler before the ad service fires it.
      if (toddler && event == eng::RewardedVideoEvent::Earned) toddler->rewardEarned();
      eng::RecordingAdService::fire(event);
    });

  std::ofstream record;
  if (extras.record) {
    record.open(*extras.record, std::ios::trunc);
    if (!record) return "cannot write " + extras.record->string();
    record << "# the autoplay's run: cooking --headless";
    if (extras.gameSeed) record << " --seed " << *extras.gameSeed;
    record << " --data \"$(mktemp -d)\" --script THIS_FILE\n";
    // Every line is on disk at once: the script of a run that crashed replays up to the crash.
    driver.recordTo([&record](const std::string& line) { record << line << std::endl; });
  }
  if (extras.toddlerSeed) {
    toddler = std::make_unique<autoplay::Toddler>(driver, *extras.toddlerSeed, extras.toddlerEvents);
    driver.setInterlude([&toddler] { toddler->interlude(); });
  }

  autoplay::RunOptions options;
  if (toddler) {
    options.timeLimitSeconds = 6 * 3600;  // the child's events take game time too
    options.recoveriesPerLevel = 3;
  }
  autoplay::Result result = autoplay::run(driver, firstLevel, lastLevel, options);
  driver.flushRecording();
  if (toddler) {
    toddler->finalCheck();
    if (extras.report) {
      *extras.report << "toddler: seed " << *extras.toddlerSeed << ", " << toddler->events() << " events over "
                     << toddler->visits().size() << " stages\n";
      for (const auto& visit : toddler->visits()) *extras.report << "toddler:   " << visit.stage << ": " << visit.events << "\n";
      *extras.report << "toddler: the autoplay lost its way " << result.recoveries.size()
                     << " times and played that level again through the menu\n";
      for (const auto& where : result.recoveries) *extras.report << "toddler:   " << where << "\n";
    }
    // A broken rule outranks the result: this text comes back even when result.ok is true.
    if (!toddler->broken().empty()) return "the toddler (seed " + std::to_string(*extras.toddlerSeed) + ") broke a rule: " + toddler->broken();
  }
  if (result.ok) return "";
  // An empty text would read as success, so a failure without a message gets one here.
  return result.message.empty() ? std::string("the autoplay stopped") : result.message;
}

}  // namespace app
