#pragma once
// One line of a script, parsed. The language is described in docs/automation.md.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace app {

struct ScriptCommand {
  enum class Kind { Wait, Frames, Tap, Down, Move, Up, Drag, Back, Dump, Shot, AdEvent, AdBanner, Relaunch };
  Kind kind;
  std::vector<double> numbers;  // seconds, frames, coordinates, banner height, in line order
  std::string text;             // file name (dump, shot) or ad event name
};

// Nothing to do (an empty line or a comment).
struct ScriptBlank {};

// What went wrong with a line, without the line number.
struct ScriptProblem {
  std::string message;
};

using ParsedLine = std::variant<ScriptBlank, ScriptCommand, ScriptProblem>;

ParsedLine parseScriptLine(std::string_view line);

// The longest wait or drag a line may ask for, in seconds (longer is a typing mistake).
inline constexpr double kLongestScriptWait = 3600;
// Fingers are numbered from 0 (the one a line without a number means) to kMostFingers - 1.
inline constexpr int kMostFingers = 10;

}  // namespace app
