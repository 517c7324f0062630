// The pancake kitchen, one stage per call. Butter, oven and batter are the sweet cake
// kitchen's and are played the same way (CakeKitchenPlayer). In the frying the hand shows the
// first pancake's way only; for the other three the child does again what it did: the batter
// bowl back beside the pan means another ladle, a done pancake in the pan with the plate there
// means it goes onto the plate. Then the stack is decorated.
#include "autoplay/CakeKitchenPlayer.h"
#include "autoplay/Players.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "game/kitchens/cake/DecoratingStage.h"
#include "game/kitchens/pancake/FryingStage.h"

namespace autoplay {
namespace {

using eng::Vec2;

// One item for each category: a syrup, a topping, sprinkles, a drink (of eight).
constexpr int kDecorations[4] = {0, 3, 6, 7};
constexpr double kWait = 20;  // the longest the frying works on its own (a pancake: 5 s)

class PanCakePlayer : public CakeKitchenPlayer {
 public:
  std::string screen() const override { return "PanCakeView"; }

 private:
  const pancake::FryingStage::View& frying() const { return running<pancake::FryingStage>()->view(); }

  std::string playStage(Driver& d) override {
    if (running<cake::DecoratingStage>()) return decorate(d, kDecorations, "pancake");
    if (running<pancake::FryingStage>()) return fry(d);
    return followHints(d);
  }

  static bool still(const eng::Node* n) { return Driver::isShown(n) && !n->isRunningAction(); }
  static bool onScreen(const eng::Node* n) { return worldBox(n).minX() < 1400; }
  bool ready() const { return !kitchen_->isTouchLocked(); }

  // The batter bowl and its ladle have come back and stand still beside the pan.
  bool batterBack() const {
    const auto& s = frying();
    return ready() && still(s.batterBowl) && still(s.ladle) && onScreen(s.batterBowl);
  }
  // A pancake is done in the pan, and the plate stands beside it.
  bool pancakeDone() const {
    const auto& s = frying();
    return ready() && still(s.panCake[3]) && still(s.plate) && onScreen(s.plate) && !still(s.spatula);
  }

  std::string fry(Driver& d) {
    const auto& s = frying();
    for (int step = 0; step < 80; ++step) {
      if (!d.waitUntil([&] { return left(d) || nextShown() || handShown() || batterBack() || pancakeDone(); }, kWait))
        return "a hint, the batter or a pancake to plate";
      if (left(d)) return "";
      if (nextShown()) return tapNext(d);
      if (handShown()) {
        Gesture g = watchHand(d);
        if (left(d)) return "";
        if (g.seen) follow(d, g);
      } else if (pancakeDone()) {
        dragLikeAChild(d, Driver::worldPosition(s.panCake[3]), Driver::worldPosition(s.plate));
      } else {
        dragLikeAChild(d, Driver::worldPosition(s.batterBowl), Driver::worldPosition(s.panCake[0]));
      }
      d.wait(0.2);
    }
    return "the four pancakes to be fried";
  }
};

}  // namespace

std::unique_ptr<ScreenPlayer> makePanCakePlayer() { return std::make_unique<PanCakePlayer>(); }

}  // namespace autoplay
