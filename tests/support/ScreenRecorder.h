#pragma once
// Steps the game one frame at a time for a playthrough and notes every screen it shows, in
// order, once the transition that brings it in is over. A new screen is a new scene (its
// serial), whatever address the new scene was given.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Director.h"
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

}  // namespace testing_support
