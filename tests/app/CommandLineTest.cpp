// The command line: every option, its default, and the message for one that cannot be used.
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

// Each option is given as two words, its name and then its value. The lone "-" after --script is
// therefore a value and not a bad option; a run started that way reads its script from standard
// input.
TEST(CommandLine, ReadsEveryOption) {
  std::string error;
  auto o = app::parseCommandLine({"--headless", "--script", "-", "--dump", "out.json", "--data", "/tmp/d", "--size",
                                  "768x1400", "--seed", "42", "--ads", "nofill", "--shot", "s.png", "--verbose"},
                                 error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->script, "-");
  EXPECT_EQ(o->dump, "out.json");
  EXPECT_EQ(o->data, std::filesystem::path("/tmp/d"));
  EXPECT_EQ(o->size, eng::Size(768, 1400));
  EXPECT_EQ(o->seed, 42u);
  EXPECT_EQ(o->ads, eng::AdServiceKind::NoFill);
  EXPECT_EQ(o->shot, "s.png");
  EXPECT_TRUE(o->verbose);
  EXPECT_FALSE(o->help);
}

// The usual --name=value form reads as --name value; a value may itself hold '='.
TEST(CommandLine, OptionsTakeTheirValueAfterAnEqualsSignToo) {
  std::string error;
  auto o = app::parseCommandLine({"--headless", "--size=768x1400", "--seed=7", "--data=/tmp/a=b", "--autoplay",
                                  "--levels=2-3", "--resources=R1", "--resources", "R2"},
                                 error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->size, eng::Size(768, 1400));
  EXPECT_EQ(o->seed, 7u);
  EXPECT_EQ(o->data, std::filesystem::path("/tmp/a=b"));
  // "2-3" is split at the dash into two numbers, a first level of 2 and a last level of 3.
  EXPECT_EQ(o->firstLevel, 2);
  EXPECT_EQ(o->lastLevel, 3);
  // --resources may be repeated: the folders gather in the order given, whichever of the two forms
  // each one uses.
  EXPECT_EQ(o->resources, (std::vector<std::filesystem::path>{"R1", "R2"}));
}

// Parsing only sets a flag; the text comes from versionText(), and its "cooking " prefix is also
// what the program's own --version run is tested for.
TEST(CommandLine, VersionIsAskedForAndNamesTheGame) {
  std::string error;
  auto o = app::parseCommandLine({"--version"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->version);
  EXPECT_TRUE(app::versionText().starts_with("cooking ")) << app::versionText();
  EXPECT_NE(app::usageText().find("--version"), std::string::npos);
}

TEST(CommandLine, NothingGivenMeansAWindowWithDefaults) {
  std::string error;
  auto o = app::parseCommandLine({}, error);
  ASSERT_TRUE(o);
  EXPECT_FALSE(o->headless);
  // What was not given stays unset instead of holding a default, so a caller can tell the two
  // apart: --seed 0 would count as given.
  EXPECT_FALSE(o->script || o->dump || o->data || o->size || o->seed || o->ads || o->shot);
  EXPECT_EQ(app::defaultAdService(false), eng::AdServiceKind::Desktop);
  // A headless run without --ads gets the scripted service, which is why its scripts can use 'ad'
  // lines straight away.
  EXPECT_EQ(app::defaultAdService(true), eng::AdServiceKind::Script);
}

TEST(CommandLine, UnusableOptionsAreRefusedWithAReason) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  // The texts are compared whole, so rewording a message means changing it here too. A missing
  // value and an empty one differ: --script with nothing after it "needs a value", while --data ""
  // has one that names no folder. 4294967295 is the largest 32-bit seed; one more must be refused,
  // not wrap round to 0.
  const Case cases[] = {
      {{"--fly"}, "unknown option '--fly'"},
      {{"--script"}, "--script needs a value"},
      {{"--size", "big"}, "--size takes WIDTHxHEIGHT in pixels, like 1400x768 (got 'big')"},
      {{"--size", "0x768"}, "--size takes WIDTHxHEIGHT in pixels, like 1400x768 (got '0x768')"},
      {{"--size", "1400x"}, "--size takes WIDTHxHEIGHT in pixels, like 1400x768 (got '1400x')"},
      {{"--size", "-5x5"}, "--size takes WIDTHxHEIGHT in pixels, like 1400x768 (got '-5x5')"},
      {{"--seed", "-1"}, "--seed takes a whole number from 0 to 4294967295 (got '-1')"},
      {{"--seed", "4294967296"}, "--seed takes a whole number from 0 to 4294967295 (got '4294967296')"},
      {{"--ads", "tv"}, "--ads takes desktop, none, nofill, script or host (got 'tv')"},
      {{"--data", ""}, "--data needs a folder"},
      {{"--screens", "shots"}, "--screens goes with --autoplay"},
      {{"--autoplay", "--screens", ""}, "--screens needs a folder"},
      {{"--levels", "2"}, "--levels goes with --autoplay"},
      {{"--headless=yes"}, "--headless takes no value (got '--headless=yes')"},
      {{"--size=big"}, "--size takes WIDTHxHEIGHT in pixels, like 1400x768 (got 'big')"},
      {{"--data="}, "--data needs a folder"},
  };
  for (const auto& c : cases) {
    // A new string for each case, so that a message left by the case before cannot pass for this
    // one's.
    std::string error;
    EXPECT_FALSE(app::parseCommandLine(c.args, error)) << c.args[0];
    EXPECT_EQ(error, c.error);
  }
}

// The words are listed by hand and looked for anywhere in the text, so a new option or script line
// is checked only once it is added here.
TEST(CommandLine, HelpNamesEveryOptionAndScriptLine) {
  std::string help = app::usageText();
  for (const char* word : {"--headless", "--script", "--dump", "--data", "--size", "--seed", "--ads", "--shot", "--screens",
                           "--help", "wait S", "tap X Y", "drag X1 Y1 X2 Y2", "back", "dump FILE", "shot FILE.png",
                           "ad reward-loaded", "ad banner H", "relaunch", "--end--"})
    EXPECT_NE(help.find(word), std::string::npos) << word;
}

}  // namespace
