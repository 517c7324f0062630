/*
 * Runs the program from its arguments to its exit code. runCooking refuses bad options and folders
 * before anything starts, points the log at this run's error stream, then hands over to
 * runHeadless or runWindow. Both build their session settings from baseSettings and meet again in
 * runScriptAndOutputs, which plays the autoplay or script, if any, and then writes the dump and
 * shot. A window run reaches it either as the driver of the game or after a person has finished
 * playing.
 */
#include "app/Cooking.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "app/AutoplayRun.h"
#include "app/CommandLine.h"
#include "app/GameHost.h"
#include "app/GameSession.h"
#include "app/ScreenKeeper.h"
#include "app/ScriptRunner.h"
#include "app/StateDump.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/UserSettings.h"
#include "platform/ads/AdServices.h"
#include "platform/sdl/AdOverlay.h"
#include "platform/sdl/SoftwareShot.h"

namespace app {
namespace {

constexpr eng::Size kDefaultSize{1400, 768};

// Leaves frameSize to the two paths: headless takes it exactly, while a window run passes the size
// on separately so that a missing one can be fitted to the display.
SessionSettings baseSettings(const Options& o) {
  SessionSettings s;
  s.dataFolder = o.data ? *o.data : eng::defaultDataFolder();
  s.seed = o.seed;
  s.fit = o.fit;
  s.ads = o.ads ? *o.ads : defaultAdService(o.headless);
  return s;
}

// The script from a file or standard input, then the end-of-run dump and shot. `closed` tells
// whether the person closed the window meanwhile: the run then ends with its own message.
int runScriptAndOutputs(const Options& o, GameSession& session, const WindowShot& shot, std::istream& in,
                        std::ostream& out, std::ostream& err, const std::function<bool()>& closed = {}) {
  ScriptRunner runner(session, shot, out, err);
  int code = ScriptRunner::kOk;
  if (o.autoplay) {
    std::unique_ptr<ScreenKeeper> keeper;
    if (o.screens) keeper = std::make_unique<ScreenKeeper>(*o.screens, shot, err);
    AutoplayExtras extras;
    if (keeper) extras.afterFrame = [&keeper] { keeper->frame(); };
    extras.record = o.record;
    extras.gameSeed = o.seed;
    extras.toddlerSeed = o.toddler;
    extras.toddlerEvents = o.toddlerEvents;
    extras.report = &out;
    // The autoplay sends ad events itself only when the session's service is the recording one; a
    // null pointer here turns scriptedAds off.
    std::string stuck = runAutoplay(o.firstLevel, o.lastLevel, session.recordingAds() != nullptr, extras);
    // Asked before `stuck` is read: closing the window ends the game, so a complaint from the
    // autoplay may be just a result of that. Neither dump nor shot is written then.
    if (closed && closed()) {
      err << "cooking: the window was closed before the autoplay ended\n";
      return kWindowClosed;
    } else if (!stuck.empty()) {
      err << "autoplay: " << stuck << "\n";
      code = ScriptRunner::kStepFailed;
    } else if (o.firstLevel == 1 && o.lastLevel == 5) {
      out << "autoplay: all five levels played to the end, from the title screen back to the level select\n";
    } else {
      out << "autoplay: levels " << o.firstLevel << " to " << o.lastLevel << " played to the end\n";
    }
  } else if (o.script) {
    if (*o.script == "-") {
      code = runner.run(in);
    } else {
      // A folder opens as a stream on Linux and reads as nothing: refuse it as unreadable.
      std::error_code ec;
      std::ifstream file;
      if (!std::filesystem::is_directory(*o.script, ec)) file.open(*o.script);
      if (!file.is_open()) {
        err << "cooking: cannot read the script " << *o.script << "\n";
        return ScriptRunner::kStepFailed;
      }
      code = runner.run(file);
      // Reaching the end of the file doesn't set badbit; a read error does, and it replaces the
      // runner's code because the script may have been cut short.
      if (file.bad()) {
        err << "cooking: cannot read the script " << *o.script << "\n";
        return ScriptRunner::kStepFailed;
      }
    }
  }
  // A stuck autoplay still leaves its dump and shot: they show where it got stuck.
  if (code != ScriptRunner::kOk && !o.autoplay) return code;
  // With neither script nor autoplay the code arrives here as kOk and just the outputs are made,
  // which is what a player's finished game needs.
  std::string error;
  if (o.dump && !runner.writeOutput(*o.dump, stateDumpJson(session), error)) {
    err << "cooking: " << error << "\n";
    return ScriptRunner::kStepFailed;
  }
  if (o.shot && !shot(*o.shot, error)) {
    err << "cooking: " << error << "\n";
    return ScriptRunner::kStepFailed;
  }
  return code;
}

int runHeadless(const Options& o, std::istream& in, std::ostream& out, std::ostream& err) {
  SessionSettings s = baseSettings(o);
  s.frameSize = o.size ? *o.size : kDefaultSize;
  // Nothing is played and no browser opens: the records are what a headless run is for.
  GameSession session(std::move(s));
  eng::sdl::SoftwareShot shots;
  // The overlay asks the session at each draw rather than keeping the pointer, because a relaunch
  // replaces the ad service. Other kinds of service give null and draw nothing.
  shots.setOverlay([&session](eng::sdl::SceneRenderer& r) {
    if (auto* ads = session.desktopAds()) eng::sdl::drawAdOverlay(r, ads->screenState());
  });
  session.boot();
  auto shot = [&shots](const std::string& path, std::string& error) { return shots.save(path, error); };
  int code = runScriptAndOutputs(o, session, shot, in, out, err);
  session.shutdown();
  return code;
}

int runWindow(const Options& o, std::istream& in, std::ostream& out, std::ostream& err) {
  WindowDriver driver;
  driver.noWindowAdvice = "Without a display, run it headless: cooking --headless --script FILE (see cooking --help)";
  if (o.script || o.autoplay) {
    driver.drive = [&](GameSession& session, const WindowShot& shot, const std::function<bool()>& closed) {
      int code = runScriptAndOutputs(o, session, shot, in, out, err, closed);
      // A code other than 0 is kept: the autoplay has already reported the closed window as
      // kWindowClosed, and a failed script keeps its own error.
      if (closed() && code == 0) {
        err << "cooking: the window was closed before the script ended\n";
        code = kWindowClosed;
      }
      return code;
    };
  } else {
    driver.afterPlay = [&](GameSession& session, const WindowShot& shot) {
      return runScriptAndOutputs(o, session, shot, in, out, err);
    };
  }
  return runInWindow(baseSettings(o), o.size, err, driver);
}

}  // namespace

int runCooking(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
  std::string error;
  auto options = parseCommandLine(args, error);
  if (!options) {
    err << "cooking: " << error << "\n(cooking --help shows every option)\n";
    return 2;
  }
  if (options->help) {
    out << usageText();
    return 0;
  }
  if (options->version) {
    out << versionText();
    return 0;
  }
  if (options->ads == eng::AdServiceKind::Host && !eng::hostAdService()) {
    err << "cooking: --ads host needs the ad service of a host that loaded the game as a library "
           "(the Android app); this process has none\n";
    return 2;
  }
  for (const auto& folder : options->resources) {
    std::error_code ec;
    // With an error_code, a path that can't be examined gives false instead of throwing, so it is
    // refused as well.
    if (!std::filesystem::is_directory(folder, ec)) {
      err << "cooking: --resources " << folder.string() << ": "
          << (std::filesystem::exists(folder, ec) ? "not a folder" : "no such folder") << "\n";
      return 2;
    }
  }
  eng::Log::setEcho(options->verbose);
  // What the player must hear of (progress that will not be kept) goes to this run's error stream.
  eng::Log::setWarningSink([&err](const std::string& text) { err << "cooking: " << text << "\n" << std::flush; });
  if (!options->resources.empty()) useResourceFolders(options->resources);
  const int code = options->headless ? runHeadless(*options, in, out, err) : runWindow(*options, in, out, err);
  // The sink holds `err` by reference, so it is removed before the caller's stream can go away.
  eng::Log::setWarningSink(nullptr);
  return code;
}

}  // namespace app
