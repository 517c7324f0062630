// The script language: what each line means, and the message a line that cannot be understood
// gets (the runner puts "script:LINE: " in front).
#include <gtest/gtest.h>

#include "app/ScriptLine.h"

namespace {

using app::ParsedLine;
using app::ScriptCommand;
using Kind = ScriptCommand::Kind;

// A line and the command it must give. The numbers stand in the order typed, and an optional value
// left out is not filled in: "down 1 2" gives two numbers, "down 1 2 1" gives three.
struct Good {
  const char* line;
  Kind kind;
  std::vector<double> numbers;
  const char* text;
};

TEST(ScriptLine, EveryCommandReadsItsValues) {
  // Spaces and tabs may surround and separate the words, and exponents are read, so 2e2 is 200. A
  // # after a space starts a comment, but one inside a word belongs to it, as in a#b.png. The two
  // large banner heights are the ends of the 32-bit int range, and both must be accepted.
  const Good cases[] = {
      {"wait 1.5", Kind::Wait, {1.5}, ""},
      {"wait 0", Kind::Wait, {0}, ""},
      {"frames 3", Kind::Frames, {3}, ""},
      {"tap 654 196", Kind::Tap, {654, 196}, ""},
      {"  tap\t-10  2e2  ", Kind::Tap, {-10, 200}, ""},
      {"down 1 2", Kind::Down, {1, 2}, ""},
      {"move 3 4", Kind::Move, {3, 4}, ""},
      {"up 5 6", Kind::Up, {5, 6}, ""},
      {"down 1 2 1", Kind::Down, {1, 2, 1}, ""},
      {"move 3 4 2", Kind::Move, {3, 4, 2}, ""},
      {"up 5 6 9", Kind::Up, {5, 6, 9}, ""},
      {"drag 1 2 3 4", Kind::Drag, {1, 2, 3, 4}, ""},
      {"drag 1 2 3 4 1.25", Kind::Drag, {1, 2, 3, 4, 1.25}, ""},
      {"back", Kind::Back, {}, ""},
      {"dump -", Kind::Dump, {}, "-"},
      {"dump out/state.json", Kind::Dump, {}, "out/state.json"},
      {"shot title.png", Kind::Shot, {}, "title.png"},
      {"shot a#b.png", Kind::Shot, {}, "a#b.png"},
      {"ad reward-loaded", Kind::AdEvent, {}, "reward-loaded"},
      {"ad reward-failed", Kind::AdEvent, {}, "reward-failed"},
      {"ad reward-earned", Kind::AdEvent, {}, "reward-earned"},
      {"ad banner 50", Kind::AdBanner, {50}, ""},
      {"ad banner -1", Kind::AdBanner, {-1}, ""},
      {"ad banner 2147483647", Kind::AdBanner, {2147483647}, ""},
      {"ad banner -2147483648", Kind::AdBanner, {-2147483648.0}, ""},
      {"relaunch", Kind::Relaunch, {}, ""},
      {"tap 1 2 # the play button", Kind::Tap, {1, 2}, ""},
  };
  for (const auto& c : cases) {
    ParsedLine p = app::parseScriptLine(c.line);
    // Null when the line gave a blank or a problem instead of a command. The ASSERT then leaves
    // the test before cmd is used, so the rows after a failing one are not checked.
    auto* cmd = std::get_if<ScriptCommand>(&p);
    ASSERT_NE(cmd, nullptr) << c.line;
    EXPECT_EQ(cmd->kind, c.kind) << c.line;
    EXPECT_EQ(cmd->numbers, c.numbers) << c.line;
    EXPECT_EQ(cmd->text, c.text) << c.line;
  }
}

TEST(ScriptLine, BlankLinesAndCommentsDoNothing) {
  // A lone carriage return is what remains of an empty line with a Windows line ending once the
  // newline is taken off. The quotes in the message make a blank line visible when a case fails.
  for (const char* line : {"", "   ", "\t", "# a comment", "   # indented comment", "\r"})
    EXPECT_TRUE(std::holds_alternative<app::ScriptBlank>(app::parseScriptLine(line))) << '"' << line << '"';
}

// The message is compared in full, so any change to the parser's wording has to be made in these
// rows too.
struct Bad {
  const char* line;
  const char* message;
};

TEST(ScriptLine, LinesThatCannotBeUnderstoodSayWhy) {
  // Command names are case-sensitive, so Tap is unknown. The words nan, inf, 0x10 and 1e999 are
  // refused as numbers, although strtod would read the first three and overflow on the last. A
  // value that is a number but out of range gets a message naming the range, and a wrong count
  // gets the command's form, with "1 value" in the singular. A dash is a file name for dump but
  // not for shot, and 2147483648 is one past the largest int.
  const Bad cases[] = {
      {"jump 1 2", "unknown command 'jump'"},
      {"Tap 1 2", "unknown command 'Tap'"},
      {"tap 10 abc", "'abc' is not a number (tap X Y)"},
      {"tap 10", "'tap' takes 'tap X Y', got 1 value"},
      {"tap 1 2 3", "'tap' takes 'tap X Y', got 3 values"},
      {"wait", "'wait' takes 'wait SECONDS', got 0 values"},
      {"wait soon", "'soon' is not a number (wait SECONDS)"},
      {"wait 1s", "'1s' is not a number (wait SECONDS)"},
      {"wait nan", "'nan' is not a number (wait SECONDS)"},
      {"wait inf", "'inf' is not a number (wait SECONDS)"},
      {"wait 0x10", "'0x10' is not a number (wait SECONDS)"},
      {"wait 1e999", "'1e999' is not a number (wait SECONDS)"},
      {"wait -1", "seconds must be from 0 to 3600, got -1"},
      {"down 1 2 10", "a finger is a whole number from 0 to 9, got 10"},
      {"up 1 2 0.5", "a finger is a whole number from 0 to 9, got 0.5"},
      {"move 1 2 3 4", "'move' takes 'move X Y [FINGER]', got 4 values"},
      {"wait 86400", "seconds must be from 0 to 3600, got 86400"},
      {"drag 1 2 3 4 -0.5", "seconds must be from 0 to 3600, got -0.5"},
      {"drag 1 2 3", "'drag' takes 'drag X1 Y1 X2 Y2 [SECONDS]', got 3 values"},
      {"frames 1.5", "frames takes a whole number from 0 to 216000, got 1.5"},
      {"back now", "'back' takes nothing, got 1 value"},
      {"relaunch 2", "'relaunch' takes nothing, got 1 value"},
      {"dump", "'dump' takes one file name (or -)"},
      {"dump a b", "'dump' takes one file name (or -)"},
      {"shot", "'shot' takes one file name"},
      {"shot -", "'shot' needs a file name ending in .png"},
      {"shot title.jpg", "'shot' writes PNG files: the name must end in .png, got title.jpg"},
      {"ad", "'ad' takes reward-loaded, reward-failed, reward-earned or 'banner HEIGHT'"},
      {"ad reward-lost", "'ad' takes reward-loaded, reward-failed, reward-earned or 'banner HEIGHT'"},
      {"ad banner tall", "'tall' is not a whole number (ad banner HEIGHT)"},
      {"ad banner 2.5", "'2.5' is not a whole number (ad banner HEIGHT)"},
      {"ad banner 2147483648", "'2147483648' is outside the heights an ad service reports (-2147483648 to 2147483647)"},
  };
  for (const auto& c : cases) {
    ParsedLine p = app::parseScriptLine(c.line);
    // Null when the parser accepted the line, as a command or as a blank, so a line that wrongly
    // passes is reported by its text.
    auto* problem = std::get_if<app::ScriptProblem>(&p);
    ASSERT_NE(problem, nullptr) << c.line;
    EXPECT_EQ(problem->message, c.message) << c.line;
  }
}

}  // namespace
