// The loading screen cannot be hurried: wait for it to route.
#include "autoplay/Players.h"

namespace autoplay {
namespace {
class LoadingPlayer : public ScreenPlayer {
 public:
  std::string screen() const override { return "LoadingScreen"; }
  std::string play(Driver& d, Goal&) override {
    if (!d.waitUntil([&] { return d.screen() != "LoadingScreen"; }, 8)) return "the loading bar to finish";
    return "";
  }
};
}  // namespace

std::unique_ptr<ScreenPlayer> makeLoadingPlayer() { return std::make_unique<LoadingPlayer>(); }

}  // namespace autoplay
