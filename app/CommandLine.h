#pragma once
// The `cooking` command line.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Viewport.h"
#include "platform/ads/AdServices.h"

namespace app {

struct Options {
  bool headless = false;
  std::optional<std::string> script;  // a file, or "-" for standard input
  std::optional<std::string> dump;    // written when the run ends; "-" is standard output
  std::optional<std::string> shot;    // PNG written when the run ends
  std::optional<std::filesystem::path> data;
  // --resources DIR, given once or more: the resource folders in the order searched.
  std::vector<std::filesystem::path> resources;
  std::optional<eng::Size> size;
  eng::FitMode fit = eng::FitMode::Keep;  // --fit keep|exact
  std::optional<uint32_t> seed;
  std::optional<eng::AdServiceKind> ads;
  bool autoplay = false;  // play the levels by themselves through real touches
  int firstLevel = 1, lastLevel = 5;  // --levels A[-B]
  std::optional<std::filesystem::path> screens;  // --screens DIR: a shot of every screen the autoplay reaches
  std::optional<std::filesystem::path> record;   // --record FILE: the autoplay's touches as a script
  std::optional<uint32_t> toddler;               // --toddler SEED: a small child at every stage
  int toddlerEvents = 30;                        // --toddler-events N: its events per stage
  bool verbose = false;  // echo the game's log to standard error
  bool help = false;
  bool version = false;
};

// std::nullopt with `error` set for a command line that cannot be used.
std::optional<Options> parseCommandLine(const std::vector<std::string>& args, std::string& error);

// "A" or "A-B" with 1 <= A <= B <= 5.
bool parseLevels(const std::string& text, int& first, int& last);

// "WxH" with whole positive numbers up to 16384.
std::optional<eng::Size> parseSize(const std::string& text);

std::string usageText();

// "cooking 1.0": the name and the version the build was made as.
std::string versionText();

// The ad service a run uses when --ads is not given: `script` headless, `desktop` in a window.
eng::AdServiceKind defaultAdService(bool headless);

}  // namespace app
