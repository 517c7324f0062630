/*
 * Reads script lines from a stream and carries each one out before reading the next. run() parses
 * a line, skips blanks and hands commands to execute(), which drives the game through loop_, or
 * uses session_, shot_ or writeOutput(). The first failure stops the run, and the kind of failure
 * picks the exit code. execute() relies on the counts and ranges parseScriptLine() has checked, so
 * a command built by hand must keep to them.
 */
#include "app/ScriptRunner.h"

#include "app/GameSession.h"
#include "app/StateDump.h"
#include "engine/FileWrite.h"

namespace app {
namespace {
using Kind = ScriptCommand::Kind;
constexpr double kDefaultDragSeconds = 0.5;
}  // namespace

ScriptRunner::ScriptRunner(GameSession& session, ShotFn shot, std::ostream& out, std::ostream& err)
    : session_(session), shot_(std::move(shot)), out_(out), err_(err) {}

bool ScriptRunner::writeOutput(const std::string& target, const std::string& text, std::string& error) {
  // The --end-- line tells a reader on a pipe where the answer stops, and the flush sends it out
  // before the next line is waited for.
  if (target == "-") {
    out_ << text << "--end--\n";
    out_.flush();
    return true;
  }
  return eng::writeWholeFile(target, text, error);
}

bool ScriptRunner::execute(const ScriptCommand& c, std::string& error) {
  // Takes the index of the x coordinate within numbers; y is the one after it. A drag therefore
  // uses point(0) and point(2).
  auto point = [&](size_t i) {
    return eng::Vec2(static_cast<float>(c.numbers[i]), static_cast<float>(c.numbers[i + 1]));
  };
  auto finger = [&] { return c.numbers.size() > 2 ? static_cast<int>(c.numbers[2]) : 0; };
  switch (c.kind) {
    case Kind::Wait: loop_.advance(c.numbers[0]); return true;
    case Kind::Frames: loop_.step(static_cast<int>(c.numbers[0])); return true;
    case Kind::Tap: loop_.tap(point(0)); return true;
    // Touches and back are followed by a step of the loop, so the game advances past the input
    // without a separate frames line.
    case Kind::Down: loop_.touchDown(point(0), finger()); loop_.step(); return true;
    case Kind::Move: loop_.touchMove(point(0), finger()); loop_.step(); return true;
    case Kind::Up: loop_.touchUp(point(0), finger()); loop_.step(); return true;
    case Kind::Drag:
      loop_.drag({point(0), point(2)}, c.numbers.size() > 4 ? c.numbers[4] : kDefaultDragSeconds);
      return true;
    case Kind::Back: loop_.back(); loop_.step(); return true;
    case Kind::Dump: return writeOutput(c.text, stateDumpJson(session_), error);
    case Kind::Shot:
      // An empty function is a legal way to run without pictures; calling it would throw.
      if (!shot_) {
        error = "pictures cannot be drawn in this run";
        return false;
      }
      return shot_(c.text, error);
    case Kind::AdEvent:
    case Kind::AdBanner: {
      // Null unless the session runs with the scripted ad service, so the kind is named in the
      // message.
      auto* ads = session_.recordingAds();
      if (!ads) {
        error = "'ad' lines need the scripted ad service (--ads script); this run uses --ads " +
                std::string(adKindName(session_.adKind()));
        return false;
      }
      if (c.kind == Kind::AdBanner)
        ads->setBannerHeightText(std::to_string(static_cast<long long>(c.numbers[0])));
      else
        eng::RecordingAdService::fire(*eng::rewardedVideoEventFromName(c.text));  // checked when read
      return true;
    }
    case Kind::Relaunch: session_.relaunch(); return true;
  }
  return true;
}

int ScriptRunner::run(std::istream& in) {
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Blank and comment lines count too, so the number in a message matches the script's own line.
    ++number;
    ParsedLine parsed = parseScriptLine(line);
    if (auto* problem = std::get_if<ScriptProblem>(&parsed)) {
      err_ << "script:" << number << ": " << problem->message << "\n";
      return kBadLine;
    }
    auto* command = std::get_if<ScriptCommand>(&parsed);
    if (!command) continue;
    std::string error;
    if (!execute(*command, error)) {
      err_ << "script:" << number << ": " << error << "\n";
      // An ad line can fail here only for want of the scripted service, which is treated as a
      // mistake in the script; other failures count as a failed step.
      return command->kind == Kind::AdEvent || command->kind == Kind::AdBanner ? kBadLine : kStepFailed;
    }
  }
  return kOk;
}

}  // namespace app
