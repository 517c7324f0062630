// The Android side hands its ad service over once, when it loads the game's library; a game run
// with `--ads host` must find it at every launch, a relaunch too, because the relaunch takes the
// installed bridge down.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/GameSession.h"
#include "platform/ads/AdService.h"
#include "platform/ads/AdServices.h"
#include "platform/ads/RecordingAdService.h"
#include "tests/app/Subprocess.h"

namespace {

TEST(HostAdService, EveryLaunchOfAHostRunUsesTheServiceTheHostHandedOver) {
  testing_support::TempFolder dir;
  auto host = std::make_shared<eng::RecordingAdService>();
  eng::setHostAdService(host);
  {
    app::SessionSettings settings;
    settings.dataFolder = dir.file("data");
    settings.ads = eng::AdServiceKind::Host;
    app::GameSession session(settings);
    session.boot();
    EXPECT_EQ(eng::adService(), host);
    EXPECT_FALSE(host->methodsCalled().empty()) << "the title screen hides the banners through it";

    host->clearCalls();
    session.relaunch();
    EXPECT_EQ(eng::adService(), host);
    EXPECT_FALSE(host->methodsCalled().empty());
    session.shutdown();
    EXPECT_EQ(eng::adService(), nullptr);
  }
  EXPECT_EQ(eng::hostAdService(), host) << "kept for a later start in the same process";
  eng::setHostAdService(nullptr);
  EXPECT_EQ(eng::makeAdService(eng::AdServiceKind::Host), nullptr);
}

}  // namespace
