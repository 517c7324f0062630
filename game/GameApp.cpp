#include "game/GameApp.h"

#include <memory>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/UserSettings.h"
#include "game/GlobalVariables.h"
#include "game/screens/MainScreen.h"
#include "game/Plinkad.h"

namespace {
GameApp* gInstance = nullptr;
int gLive = 0;

// The process-wide owner the native entry keeps the application object in.
std::unique_ptr<GameApp>& owner() {
  static std::unique_ptr<GameApp> app;
  return app;
}

struct DeviceRow {
  int w, h;
  bool isIphone5;
};
// Known phone sizes; either orientation matches, the first matching row wins.
constexpr DeviceRow kDevices[] = {
    {2048, 1536, false}, {960, 640, false}, {1136, 1280, true}, {1334, 750, true}, {2208, 1242, true},
};
}  // namespace

GameApp::GameApp() {
  gInstance = this;
  ++gLive;
}

GameApp::~GameApp() {
  --gLive;
  if (gInstance == this) gInstance = nullptr;
}

GameApp* GameApp::instance() { return gInstance; }

int GameApp::liveCount() { return gLive; }

void GameApp::initGLContextAttrs() {
  eng::SurfaceAttributes a;
  a.red = a.green = a.blue = a.alpha = 8;
  a.depth = 24;
  a.stencil = 8;
  a.multisampling = 0;
  eng::Director::instance().setSurfaceAttributes(a);
}

bool GameApp::applicationDidFinishLaunching() {
  auto& director = eng::Director::instance();
  // A view to draw into (the desktop made its window already; headless makes one here).
  if (!director.hasView()) director.setView("Cooking");
  // No frame statistics; 60 frames a second.
  director.setDisplayStats(false);
  director.setAnimationInterval(1.0 / 60);
  // The landscape design space, kept in proportion in any window: a portrait window shows it
  // fitted inside, so every object is on screen. Only the exact fit, which stretches each axis
  // on its own, turns to a portrait design space on a window not wider than tall.
  eng::Size frame = director.frameSize();
  const bool portrait = director.fitMode() == eng::FitMode::Exact && !(frame.width > frame.height);
  director.setDesignResolution(portrait ? eng::Size{768, 1400} : eng::Size{1400, 768});
  // The music starts here and is never stopped; only its volume changes.
  eng::Audio::instance().playBackgroundMusic("Cooking_BG.mp3", true);
  // The phone screen class (isIphone5) from the window size.
  checkDevice();
  // First-run defaults, and levels 1 to 3 always open: one durable write, so a first
  // launch stays quick and a kill leaves either no defaults or all of them.
  auto& settings = eng::userSettings();
  settings.batch([&] {
    if (!settings.getBool(kKeyIsFirst, false)) {
      settings.setBool(kKeyIsFirst, true);
      for (int n = 1; n <= kStoredLevelKeys; ++n) settings.setBool(levelOpenKey(n), false);
    }
    for (int n = 1; n <= 3; ++n) settings.setBool(levelOpenKey(n), true);
  });
  // The title screen first.
  director.runWithScene(MainScreen::createScene());
  return true;
}

void GameApp::applicationDidEnterBackground() {
  eng::Director::instance().stopAnimation();
  eng::Audio::instance().setEffectsVolume(0);
  eng::Audio::instance().setBackgroundMusicVolume(0);
}

void GameApp::applicationWillEnterForeground() {
  // The title screen's mute toggle is not consulted: music always comes back at 0.7.
  eng::Director::instance().startAnimation();
  eng::Audio::instance().setBackgroundMusicVolume(0.7f);
  eng::Audio::instance().setEffectsVolume(1.0f);
}

void GameApp::checkDevice() {
  eng::Size s = eng::Director::instance().winSize();
  int w = static_cast<int>(s.width), h = static_cast<int>(s.height);
  for (const auto& row : kDevices) {
    if ((w == row.w && h == row.h) || (w == row.h && h == row.w)) {
      isIphone5 = row.isIphone5;
      return;
    }
  }
}

void GameApp::GetBannerHeight(eng::Node* layer) {
  if (!layer) return;
  if (layer->scaleY() == 1.0f) {
    layer->setAnchorPoint({0.5f, 0.0f});
    int height = Plinkad::getBannerHeight();
    // Once squeezed to 0.9 a layer stays there; a layer at 1.0 is squeezed at the first call
    // that finds a banner.
    layer->setScaleY(height >= 1 ? 0.9f : 1.0f);
  }
  eng::Log::debug("Scene_TAG", eng::format("Scene_TAG %f", static_cast<double>(layer->scaleY())));
  eng::Log::debug("Scene_TAG", eng::format("Scene_TAG  Plinkad::getBannerHeight() %d", Plinkad::getBannerHeight()));
}

void cookingNativeEntry() {
  eng::Log::debug("main", "native library initialised: creating the application");
  owner().reset();
  owner() = std::make_unique<GameApp>();
}

void cookingNativeShutdown() { owner().reset(); }
