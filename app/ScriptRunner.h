#pragma once
// Runs a script against the game, line by line as the lines arrive (so a program can drive the
// game through standard input and read `dump -` answers). Time moves only when a line says so,
// in fixed 1/60 s frames, so a run is repeatable.
#include <functional>
#include <istream>
#include <ostream>
#include <string>

#include "app/ScriptLine.h"
#include "platform/headless/HeadlessLoop.h"

namespace app {

class GameSession;

class ScriptRunner {
 public:
  // Saves a picture of the current frame; false with `error` set when it could not.
  using ShotFn = std::function<bool(const std::string& path, std::string& error)>;

  // Exit codes of run().
  static constexpr int kOk = 0;
  static constexpr int kStepFailed = 1;
  static constexpr int kBadLine = 2;

  ScriptRunner(GameSession& session, ShotFn shot, std::ostream& out, std::ostream& err);

  // Reads and runs lines until the end of input or the first line that fails; a failure is
  // reported on `err` as "script:LINE: message".
  int run(std::istream& in);
  // Runs one command; false with `error` set when a step failed.
  bool execute(const ScriptCommand& command, std::string& error);

  // Writes `text` to a file, or to `out` followed by a line "--end--" for "-".
  bool writeOutput(const std::string& target, const std::string& text, std::string& error);

 private:
  GameSession& session_;
  ShotFn shot_;
  std::ostream& out_;
  std::ostream& err_;
  eng::HeadlessLoop loop_;
};

}  // namespace app
