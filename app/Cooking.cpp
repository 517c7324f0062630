#include "app/Cooking.h"

#include <SDL2/SDL.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/AutoplayRun.h"
#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/ScreenKeeper.h"
#include "app/ScriptRunner.h"
#include "app/StateDump.h"
#include "engine/Assets.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/UserSettings.h"
#include "engine/text/FontLibrary.h"
#include "game/GameApp.h"
#include "platform/ads/AdServices.h"
#include "platform/sdl/AdOverlay.h"
#include "platform/sdl/DesktopLoop.h"
#include "platform/sdl/DesktopWindow.h"
#include "platform/sdl/FrameClock.h"
#include "platform/sdl/MixerAudio.h"
#include "platform/sdl/SoftwareShot.h"
#include "platform/sdl/UrlOpener.h"

namespace app {
namespace {

constexpr eng::Size kDefaultSize{1400, 768};
constexpr const char* kWindowTitle = "Cooking";
constexpr const char* kViewName = "cooking";

void useResourceFolders(const std::vector<std::filesystem::path>& folders) {
  eng::Assets::instance().setResourceFolders(folders);
  eng::FontLibrary::shared().setResourceRoot(folders.front().string());
}

SessionSettings baseSettings(const Options& o) {
  SessionSettings s;
  s.dataFolder = o.data ? *o.data : eng::defaultDataFolder();
  s.seed = o.seed;
  s.ads = o.ads ? *o.ads : defaultAdService(o.headless);
  return s;
}

// The script from a file or standard input, then the end-of-run dump and shot.
int runScriptAndOutputs(const Options& o, GameSession& session, const ScriptRunner::ShotFn& shot, std::istream& in,
                        std::ostream& out, std::ostream& err) {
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
    std::string stuck = runAutoplay(o.firstLevel, o.lastLevel, session.recordingAds() != nullptr, extras);
    if (!stuck.empty()) {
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
      if (file.bad()) {
        err << "cooking: cannot read the script " << *o.script << "\n";
        return ScriptRunner::kStepFailed;
      }
    }
  }
  // A stuck autoplay still leaves its dump and shot: they show where it got stuck.
  if (code != ScriptRunner::kOk && !o.autoplay) return code;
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
  if (SDL_Init(SDL_INIT_EVENTS) != 0) {
    err << "cooking: " << SDL_GetError() << "\n";
    return 1;
  }
  SessionSettings s = baseSettings(o);
  s.frameSize = o.size ? *o.size : kDefaultSize;
  s.audio = []() -> std::unique_ptr<eng::AudioBackend> { return eng::sdl::MixerAudio::open(); };
  s.urlOpener = eng::sdl::openUrlInBrowser;

  std::unique_ptr<eng::sdl::DesktopWindow> window;
  std::string windowError;
  std::function<void()> drawEachFrame;  // a scripted run shows every frame it steps
  const bool fit = !o.size;
  // Made once; a relaunch finds the window already there and only names the view again (and
  // sets the draw handler again, which the relaunch's director reset dropped).
  s.makeView = [&window, &windowError, &drawEachFrame, fit]() {
    auto& director = eng::Director::instance();
    if (!window && windowError.empty()) {
      SDL_InitSubSystem(SDL_INIT_VIDEO);
      eng::Size size = director.frameSize();
      if (fit) size = eng::sdl::DesktopWindow::fitToDisplay(size);
      window = eng::sdl::DesktopWindow::create(kWindowTitle, size, director.surfaceAttributes(), windowError);
    }
    if (!window) return;
    director.setFrameSize(window->size());
    director.setView(kViewName);
    if (drawEachFrame) director.setDrawHandler(drawEachFrame);
  };

  GameSession session(std::move(s));
  session.boot();
  if (!window) {
    err << "cooking: " << windowError << "\n"
        << "Without a display, run it headless: cooking --headless --script FILE (see cooking --help)\n";
    session.shutdown();
    SDL_Quit();
    return 1;
  }
  eng::Log::debug("sdl", "renderer: " + window->rendererName());

  eng::sdl::DesktopHooks hooks;
  hooks.enterBackground = [] {
    if (GameApp* a = GameApp::instance()) a->applicationDidEnterBackground();
  };
  hooks.enterForeground = [] {
    if (GameApp* a = GameApp::instance()) a->applicationWillEnterForeground();
  };
  hooks.ads = [&session]() { return session.desktopAds() ? session.desktopAds()->screenState() : eng::AdScreenState{}; };

  int code = 0;
  {
    eng::sdl::DesktopLoop loop(*window, hooks);
    auto shot = [&](const std::string& path, std::string& error) {
      loop.drawFrame();
      return eng::sdl::saveRendererPng(window->renderer(), path, error);
    };
    if (o.script || o.autoplay) {
      // The script (or the autoplay) moves time; every frame it runs is shown at the game's pace.
      eng::sdl::FrameClock pace;
      bool closed = false;
      auto showFrame = [&]() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
          if (e.type == SDL_QUIT && !closed) {
            // The person closed the window: the run ends here instead of racing on unseen.
            closed = true;
            eng::Director::instance().end();
          }
          if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            eng::Director::instance().setFrameSize(window->size());
        }
        if (closed) return;
        Uint64 start = SDL_GetPerformanceCounter();
        loop.drawFrame();
        SDL_RenderPresent(window->renderer());
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(SDL_GetPerformanceFrequency());
        if (pace.interval() - spent > 0.002) SDL_Delay(static_cast<Uint32>((pace.interval() - spent) * 1000));
      };
      drawEachFrame = showFrame;
      eng::Director::instance().setDrawHandler(drawEachFrame);
      code = runScriptAndOutputs(o, session, shot, in, out, err);
      if (closed && code == 0) {
        err << "cooking: the window was closed before the " << (o.autoplay ? "autoplay" : "script") << " ended\n";
        code = 1;
      }
      drawEachFrame = nullptr;
      eng::Director::instance().setDrawHandler(nullptr);
    } else {
      loop.run();
      code = runScriptAndOutputs(o, session, shot, in, out, err);
    }
  }
  session.shutdown();
  window.reset();
  SDL_Quit();
  return code;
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
  if (options->ads == eng::AdServiceKind::Host && !eng::hostAdService()) {
    err << "cooking: --ads host needs the ad service of a host that loaded the game as a library "
           "(the Android app); this process has none\n";
    return 2;
  }
  eng::Log::setEcho(options->verbose);
  if (!options->resources.empty()) useResourceFolders(options->resources);
  return options->headless ? runHeadless(*options, in, out, err) : runWindow(*options, in, out, err);
}

}  // namespace app
