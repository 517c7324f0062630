// The whole game played by the autoplay with its frames drawn, as in a window: the picture
// textures of the screens that have left are freed, so a child playing every level ends on the
// level select holding no more than the budget (the memory a phone would kill the game for).
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>

#include "app/AutoplayRun.h"
#include "app/GameSession.h"
#include "engine/Director.h"
#include "platform/sdl/SceneRenderer.h"
#include "tests/app/Subprocess.h"

namespace {

struct SoftwareTarget {
  // A small output keeps the run short: textures are the pictures' own size whatever it is.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 175, 96, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  std::unique_ptr<eng::sdl::SceneRenderer> scene = renderer ? std::make_unique<eng::sdl::SceneRenderer>(renderer) : nullptr;
  ~SoftwareTarget() {
    scene.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
};

std::string screenName() {
  eng::Scene* s = eng::Director::instance().runningScene();
  return s && !s->children().empty() ? s->children().front()->className() : "";
}

}  // namespace

TEST(WholeGameDrawn, EndsOnTheLevelSelectHoldingNoMorePicturesThanTheBudget) {
  SoftwareTarget target;
  ASSERT_TRUE(target.scene) << SDL_GetError();
  testing_support::TempFolder dir;
  app::SessionSettings settings;
  settings.dataFolder = dir.file("data");
  settings.seed = 7;
  settings.ads = eng::AdServiceKind::Script;
  app::GameSession session(settings);
  session.boot();
  auto& textures = target.scene->textures();
  size_t most = 0;
  unsigned long frame = 0;
  app::AutoplayExtras extras;
  extras.afterFrame = [&] {
    if (++frame % 8 != 0) return;  // every eighth frame: each screen is still drawn for seconds
    target.scene->drawDirector();
    most = std::max(most, textures.pictureBytes());
  };
  const std::string stuck = app::runAutoplay(1, 5, true, extras);
  ASSERT_EQ(stuck, "");
  EXPECT_GT(most, textures.pictureBudget()) << "the game's screens together are larger than the budget";
  // Three seconds on the level select: the kitchen and the supermarket have left.
  for (int f = 0; f < 180; ++f) {
    eng::Director::instance().mainLoop(1.0 / 60);
    target.scene->drawDirector();
  }
  EXPECT_EQ(screenName(), "Level_Screen");
  EXPECT_LE(textures.pictureBytes(), textures.pictureBudget());
  EXPECT_GT(textures.pictureCount(), 0u);
  session.shutdown();
}
