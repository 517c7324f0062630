/*
 * Checks one script line and turns it into a command, a blank or a problem message.
 * parseScriptLine() splits the line into words and looks the first one up in a table of commands
 * that take only numbers. Those share the count and number checks, followed by range checks for
 * particular kinds. The file commands and the ad commands are handled separately after that.
 * Because values are checked here, the code that runs a command can convert its numbers to int and
 * look up its event name without testing again.
 */
#include "app/ScriptLine.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>

#include "platform/ads/AdService.h"

namespace app {
namespace {

using Kind = ScriptCommand::Kind;

// Splits at spaces, tabs and carriage returns, so lines with Windows endings read the same. A '#'
// starts a comment only at the beginning of a word: a#b.png stays one word. There is no quoting,
// so a file name cannot contain a space.
std::vector<std::string> words(std::string_view line) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    if (i >= line.size()) break;
    if (line[i] == '#') break;  // a comment runs to the end of the line
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    out.emplace_back(line.substr(start, i - start));
  }
  return out;
}

// A finite decimal number, the whole word.
bool number(const std::string& word, double& out) {
  if (word.empty()) return false;
  char* end = nullptr;
  out = std::strtod(word.c_str(), &end);
  // The end check rejects words such as 5s, and the finite check rejects 1e999, which overflows to
  // infinity.
  if (end != word.c_str() + word.size() || !std::isfinite(out)) return false;
  // strtod also reads hexadecimal and "infinity"; a script means plain decimals.
  for (char c : word)
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
      return false;
  return true;
}

// How many numbers a command accepts, and the usage text quoted in its error messages. Where the
// maximum exceeds the minimum, the last number is optional.
struct Shape {
  Kind kind;
  size_t minNumbers, maxNumbers;
  const char* usage;
};

const std::map<std::string, Shape, std::less<>>& numberCommands() {
  static const std::map<std::string, Shape, std::less<>> m = {
      {"wait", {Kind::Wait, 1, 1, "wait SECONDS"}},
      {"frames", {Kind::Frames, 1, 1, "frames COUNT"}},
      {"tap", {Kind::Tap, 2, 2, "tap X Y"}},
      {"down", {Kind::Down, 2, 3, "down X Y [FINGER]"}},
      {"move", {Kind::Move, 2, 3, "move X Y [FINGER]"}},
      {"up", {Kind::Up, 2, 3, "up X Y [FINGER]"}},
      {"drag", {Kind::Drag, 4, 5, "drag X1 Y1 X2 Y2 [SECONDS]"}},
      {"back", {Kind::Back, 0, 0, "back"}},
      {"relaunch", {Kind::Relaunch, 0, 0, "relaunch"}},
  };
  return m;
}

}  // namespace

ParsedLine parseScriptLine(std::string_view line) {
  auto w = words(line);
  if (w.empty()) return ScriptBlank{};
  const std::string& name = w[0];
  const size_t args = w.size() - 1;

  if (auto it = numberCommands().find(name); it != numberCommands().end()) {
    const Shape& shape = it->second;
    if (args < shape.minNumbers || args > shape.maxNumbers) {
      std::string takes = "nothing";
      if (shape.maxNumbers != 0) takes = std::string("'").append(shape.usage).append("'");
      return ScriptProblem{"'" + name + "' takes " + takes + ", got " + std::to_string(args) + " value" +
                           (args == 1 ? "" : "s")};
    }
    ScriptCommand c{shape.kind, {}, {}};
    for (size_t i = 1; i < w.size(); ++i) {
      double v = 0;
      if (!number(w[i], v)) return ScriptProblem{"'" + w[i] + "' is not a number (" + shape.usage + ")"};
      c.numbers.push_back(v);
    }
    // The duration is the last number in both cases. A drag with four numbers carries none and
    // skips this check; the runner supplies its default.
    if (c.kind == Kind::Wait || (c.kind == Kind::Drag && c.numbers.size() == 5)) {
      double s = c.numbers.back();
      if (s < 0 || s > kLongestScriptWait)
        return ScriptProblem{"seconds must be from 0 to " + std::to_string(static_cast<int>(kLongestScriptWait)) + ", got " + w.back()};
    }
    const bool touch = c.kind == Kind::Down || c.kind == Kind::Move || c.kind == Kind::Up;
    if (touch && c.numbers.size() == 3) {
      double f = c.numbers[2];
      // The whole-number and range tests together allow 0 to 9, so a later conversion to int loses
      // nothing.
      if (f < 0 || f != std::floor(f) || f > kMostFingers - 1)
        return ScriptProblem{"a finger is a whole number from 0 to " + std::to_string(kMostFingers - 1) + ", got " + w[3]};
    }
    if (c.kind == Kind::Frames) {
      double n = c.numbers[0];
      // The limit is the longest wait at 60 frames a second: 3600 * 60 = 216000.
      if (n < 0 || n != std::floor(n) || n > kLongestScriptWait * 60)
        return ScriptProblem{"frames takes a whole number from 0 to 216000, got " + w[1]};
    }
    return c;
  }

  if (name == "dump" || name == "shot") {
    if (args != 1) return ScriptProblem{"'" + name + "' takes one file name" + (name == "dump" ? " (or -)" : "")};
    if (name == "shot" && w[1] == "-") return ScriptProblem{"'shot' needs a file name ending in .png"};
    // The length test comes first because size() - 4 would wrap around for a shorter name.
    // Requiring five characters also refuses a bare .png, while a.png is accepted.
    if (name == "shot" && (w[1].size() < 5 || w[1].substr(w[1].size() - 4) != ".png"))
      return ScriptProblem{"'shot' writes PNG files: the name must end in .png, got " + w[1]};
    return ScriptCommand{name == "dump" ? Kind::Dump : Kind::Shot, {}, w[1]};
  }

  if (name == "ad") {
    if (args == 2 && w[1] == "banner") {
      // Any height the ad service can report as a whole number of pixels (an int on the phone).
      double h = 0;
      if (!number(w[2], h) || h != std::floor(h))
        return ScriptProblem{"'" + w[2] + "' is not a whole number (ad banner HEIGHT)"};
      // Negative heights pass, as an int can hold them. A value outside int is refused before
      // anything converts it.
      if (h < std::numeric_limits<int>::min() || h > std::numeric_limits<int>::max())
        return ScriptProblem{"'" + w[2] + "' is outside the heights an ad service reports (-2147483648 to 2147483647)"};
      return ScriptCommand{Kind::AdBanner, {h}, {}};
    }
    // The name is kept as text, but only once it is known to match an event; ScriptRunner
    // dereferences the same lookup without a test.
    if (args == 1 && eng::rewardedVideoEventFromName(w[1]))
      return ScriptCommand{Kind::AdEvent, {}, w[1]};
    return ScriptProblem{"'ad' takes reward-loaded, reward-failed, reward-earned or 'banner HEIGHT'"};
  }

  return ScriptProblem{"unknown command '" + name + "'"};
}

}  // namespace app
