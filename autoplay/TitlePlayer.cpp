// The title screen: wait for the play button to pop up, tap it.
#include "autoplay/Players.h"

namespace autoplay {
namespace {
class TitlePlayer : public ScreenPlayer {
 public:
  std::string screen() const override { return "MainScreen"; }
  std::string play(Driver& d, Goal&) override {
    eng::Node* playButton = d.findByPicture("MainScreen_PlayBtn.png");
    if (!playButton) return "the play button";
    if (!d.waitUntil([&] { return playButton->scaleX() > 0.8f; }, 5)) return "the play button to pop up";
    d.tap(Driver::worldPosition(playButton));
    if (!d.waitUntil([&] { return d.screen() != "MainScreen"; }, 5)) return "the level select after play";
    return "";
  }
};
}  // namespace

std::unique_ptr<ScreenPlayer> makeTitlePlayer() { return std::make_unique<TitlePlayer>(); }

}  // namespace autoplay
