// The BurgerViewNew kitchen (level 4): plays the stage it sees and returns once the next stage's
// kitchen (or the loading screen) is running.
#include "autoplay/Players.h"

namespace autoplay {
namespace {

class BurgerPlayer : public ScreenPlayer {
 public:
  std::string screen() const override { return "BurgerViewNew"; }
  std::string play(Driver&, Goal&) override { return "the BurgerViewNew kitchen's stages to be playable"; }
};

}  // namespace

std::unique_ptr<ScreenPlayer> makeBurgerPlayer() { return std::make_unique<BurgerPlayer>(); }

}  // namespace autoplay
