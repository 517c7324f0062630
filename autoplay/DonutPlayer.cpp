// The DonutView kitchen (level 3): plays the stage it sees and returns once the next stage's
// kitchen (or the loading screen) is running.
#include "autoplay/Players.h"

namespace autoplay {
namespace {

class DonutPlayer : public ScreenPlayer {
 public:
  std::string screen() const override { return "DonutView"; }
  std::string play(Driver&, Goal&) override { return "the DonutView kitchen's stages to be playable"; }
};

}  // namespace

std::unique_ptr<ScreenPlayer> makeDonutPlayer() { return std::make_unique<DonutPlayer>(); }

}  // namespace autoplay
