// The cooking game in a web browser. The page's address picks the options (app/PageOptions.h);
// the browser calls one frame per display frame (emscripten_set_main_loop) and main() returns
// at once. The autoplay is a sequence that steps frames itself: it runs inside one call that
// gives the browser back its turn once per display frame (Asyncify), drawing the latest frame.
// Only the page's autoplay build has it (COOKING_WEB_AUTOPLAY): Asyncify makes the program half
// as large again, and a player's download stays without it.
// The page's script (platform/web/page/) mounts the stored progress, fits the canvas, unlocks
// sound and hears what the game reports.
#include <emscripten.h>
#include <SDL2/SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/AutoplayRun.h"
#include "app/GameSession.h"
#include "app/PageOptions.h"
#include "app/StateDump.h"
#include "engine/Assets.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/text/FontLibrary.h"
#include "game/GameApp.h"
#include "platform/ads/RecordingAdService.h"
#include "platform/sdl/DesktopLoop.h"
#include "platform/sdl/DesktopWindow.h"
#include "platform/sdl/MixerAudio.h"
#include "platform/sdl/UrlOpener.h"
#include "platform/web/BrowserStorage.h"

EM_JS(char*, page_query, (), {
  var q = location.search;
  var n = lengthBytesUTF8(q) + 1;
  var p = _malloc(n);
  stringToUTF8(q, p, n);
  return p;
});
EM_JS(void, page_report, (int ok, const char* text), { Module.cookingReport(!!ok, UTF8ToString(text)); });
EM_JS(void, page_game_ended, (), { Module.cookingEnded(); });
#ifdef COOKING_WEB_AUTOPLAY
// Resolves at the browser's next display frame.
EM_ASYNC_JS(void, next_display_frame, (), { await new Promise(function(resolve) { requestAnimationFrame(resolve); }); });
#endif

namespace {

constexpr eng::Size kDesignSize{1400, 768};

struct WebGame {
  app::PageOptions options;
  std::unique_ptr<app::GameSession> session;
  std::unique_ptr<eng::sdl::DesktopWindow> window;
  std::unique_ptr<eng::sdl::DesktopLoop> loop;
  std::string windowError;
  bool ended = false;  // the game ended itself; nothing of it is left to ask
};
WebGame* game = nullptr;  // lives as long as the page


void endGame() {
  game->ended = true;
  game->loop.reset();
  game->session->shutdown();
  game->window.reset();
  page_game_ended();
}

void frame() {
  if (eng::web::storageBusy()) return;  // what the store changed last is not kept yet
  if (!game->loop->frame()) {
    emscripten_cancel_main_loop();
    endGame();
  }
}

#ifdef COOKING_WEB_AUTOPLAY
// The autoplay runs as fast as the browser lets it, showing the newest frame at each display
// frame; it steps game frames for this long between two display frames.
constexpr double kAutoplayStepSeconds = 0.012;

double seconds() { return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency()); }

void runAutoplayInPage() {
  double shown = seconds();
  auto afterFrame = [&shown] {
    while (eng::web::storageBusy()) next_display_frame();
    if (seconds() - shown < kAutoplayStepSeconds) return;
    SDL_Event e;
    while (SDL_PollEvent(&e))  // the autoplay plays alone; only the canvas size matters
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        eng::Director::instance().setFrameSize(game->window->size());
    game->loop->drawFrame();
    SDL_RenderPresent(game->window->renderer());
    next_display_frame();
    shown = seconds();
  };
  const auto& o = game->options;
  app::AutoplayExtras extras;
  extras.afterFrame = afterFrame;
  std::string stuck = app::runAutoplay(o.firstLevel, o.lastLevel, game->session->recordingAds() != nullptr, extras);
  game->loop->drawFrame();
  SDL_RenderPresent(game->window->renderer());
  while (eng::web::storageBusy()) next_display_frame();
  std::string levels = o.firstLevel == o.lastLevel ? "level " + std::to_string(o.firstLevel)
                                                   : "levels " + std::to_string(o.firstLevel) + " to " + std::to_string(o.lastLevel);
  if (stuck.empty()) {
    page_report(1, ("autoplay: " + levels + " played to the end").c_str());
  } else {
    eng::Log::error("autoplay: " + stuck);
    page_report(0, ("autoplay: stuck on " + levels + ": " + stuck).c_str());
  }
  // The game goes on from where the autoplay left it, for whoever watches.
  emscripten_set_main_loop(frame, 0, false);
}
#endif

}  // namespace

