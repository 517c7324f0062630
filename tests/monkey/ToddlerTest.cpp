// The toddler: whole games through the autoplay with a small child attacking every stage first
// (bursts of taps, taps where the next button was, several fingers, drags between things, the
// menu and the back key while things move). The game must keep its rules after every burst,
// never crash and never get stuck: the autoplay finishes every level from wherever the child
// left it. A failing game prints its seed and keeps the script that replays it.
//
// COOKING_TODDLER_SEEDS (default "1 2 3 4") and COOKING_TODDLER_EVENTS (events per stage, default
// 20) choose the games; scripts/toddler_run.sh runs the long run (docs/monkey.md).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/Subprocess.h"

namespace {

std::vector<std::string> seeds() {
  const char* s = std::getenv("COOKING_TODDLER_SEEDS");
  std::istringstream in(s && *s ? s : "1 2 3 4");
  std::vector<std::string> out;
  for (std::string seed; in >> seed;) out.push_back(seed);
  return out;
}

std::string eventsPerStage() {
  const char* s = std::getenv("COOKING_TODDLER_EVENTS");
  return s && *s ? s : "20";
}

TEST(Toddler, EveryStageOfTheWholeGameKeepsTheGamesRulesAndTheAutoplayStillFinishes) {
  for (const std::string& seed : seeds()) {
    SCOPED_TRACE("seed " + seed);
    testing_support::TempFolder dir;
    std::filesystem::create_directories(COOKING_ARTIFACTS);
    const std::string script = std::string(COOKING_ARTIFACTS) + "/toddler-seed-" + seed + ".txt";
    auto r = testing_support::runProcess({COOKING_EXE, "--headless", "--seed", seed, "--data", dir.file("data"), "--autoplay",
                                          "--toddler", seed, "--toddler-events", eventsPerStage(), "--record", script},
                                         "", std::chrono::seconds(600));
    std::istringstream report(r.out);
    for (std::string line; std::getline(report, line);)
      if (line.rfind("toddler: seed", 0) == 0 || line.rfind("toddler: the autoplay", 0) == 0) std::cout << line << "\n";
    EXPECT_EQ(r.exitCode, 0) << "toddler seed " << seed << ": " << r.err.substr(0, 2000) << "\nreplay: " << COOKING_EXE
                             << " --headless --seed " << seed << " --data \"$(mktemp -d)\" --script " << script;
    EXPECT_NE(r.out.find("all five levels played to the end"), std::string::npos) << r.out.substr(0, 2000);
    if (r.exitCode == 0) std::filesystem::remove(script);
  }
}

}  // namespace
