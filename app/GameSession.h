#pragma once
// One run of the game in this process: picks the backends (audio, address opener, ad service,
// stored-settings folder, random seed), boots GameApp in the launch order, and can end it as if
// the process were killed and boot it again (a script's `relaunch`).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Audio.h"
#include "engine/Geometry.h"
#include "engine/Viewport.h"
#include "platform/ads/AdService.h"
#include "platform/ads/AdServices.h"
#include "platform/ads/DesktopAdService.h"
#include "platform/ads/RecordingAdService.h"

namespace app {

struct SessionSettings {
  std::filesystem::path dataFolder;
  eng::Size frameSize{1400, 768};
  eng::FitMode fit = eng::FitMode::Keep;
  std::optional<uint32_t> seed;
  eng::AdServiceKind ads = eng::AdServiceKind::Script;
  // A fresh audio backend for each launch (nullptr: recorded only, nothing played), asked for once
  // the view is made and before the launch sequence runs.
  std::function<std::unique_ptr<eng::AudioBackend>()> audio;
  // Opens web addresses (empty: recorded only, nothing opened).
  std::function<bool(const std::string&)> urlOpener;
  // Makes the view before launch (a window); it may change the frame size to the window's.
  std::function<void()> makeView;
};

class GameSession {
 public:
  explicit GameSession(SessionSettings settings);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // The boot order: backends, frame size, native entry, surface attributes, view, launch.
  void boot();
  // Ends the game without any further store write and boots it again on the same folder.
  void relaunch();
  // Ends the game and puts the engine back to its starting state.
  void shutdown();

  const SessionSettings& settings() const { return settings_; }
  eng::AdServiceKind adKind() const { return settings_.ads; }
  // Set for --ads script / desktop / nofill respectively.
  eng::RecordingAdService* recordingAds() const;
  eng::DesktopAdService* desktopAds() const;
  unsigned launches() const { return launches_; }

 private:
  void endProcessState();

  SessionSettings settings_;
  std::shared_ptr<eng::AdService> adService_;
  bool running_ = false;
  unsigned launches_ = 0;
};

// The name --ads takes for a kind.
const char* adKindName(eng::AdServiceKind kind);

}  // namespace app
