#pragma once
// Boots the game on the headless backend: a clean engine and shared state, a temporary data
// folder, the recording ad service, then the native entry and the launch sequence.
#include <memory>

#include "platform/ads/RecordingAdService.h"
#include "tests/support/Harness.h"

namespace testing_support {

class GameHarness : public Harness {
 public:
  // Launches at once unless `launch` is false (a test may prepare the store first).
  explicit GameHarness(eng::Size window = {1400, 768}, bool launch = true, eng::FitMode fit = eng::FitMode::Keep);
  ~GameHarness();

  void launch();
  // Ends the game's state without any further store write and launches again on the same data.
  void relaunch();

  eng::RecordingAdService& ads() { return *ads_; }
  std::vector<std::string> adMethods() const { return ads_->methodsCalled(); }
  // The class of the running screen (the scene's first child).
  std::string screen() const;
  // Steps until the screen's class is `name` or `seconds` pass; true when it got there.
  bool waitForScreen(const std::string& name, double seconds = 10);

 private:
  std::shared_ptr<eng::RecordingAdService> ads_;
};

}  // namespace testing_support
