#include "app/GameHost.h"

#include <SDL2/SDL.h>

#include <memory>
#include <optional>

#include "engine/Assets.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/text/FontLibrary.h"
#include "game/GameApp.h"
#include "platform/sdl/DesktopLoop.h"
#include "platform/sdl/DesktopWindow.h"
#include "platform/sdl/FrameClock.h"
#include "platform/sdl/MixerAudio.h"
#include "platform/sdl/PictureDecoding.h"
#include "platform/sdl/ScenePreloader.h"
#include "platform/sdl/SoftwareShot.h"
#include "platform/sdl/SoundOpening.h"
#include "platform/sdl/UrlOpener.h"

namespace app {
namespace {
constexpr eng::Size kDefaultSize{1400, 768};
constexpr const char* kWindowTitle = "Cooking";
constexpr const char* kViewName = "cooking";
}  // namespace

void useResourceFolders(const std::vector<std::filesystem::path>& folders) {
  if (folders.empty()) return;
  eng::Assets::instance().setResourceFolders(folders);
  eng::FontLibrary::shared().setResourceRoot(folders.front().string());
}

int runInWindow(SessionSettings s, std::optional<eng::Size> size, std::ostream& err, const WindowDriver& driver) {
  if (SDL_Init(SDL_INIT_EVENTS) != 0) {
    err << "cooking: " << SDL_GetError() << "\n";
    return 1;
  }
  s.frameSize = size ? *size : kDefaultSize;
  // The sound device opens on a thread of its own while the window is made and the title screen
  // built; the first boot takes that device, a relaunch opens it again.
  auto sound = std::make_shared<eng::sdl::SoundOpening>();
  s.audio = [sound]() -> std::unique_ptr<eng::AudioBackend> { return sound->take(); };
  s.urlOpener = eng::sdl::openUrlInBrowser;

  std::unique_ptr<eng::sdl::DesktopWindow> window;
  std::string windowError;
  std::function<void()> drawEachFrame;  // a driven run shows every frame it steps
  const bool fit = !size;
  // Made once; a relaunch finds the window already there and only names the view again (and
  // sets the draw handler again, which the relaunch's director reset dropped).
  s.makeView = [&window, &windowError, &drawEachFrame, fit]() {
    auto& director = eng::Director::instance();
    if (!window && windowError.empty()) {
      SDL_InitSubSystem(SDL_INIT_VIDEO);
      eng::Size wanted = director.frameSize();
      if (fit) wanted = eng::sdl::DesktopWindow::fitToDisplay(wanted);
      window = eng::sdl::DesktopWindow::create(kWindowTitle, wanted, director.surfaceAttributes(), windowError,
                                               /*withRenderer=*/false);
    }
    if (!window) return;
    director.setFrameSize(window->size());
    director.setView(kViewName);
    if (drawEachFrame) director.setDrawHandler(drawEachFrame);
  };

  GameSession session(std::move(s));
  session.boot();
  // The renderer is made once the title screen is built, while other threads decode the pictures
  // its first frame draws: making the renderer is most of a window's set-up.
  std::optional<eng::sdl::PictureDecoding> firstPictures;
  if (window) {
    firstPictures.emplace(eng::sdl::picturesDrawnBy(eng::Director::instance().runningScene()));
    if (!window->makeRenderer(windowError)) window.reset();
  }
  if (!window) {
    firstPictures.reset();
    err << "cooking: " << windowError << "\n";
    if (!driver.noWindowAdvice.empty()) err << driver.noWindowAdvice << "\n";
    session.shutdown();
    sound->finish();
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
    loop.sceneRenderer().textures().adopt(*firstPictures);
    firstPictures.reset();
    WindowShot shot = [&](const std::string& path, std::string& error) {
      loop.drawFrame();
      return eng::sdl::saveRendererPng(window->renderer(), path, error);
    };
    if (driver.drive) {
      // The driver moves time; every frame it runs is shown at the game's pace.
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
      code = driver.drive(session, shot, [&closed] { return closed; });
      drawEachFrame = nullptr;
      eng::Director::instance().setDrawHandler(nullptr);
    } else {
      loop.run();
      if (driver.afterPlay) code = driver.afterPlay(session, shot);
    }
  }
  session.shutdown();
  window.reset();
  sound->finish();
  SDL_Quit();
  return code;
}

}  // namespace app