// For the page's script and its tests: the game's state as JSON (the desktop's --dump), the
// ad service's events when the page scripts them, and the browser's back gesture.
extern "C" EMSCRIPTEN_KEEPALIVE const char* cooking_state_json() {
  static std::string json;
  json = game && game->session && !game->ended ? app::stateDumpJson(*game->session) : std::string("{}");
  return json.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE int cooking_ad_event(const char* event) {
  if (!game || game->ended || !game->session || !game->session->recordingAds() || !event) return 0;
  const auto known = eng::rewardedVideoEventFromName(event);
  if (!known) return 0;  // not a rewarded-video event
  eng::RecordingAdService::fire(*known);
  return 1;
}

extern "C" EMSCRIPTEN_KEEPALIVE void cooking_back() {
  if (!game || game->ended) return;
  auto& dispatcher = eng::Director::instance().dispatcher();
  dispatcher.queueKey(eng::KeyCode::Back, true);
  dispatcher.queueKey(eng::KeyCode::Back, false);
}

int main() {
  char* query = page_query();
  std::string error;
  auto options = app::parsePageOptions(query ? query : "", error);
  std::free(query);
  if (!options) {
    eng::Log::error("page address: " + error);
    page_report(0, error.c_str());
    return 1;
  }
  // Errors always reach the console; the page's script shows the rest only when asked
  // (and notes the first drawn frame).
  eng::Log::setEcho(true);
  if (SDL_Init(SDL_INIT_EVENTS) != 0) {
    page_report(0, SDL_GetError());
    return 1;
  }
  eng::web::keepStoreInBrowser();
  // Where the page's package puts them (cmake/web/GatherFiles.cmake).
  eng::Assets::instance().setResourceFolders({"/Resources"});
  eng::Assets::instance().setArtFolder("/art");
  eng::FontLibrary::shared().setResourceRoot("/Resources");

  game = new WebGame();
  game->options = *options;
  app::SessionSettings s;
  s.dataFolder = eng::web::kDataFolder;
  s.frameSize = kDesignSize;
  s.seed = options->seed;
  s.ads = options->ads;
  s.audio = []() -> std::unique_ptr<eng::AudioBackend> { return eng::sdl::MixerAudio::open(); };
  s.urlOpener = eng::sdl::openUrlInBrowser;
  s.makeView = [] {
    auto& director = eng::Director::instance();
    if (!game->window && game->windowError.empty()) {
      SDL_InitSubSystem(SDL_INIT_VIDEO);
      // The page has sized the canvas already; the window takes that size.
      game->window = eng::sdl::DesktopWindow::create("Cooking", director.frameSize(), director.surfaceAttributes(),
                                                     game->windowError);
    }
    if (!game->window) return;
    director.setFrameSize(game->window->size());
    director.setView("cooking");
  };
  game->session = std::make_unique<app::GameSession>(std::move(s));
  game->session->boot();
  if (!game->window) {
    eng::Log::error("cannot draw in the page: " + game->windowError);
    page_report(0, ("cannot draw in the page: " + game->windowError).c_str());
    return 1;
  }
  eng::sdl::DesktopHooks hooks;
  hooks.enterBackground = [] {
    if (GameApp* a = GameApp::instance()) a->applicationDidEnterBackground();
  };
  hooks.enterForeground = [] {
    if (GameApp* a = GameApp::instance()) a->applicationWillEnterForeground();
  };
  hooks.ads = [] { return game->session->desktopAds() ? game->session->desktopAds()->screenState() : eng::AdScreenState{}; };
  game->loop = std::make_unique<eng::sdl::DesktopLoop>(*game->window, hooks);

  if (options->autoplay) {
#ifdef COOKING_WEB_AUTOPLAY
    // After main() has returned: the autoplay gives the browser its turns from a callback.
    emscripten_async_call([](void*) { runAutoplayInPage(); }, nullptr, 0);
#else
    page_report(0, "this build of the game has no autoplay (the page loads cooking-autoplay.js for it)");
#endif
  } else {
    emscripten_set_main_loop(frame, 0, false);
  }
  return 0;
}
