#include "app/GameSession.h"

#include <unistd.h>

#include "engine/Assets.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/System.h"
#include "engine/UserSettings.h"
#include "game/GameApp.h"
#include "game/shop/ShopingView.h"
#include "game/SharedStateReset.h"

namespace app {

const char* adKindName(eng::AdServiceKind kind) {
  switch (kind) {
    case eng::AdServiceKind::Desktop: return "desktop";
    case eng::AdServiceKind::NoFill: return "nofill";
    case eng::AdServiceKind::Script: return "script";
    case eng::AdServiceKind::None: return "none";
    case eng::AdServiceKind::Host: return "host";
  }
  return "none";
}

GameSession::GameSession(SessionSettings settings) : settings_(std::move(settings)) {}

GameSession::~GameSession() { shutdown(); }

eng::RecordingAdService* GameSession::recordingAds() const {
  return dynamic_cast<eng::RecordingAdService*>(adService_.get());
}

eng::DesktopAdService* GameSession::desktopAds() const { return dynamic_cast<eng::DesktopAdService*>(adService_.get()); }

void GameSession::boot() {
  if (running_) return;
  running_ = true;
  ++launches_;
  auto& director = eng::Director::instance();

  // Backends first: the launch sequence plays music, writes settings and calls the ad service.
  eng::System::instance().setUrlOpener(settings_.urlOpener ? settings_.urlOpener
                                                           : std::function<bool(const std::string&)>([](const std::string&) { return true; }));
  adService_ = eng::makeAdService(settings_.ads);
  if (auto* recording = recordingAds()) recording->setClock([] { return eng::Director::instance().time(); });
  eng::setAdService(adService_);
  eng::openUserSettings(settings_.dataFolder);
  if (settings_.seed) {
    eng::seedRandom(*settings_.seed);
    setShoppingClockSeedForTests(*settings_.seed);  // the shopping list's clock reading too
  }

  director.setFrameSize(settings_.frameSize);
  director.setFitMode(settings_.fit);
  cookingNativeEntry();
  GameApp::instance()->initGLContextAttrs();
  if (settings_.makeView) settings_.makeView();
  // The sound backend after the view: a desktop opens its sound device while its window is made.
  eng::Audio::instance().setBackend(settings_.audio ? settings_.audio() : nullptr);
  GameApp::instance()->applicationDidFinishLaunching();
}

void GameSession::endProcessState() {
  if (!running_) return;
  running_ = false;
  // A killed process writes nothing more. Whatever the screens' teardown would still store goes
  // to a scrap folder that is thrown away, never to the game's data folder.
  char scrapName[] = "/tmp/cooking-teardown-XXXXXX";
  std::filesystem::path scrap;
  if (char* made = mkdtemp(scrapName)) scrap = made;
  if (!scrap.empty()) eng::openUserSettings(scrap);
  eng::Director::instance().reset();
  cookingNativeShutdown();
  eng::closeUserSettings();
  std::error_code ec;
  if (!scrap.empty()) std::filesystem::remove_all(scrap, ec);

  eng::setAdService(nullptr);
  adService_.reset();  // a desktop service joins its thread here
  eng::Audio::instance().reset();
  eng::Audio::instance().setBackend(nullptr);
  eng::System::instance().reset();
  eng::Assets::instance().clearMissing();
  eng::Log::clear();
  resetSharedStateForTests();
  setShoppingClockSeedForTests(std::nullopt);
}

void GameSession::relaunch() {
  endProcessState();
  boot();
}

void GameSession::shutdown() { endProcessState(); }

}  // namespace app
