#pragma once
// What the pizza and the cake kitchens' players do alike, the way a child plays: the loop they
// play a stage with (wait for the pointing hand or the next button; tap the next button when it
// shows; else watch the hand for one whole gesture and do it; until the kitchen is left), and
// the way out of a finished dish through the completion panel.
#include <functional>
#include <string>

#include "autoplay/Driver.h"

namespace eng {
class Sprite;
}

namespace autoplay {

// What the loop asks of a player.
struct HintFollowing {
  int gestures = 40;     // at most this many gestures before the stage must have ended
  double hintWait = 12;  // the longest the kitchen works on its own between two of them
  double pause = 0.3;    // after each gesture followed
  const eng::Sprite* hand = nullptr;  // the kitchen's hint hand
  JoinHand join = JoinHand::AtTheSlideStart;
  std::function<bool()> left, nextShown;
  std::function<std::string()> tapNext;               // "" once it led on; else what it waited for
  std::function<std::string(const Gesture&)> follow;  // does it: "" to go on; else what it waited for
};

// Plays the stage by its hints: "" once the kitchen has been left; else what it waited for.
std::string followHints(Driver& d, const HintFollowing& player);

// Once the completion panel's next button shows, half a second to look, then its tap, again
// until the kitchen is left: "" then; else what it waited for.
std::string leaveThroughThePanel(Driver& d, eng::Sprite* next, const std::function<bool()>& left);

// Whether the hint's hand shows (seen, and not parked off screen).
bool handShown(const eng::Sprite* hand);

}  // namespace autoplay
