// The picture textures of a window stay under a budget: the pictures of screens that have left
// are freed once idle, least recently drawn first, and drawn right again when they come back;
// a screen larger than the budget still draws every picture.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "platform/sdl/PictureDecoding.h"
#include "platform/sdl/ScenePreloader.h"
#include "platform/sdl/TextureCache.h"
#include "tests/app/render/RenderFixture.h"

namespace render_test {
namespace {

using eng::sdl::TextureCache;

constexpr size_t kPictureBytes = 100 * 100 * 4;

class TextureBudget : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    writePicture("red.png", 100, 100, kRed, kRed);
    writePicture("blue.png", 100, 100, kBlue, kBlue);
    writePicture("white.png", 100, 100, kWhite, kWhite);
  }
  // A screen of its own showing these pictures side by side from (100, 100), 150 apart.
  void show(std::initializer_list<const char*> pictures) {
    auto scene = eng::Scene::create();
    float x = 100;
    for (const char* p : pictures) {
      auto s = eng::Sprite::create(p);
      s->setPosition(x, 100);
      scene->addChild(s);
      x += 150;
    }
    eng::Director::instance().replaceScene(scene);
    eng::Director::instance().mainLoop(1.0 / 60);
  }
  void drawFrames(unsigned long n) {
    for (unsigned long i = 0; i < n; ++i) draw();
  }
  TextureCache& cache() { return shot_.sceneRenderer()->textures(); }
};

TEST_F(TextureBudget, PicturesOfAScreenThatHasLeftAreFreedAndComeBackWhenItDoes) {
  show({"red.png", "white.png"});
  draw();
  cache().setPictureBudget(2 * kPictureBytes);
  EXPECT_EQ(cache().pictureBytes(), 2 * kPictureBytes);

  show({"blue.png", "white.png"});
  drawFrames(TextureCache::kKeepFrames + 2);
  // Over the budget by the red picture, idle since its screen left: freed; the rest is drawn.
  EXPECT_EQ(cache().pictureCount(), 2u);
  EXPECT_EQ(cache().pictureBytes(), 2 * kPictureBytes);
  EXPECT_TRUE(close(at(100, 100), kBlue)) << at(100, 100);
  EXPECT_TRUE(close(at(250, 100), kWhite)) << at(250, 100);

  show({"red.png"});
  draw();
  EXPECT_TRUE(close(at(100, 100), kRed)) << "loaded again: " << at(100, 100);
}

TEST_F(TextureBudget, AScreenLargerThanTheBudgetStillDrawsEveryPicture) {
  show({"red.png", "blue.png", "white.png"});
  draw();
  cache().setPictureBudget(1);
  drawFrames(TextureCache::kKeepFrames * 2);
  EXPECT_EQ(cache().pictureCount(), 3u);
  EXPECT_TRUE(close(at(100, 100), kRed)) << at(100, 100);
  EXPECT_TRUE(close(at(250, 100), kBlue)) << at(250, 100);
  EXPECT_TRUE(close(at(400, 100), kWhite)) << at(400, 100);
}

TEST_F(TextureBudget, UnderTheBudgetNothingIsFreed) {
  show({"red.png"});
  draw();
  show({"blue.png"});
  drawFrames(TextureCache::kKeepFrames + 2);
  EXPECT_EQ(cache().pictureCount(), 2u);
}

}  // namespace
}  // namespace render_test

namespace render_test {
namespace {

// A screen's pictures are decoded together before its first frame, or (the launch's first
// screen) on other threads while the renderer is made; each must still draw as it would alone,
// and a broken file among them must still give its placeholder, said once.
class PicturesLoadedTogether : public TextureBudget, public testing::WithParamInterface<bool> {};

TEST_P(PicturesLoadedTogether, DrawAsEachWouldAlone) {
  {
    // A PNG header that claims 100 x 100, then no picture: only the decoder finds out.
    const unsigned char header[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13,
                                      'I',  'H', 'D', 'R', 0,    0,    0,    100,  0, 0, 0, 100};
    std::ofstream broken(resources_.file("broken.png"), std::ios::binary);
    broken.write(reinterpret_cast<const char*>(header), sizeof header);
    broken << "not a picture";
  }
  addManifestLine("broken.png | 100x100 | rounded | #00ff00 |");
  show({});
  draw();  // the renderer, made by the first frame
  show({"red.png", "blue.png", "broken.png", "white.png"});
  if (GetParam()) {
    eng::sdl::PictureDecoding early(eng::sdl::picturesDrawnBy(eng::Director::instance().runningScene()));
    cache().adopt(early);
    EXPECT_EQ(cache().pictureCount(), 3u) << "the three good pictures are held before the first draw";
  }
  draw();
  EXPECT_TRUE(close(at(100, 100), kRed)) << at(100, 100);
  EXPECT_TRUE(close(at(250, 100), kBlue)) << at(250, 100);
  EXPECT_TRUE(close(at(400, 100), {0, 255, 0}, 40)) << "the placeholder: " << at(400, 100);
  EXPECT_TRUE(close(at(550, 100), kWhite)) << at(550, 100);
  draw();
  EXPECT_EQ(cache().pictureCount(), 4u) << "each picture is held once";
  int said = 0;
  for (const auto& e : eng::Log::errors()) said += e.find("broken.png") != std::string::npos;
  EXPECT_EQ(said, 1);
}

INSTANTIATE_TEST_SUITE_P(TextureBudget, PicturesLoadedTogether, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& param) {
                           return param.param ? "DecodedWhileTheRendererIsMade" : "DecodedAtTheFirstDraw";
                         });

}  // namespace
}  // namespace render_test
