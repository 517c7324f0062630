/*
 * Two bounded loops carry a player through a kitchen's hints and out of its end panel; both return
 * an empty string on success and otherwise name what never came.
 */
#include "autoplay/KitchenSteps.h"

#include "engine/Sprite.h"
#include "game/kitchen/Hand_Indication.h"

namespace autoplay {

bool handShown(const eng::Sprite* hand) {
  return hand->opacity() > 0 && !(hand->position() == Hand_Indication::kOffScreen);
}

std::string followHints(Driver& d, const HintFollowing& p) {
  for (int gesture = 0; gesture < p.gestures; ++gesture) {
    // left is asked first, so the hand is not read once the kitchen has gone.
    if (!d.waitUntil([&] { return p.left() || p.nextShown() || handShown(p.hand); }, p.hintWait))
      return "a hint or the next button";
    if (p.left()) return "";
    if (p.nextShown()) return p.tapNext();
    Gesture g = d.watchHand(p.hand, [&] { return p.left() || !handShown(p.hand); }, p.join);
    if (p.left()) return "";
    // A hand lost too early still uses up one gesture, which keeps the loop bounded.
    if (!g.seen) continue;
    if (std::string waitingFor = p.follow(g); !waitingFor.empty()) return waitingFor;
    d.wait(p.pause);
  }
  return "the stage to end";
}

std::string leaveThroughThePanel(Driver& d, eng::Sprite* next, const std::function<bool()>& left) {
  if (!d.waitUntil([&] { return next->isVisible(); }, 3)) return "the completion panel's next button";
  d.wait(0.5);
  for (int attempt = 0; attempt < 5; ++attempt) {
    d.tap(Driver::worldPosition(next));
    if (d.waitUntil(left, 3)) return "";
  }
  return "the completion panel's next button to lead on";
}

}  // namespace autoplay
