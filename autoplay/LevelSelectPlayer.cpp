// The level select: first every locked level the run is to play is opened by a rewarded video
// (the level tapped, the pop-up's watch button pressed, the reward waited for), then the level
// the goal asks for is tapped.
//
// The reward has to come from the ad service. The desktop service delivers one a few seconds
// after the video starts. The scripted service of a headless run sends nothing by itself: the
// autoplay sends its events (Driver::adEvent). A run whose service never loads a video has no
// locked level, so it never waits for a reward.
#include "autoplay/Players.h"
#include "platform/ads/AdService.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace autoplay {
namespace {

constexpr double kRewardWaitSeconds = 30;
constexpr double kRewardRetrySeconds = 6;  // a video plays a few seconds

eng::Node* childWithPicture(eng::Node* parent, const std::string& picture) {
  for (auto& child : parent->children()) {
    auto* sprite = dynamic_cast<eng::Sprite*>(child.get());
    if (sprite && sprite->picture() == picture) return sprite;
  }
  return nullptr;
}

class LevelSelectPlayer : public ScreenPlayer {
 public:
  std::string screen() const override { return "Level_Screen"; }
  std::string play(Driver& d, Goal& goal) override {
    if (auto waitingFor = closeThePopup(d); !waitingFor.empty()) return waitingFor;
    for (int n = goal.levelToPlay; n <= goal.lastLevel; ++n)
      if (auto waitingFor = openIfLocked(d, n); !waitingFor.empty()) return waitingFor;
    eng::Node* level = unfolded(d, goal.levelToPlay);
    if (!level) return "level " + std::to_string(goal.levelToPlay) + " to unfold";
    d.tap(Driver::worldPosition(level));
    if (!d.waitUntil([&] { return d.screen() != "Level_Screen"; }, 5)) return "the supermarket after the level tap";
    return "";
  }

 private:
  static eng::Node* unfolded(Driver& d, int n) {
    eng::Node* level = d.findByPicture(eng::format("LevelScreen_Level%d.png", n));
    if (!level || !d.waitUntil([&] { return level->scaleX() > 0.8f; }, 5)) return nullptr;
    return level;
  }

  // A video pop-up left open (by a tap on another locked level) offers that level, not ours.
  static std::string closeThePopup(Driver& d) {
    eng::Node* watch = d.findByPicture("WatchBtn.png");
    eng::Node* close = d.findByPicture("VideoPopupClose.png");
    if (!watch || !close || watch->parent()->scale() == 0) return "";
    if (!d.waitUntil([&] { return watch->parent()->scale() > 0.95f; }, 2)) return "the video pop-up to open";
    d.tap(Driver::worldPosition(close));
    if (!d.waitUntil([&] { return watch->parent()->scale() == 0; }, 2)) return "the video pop-up to close";
    return "";
  }

  // A level with its video badge showing: tap it, watch the video, wait for the reward.
  static std::string openIfLocked(Driver& d, int n) {
    if (auto waitingFor = closeThePopup(d); !waitingFor.empty()) return waitingFor;
    eng::Node* level = unfolded(d, n);
    if (!level) return "level " + std::to_string(n) + " to unfold";
    eng::Node* badge = childWithPicture(level, "VideoBtn.png");
    if (!badge || !Driver::isShown(badge)) return "";
    eng::Node* watch = d.findByPicture("WatchBtn.png");
    if (!watch) return "the video pop-up's watch button";
    d.tap(Driver::worldPosition(level));
    if (!d.waitUntil([&] { return watch->parent()->scale() > 0.95f; }, 2)) return "the video pop-up to open";
    // A service whose next video is still loading shows nothing: the child presses again.
    bool rewarded = false;
    for (double waited = 0; !rewarded && waited < kRewardWaitSeconds; waited += kRewardRetrySeconds) {
      if (watch->parent()->scale() > 0.95f) d.tap(Driver::worldPosition(watch));
      d.adEvent(eng::RewardedVideoEvent::Earned);  // the video was watched to the end
      rewarded = d.waitUntil([&] { return !Driver::isShown(badge); }, kRewardRetrySeconds);
    }
    if (!rewarded) return "the rewarded video's reward for level " + std::to_string(n);
    if (!d.waitUntil([&] { return watch->parent()->scale() == 0; }, 2)) return "the video pop-up to close";
    eng::Log::debug("autoplay", "level " + std::to_string(n) + " opened by a rewarded video");
    return "";
  }
};

}  // namespace

std::unique_ptr<ScreenPlayer> makeLevelSelectPlayer() { return std::make_unique<LevelSelectPlayer>(); }

}  // namespace autoplay
