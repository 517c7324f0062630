#pragma once
// What must hold however a child plays, checked as the game runs: whichLevel rises by exactly one
// per finished dish (and only in that dish's kitchen); a locked level opens only after a reward
// (or when the burger or pancake dish is done); stored values change only where the game stores
// them; a kitchen's stage never skips a stage or goes back; no looping sound outlives the screen
// that started it.
#include <map>
#include <string>

namespace eng {
class Node;
}

namespace autoplay {

class GameInvariants {
 public:
  GameInvariants();
  // Every frame: follows the screen, whichLevel, the kitchen's stage and the looping sounds.
  void frame();
  // The stored values, against what the game may have stored since the last look (after each of
  // the toddler's bursts, and at the end).
  void checkStore();
  // A rewarded video was watched to its end: one locked level may open.
  void rewardEarned() { ++rewardsLeft_; }
  // What broke first ("" while everything held).
  const std::string& broken() const { return broken_; }

 private:
  void fail(const std::string& what);
  void newLayer(eng::Node* layer);

  std::string broken_;
  const eng::Node* layer_ = nullptr;
  unsigned sceneChanges_ = 0;
  std::string screen_;
  int level_ = 0;           // the kitchen's level (0: not a kitchen)
  int stage_ = 0;           // the kitchen's stage when last seen
  bool dishDone_ = false;   // the running kitchen has ended its dish
  int whichLevel_ = 0;
  int movesInLayer_ = 0;    // whichLevel moves seen in this kitchen layer
  int lastStage_[6] = {};   // per level: the last stage a kitchen was seen at (0: none since a reset)
  std::map<std::string, int> stored_;
  int rewardsLeft_ = 0;
  bool burgerDone_ = false, pancakeDone_ = false, sweetCakeSeen_ = false;
};

}  // namespace autoplay
