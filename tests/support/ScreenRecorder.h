#pragma once
// Steps the game one frame at a time for a playthrough and notes every screen it shows, in
// order, once the transition that brings it in is over. A new screen is a new scene (its
// serial), whatever address the new scene was given.
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/Director.h"
#include "game/GlobalVariables.h"
#include "tests/support/GameHarness.h"

namespace testing_support {

// A screen that has just come in: its class, and whether a transition brought it in.
struct Arrival {
  std::string screen;
  bool transition = false;
};

template <class Visit>
class ScreenRecorder {
 public:
  // `visitOf` makes the test's record of a new screen (read the game's state in it: it runs
  // on the screen's first frame after its transition); nullopt leaves the screen out.
  using VisitOf = std::function<std::optional<Visit>(const Arrival&)>;

  ScreenRecorder(GameHarness& h, VisitOf visitOf) : h_(h), visitOf_(std::move(visitOf)) {}

  // `watch` runs before every frame in which `screen` runs with no transition under way, so
  // what it notes last is that screen's last frame.
  void beforeEachFrameOn(std::string screen, std::function<void()> watch) {
    watches_.push_back({std::move(screen), std::move(watch)});
  }

  void step() {
    auto& director = eng::Director::instance();
    if (!director.isInTransition())
      for (auto& [screen, watch] : watches_)
        if (h_.screen() == screen) watch();
    h_.step();
    transition_ = transition_ || director.isInTransition();
    const eng::Scene* scene = h_.scene();
    if (director.isInTransition() || !scene || scene->serial() == lastSerial_) return;
    lastSerial_ = scene->serial();
    if (auto visit = visitOf_(Arrival{h_.screen(), transition_})) visits.push_back(std::move(*visit));
    transition_ = false;
  }

  std::vector<Visit> visits;

 private:
  GameHarness& h_;
  VisitOf visitOf_;
  std::vector<std::pair<std::string, std::function<void()>>> watches_;
  std::uint64_t lastSerial_ = 0;
  bool transition_ = false;
};

// What a level's playthrough notes of a screen: its class, a kitchen's stage counter when it
// came in, and, where the test asks, whether a transition brought it in.
struct StageVisit {
  StageVisit(std::string s, int n, std::optional<bool> t = std::nullopt) : screen(std::move(s)), stage(n), transition(t) {}
  std::string screen;
  int stage = 0;
  std::optional<bool> transition;
  bool operator==(const StageVisit&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const StageVisit& v) {
  os << v.screen << "(" << v.stage;
  if (v.transition.value_or(false)) os << ", through a transition";
  return os << ")";
}

// The recorder of a level's playthrough: its screens, and where the kitchen's completion panel
// leads once the dish is done (isShoppingView on the kitchen's last frame).
class LevelRecorder : public ScreenRecorder<StageVisit> {
 public:
  LevelRecorder(GameHarness& h, std::string kitchen, VisitOf visitOf) : ScreenRecorder(h, std::move(visitOf)) {
    beforeEachFrameOn(std::move(kitchen), [this] { shoppingNextWhenTheKitchenWent = isShoppingView; });
  }
  bool shoppingNextWhenTheKitchenWent = false;
};

}  // namespace testing_support
