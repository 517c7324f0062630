// The autoplay as the executable runs it, headless with the scripted ad service (its default):
// the autoplay plays the ad service's part, so a locked level is opened by a rewarded video;
// the run says what it played and its dump shows where it ended and what it stored.
#include <gtest/gtest.h>

#include "tests/app/DumpJson.h"
#include "tests/app/Subprocess.h"

namespace {

using testing_support::Json;

const std::string kCooking = COOKING_EXE;

struct AutoplayRun {
  testing_support::ProcessResult process;
  Json dump;
};

// `cooking --headless --autoplay [extra] --dump -` on a fresh data folder.
AutoplayRun autoplay(std::vector<std::string> extra) {
  testing_support::TempFolder dir;
  std::vector<std::string> args = {kCooking, "--headless", "--data", dir.file("data"), "--autoplay"};
  args.insert(args.end(), extra.begin(), extra.end());
  args.insert(args.end(), {"--dump", "-"});
  AutoplayRun run{testing_support::runProcess(args), {}};
  const std::string& out = run.process.out;
  const size_t begin = out.find('{'), end = out.rfind("--end--");
  if (begin == std::string::npos || end == std::string::npos || end < begin) return run;
  auto parsed = testing_support::parseJson(out.substr(begin, end - begin));
  EXPECT_FALSE(parsed.is_discarded()) << out.substr(begin, 200);
  if (!parsed.is_discarded()) run.dump = parsed;
  return run;
}

int callsOf(const Json& dump, const std::string& method) {
  int n = 0;
  for (const Json& call : dump["ads"]["calls"]) n += call["method"].get<std::string>() == method;
  return n;
}

}  // namespace

TEST(WholeGameRun, LevelFiveIsOpenedByARewardedVideoPlayedAndTheRunEndsOnTheLevelSelect) {
  AutoplayRun run = autoplay({"--levels", "5"});
  ASSERT_EQ(run.process.exitCode, 0) << run.process.err;
  EXPECT_EQ(run.process.out.substr(0, run.process.out.find('\n') + 1), "autoplay: levels 5 to 5 played to the end\n");
  EXPECT_EQ(run.dump["screen"].get<std::string>(), "Level_Screen");
  EXPECT_EQ(run.dump["ads"]["service"].get<std::string>(), "script");
  EXPECT_EQ(callsOf(run.dump, "RewardVideoAD"), 1);
  EXPECT_TRUE(run.dump["stored"]["isLevelOpen5"].get<bool>());
  EXPECT_FALSE(run.dump["stored"]["isLevelOpen4"].get<bool>());  // not played, not watched for
}

TEST(WholeGameRun, TheAutoplayPlaysAllFiveLevelsSaysSoAndEndsOnTheLevelSelectWithEveryLevelOpen) {
  AutoplayRun run = autoplay({});
  ASSERT_EQ(run.process.exitCode, 0) << run.process.err;
  EXPECT_EQ(run.process.out.substr(0, run.process.out.find('\n') + 1),
            "autoplay: all five levels played to the end, from the title screen back to the level select\n");
  EXPECT_EQ(run.dump["screen"].get<std::string>(), "Level_Screen");
  EXPECT_EQ(run.dump["shared"]["whichLevel"].get<int>(), 0);
  EXPECT_EQ(callsOf(run.dump, "RewardVideoAD"), 2);  // levels 4 and 5
  for (int n = 1; n <= 5; ++n) EXPECT_TRUE(run.dump["stored"]["isLevelOpen" + std::to_string(n)].get<bool>()) << n;
}
