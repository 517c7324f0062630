#pragma once
// A small child let loose on every stage the autoplay reaches: bursts of two or three taps
// 30-300 ms apart on one spot, taps where the next button just was, two or three fingers down at
// once, drags that start on one thing and end on another, the menu and the back key while things
// move, now and then the menu's way out. Seeded, so a run repeats. It attacks each new stage (a
// new screen, a kitchen's next stage in the same layer, the completion panel) for a fixed
// number of events, then lets the autoplay go on from wherever it left the game; the game's
// invariants are checked after every burst (GameInvariants).
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "autoplay/Driver.h"
#include "autoplay/GameInvariants.h"

namespace autoplay {

class Toddler {
 public:
  Toddler(Driver& driver, uint32_t seed, int eventsPerStage);

  // Driver's interlude: attacks a stage it has not attacked yet.
  void interlude();
  // Every frame (the driver's step): the invariants that are watched continuously.
  void frame() { invariants_.frame(); }
  // A video watched to its end (the autoplay sent the reward).
  void rewardEarned() { invariants_.rewardEarned(); }
  // What broke first ("" while nothing did).
  const std::string& broken() const { return invariants_.broken(); }
  void finalCheck() { invariants_.checkStore(); }

  struct StageVisit {
    std::string stage;  // "PizzaView 6", "Level_Screen", "ShopingView panel", ...
    int events = 0;
  };
  const std::vector<StageVisit>& visits() const { return visits_; }
  long events() const { return events_; }

 private:
  std::string stageKey() const;
  std::string stageName() const;
  void attack();
  void burst();
  void tapWhereNextWas();
  void severalFingers();
  void dragBetweenThings();
  void menuOrBack();
  void leaveThroughTheMenu();
  void closeTheMenuIfOpen();
  eng::Vec2 spot();
  std::vector<eng::Vec2> things() const;
  int below(int n);
  double between(double lo, double hi);

  Driver& d_;
  std::mt19937 rng_;
  int eventsPerStage_;
  GameInvariants invariants_;
  std::string lastKey_;
  std::vector<StageVisit> visits_;
  long events_ = 0;
  std::set<int> leftLevels_;  // the levels it left through the menu (once each a run)
  std::vector<eng::Vec2> nextButtons_;  // where next buttons were seen on this stage
};

}  // namespace autoplay
