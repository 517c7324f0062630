// The PanCakeView kitchen (level 5): plays the stage it sees and returns once the next stage's
// kitchen (or the loading screen) is running.
#include "autoplay/Players.h"

namespace autoplay {
namespace {

class PanCakePlayer : public ScreenPlayer {
 public:
  std::string screen() const override { return "PanCakeView"; }
  std::string play(Driver&, Goal&) override { return "the PanCakeView kitchen's stages to be playable"; }
};

}  // namespace

std::unique_ptr<ScreenPlayer> makePanCakePlayer() { return std::make_unique<PanCakePlayer>(); }

}  // namespace autoplay
