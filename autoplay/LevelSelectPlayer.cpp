// The level select: tap the level the goal asks for. A locked level (video badge shown) is
// tapped, the pop-up's watch button pressed, and the player waits for the reward to open it.
//
// The reward has to come from the ad service. The desktop service delivers one a few seconds
// after the video starts. The scripted/recording service of a headless run sends nothing by
// itself, but it never loads a video either, and with no video ever loaded no level is
// locked, so a headless autoplay never reaches the wait.
#include "autoplay/Players.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace autoplay {
namespace {

constexpr double kRewardWaitSeconds = 30;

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
    const std::string picture = eng::format("LevelScreen_Level%d.png", goal.levelToPlay);
    eng::Node* level = d.findByPicture(picture);
    if (!level) return picture;
    if (!d.waitUntil([&] { return level->scaleX() > 0.8f; }, 5)) return "level " + std::to_string(goal.levelToPlay) + " to unfold";
    eng::Node* badge = childWithPicture(level, "VideoBtn.png");
    if (badge && Driver::isShown(badge)) {
      eng::Node* watch = d.findByPicture("WatchBtn.png");
      if (!watch) return "the video pop-up's watch button";
      d.tap(Driver::worldPosition(level));
      if (!d.waitUntil([&] { return watch->parent()->scale() > 0.95f; }, 2)) return "the video pop-up to open";
      d.tap(Driver::worldPosition(watch));
      if (!d.waitUntil([&] { return !Driver::isShown(badge); }, kRewardWaitSeconds))
        return "the rewarded video's reward for level " + std::to_string(goal.levelToPlay);
      if (!d.waitUntil([&] { return watch->parent()->scale() == 0; }, 2)) return "the video pop-up to close";
    }
    d.tap(Driver::worldPosition(level));
    if (!d.waitUntil([&] { return d.screen() != "Level_Screen"; }, 5)) return "the supermarket after the level tap";
    return "";
  }
};

}  // namespace

std::unique_ptr<ScreenPlayer> makeLevelSelectPlayer() { return std::make_unique<LevelSelectPlayer>(); }

}  // namespace autoplay
