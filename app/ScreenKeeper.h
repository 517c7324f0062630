#pragma once
// --screens DIR: a picture of every screen and kitchen stage the autoplay reaches, taken once it
// has been on for a moment, so the contact sheet of the game's art is made by the game itself.
#include <filesystem>
#include <ostream>
#include <string>

#include "app/ScriptRunner.h"

namespace app {

class ScreenKeeper {
 public:
  ScreenKeeper(std::filesystem::path folder, ScriptRunner::ShotFn shot, std::ostream& err);
  // After every frame: the NNth scene, once it has run on its own (no transition) for
  // kSettleFrames, is saved as NN-<screen class>.png, and again every kEveryFrames while it stays
  // (NN-<screen class>-2.png, -3, ...).
  void frame();

  // A dish's finale is saved once as NN-<screen class>-finale.png when its dish has popped in.
  static constexpr int kFinaleFrames = 26;
  static constexpr int kSettleFrames = 50;   // most pieces have arrived
  static constexpr int kEveryFrames = 300;  // 5 s: a long screen (the supermarket) changes a lot

 private:
  std::filesystem::path folder_;
  ScriptRunner::ShotFn shot_;
  std::ostream& err_;
  const void* scene_ = nullptr;
  int settled_ = 0;
  int scenes_ = 0;
  int finaleFrames_ = 0;  // frames the finale of this scene has shown (-1: saved)
  void keepFinale();
};

}  // namespace app
