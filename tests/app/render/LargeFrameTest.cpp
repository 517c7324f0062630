// Large frames: SDL 2.26's software triangle blitter reads outside the texture once a textured
// triangle is large (texture side x area past 2^28), which a skewed picture in a big portrait
// frame reaches. The renderer splits such triangles; these draw and shoot at phone and tablet
// sizes under the address sanitizer.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "engine/Sprite.h"
#include "platform/sdl/TriangleGeometry.h"
#include "tests/app/render/RenderFixture.h"

namespace render_test {
namespace {

struct FrameCase {
  int width, height;
};
// Portrait sizes that crashed, the ones next to them that did not, and landscape ones.
const FrameCase kFrames[] = {{1600, 1600}, {1440, 2560}, {1242, 2688}, {2000, 2000}, {1500, 1500},
                             {1080, 1920}, {2560, 1440}, {2688, 1242}, {1920, 1080}, {2732, 2048}};

eng::Size designFor(const FrameCase& f) {
  return f.width > f.height ? eng::Size{1400, 768} : eng::Size{768, 1400};
}

class LargeFrame : public RenderFixture {};

TEST_F(LargeFrame, ASkewedLargePictureShowsItsOwnPixelsAtEveryFrameSize) {
  writePicture("big.png", 1024, 1024, kRed, kBlue);
  for (const FrameCase& f : kFrames) {
    eng::Director::instance().reset();
    eng::Director::instance().setFitMode(eng::FitMode::Exact);  // stretched: the largest triangles
    const eng::Size design = designFor(f);
    setSizes({static_cast<float>(f.width), static_cast<float>(f.height)}, design);
    eng::Layer* layer = runScene();
    // A turned child of an unevenly stretched parent: the skewed path, two large triangles.
    auto holder = eng::Node::create();
    holder->setPosition(design.width / 2, design.height / 2);
    holder->setScale(1.3f, 0.9f);
    layer->addChild(holder);
    auto big = eng::Sprite::create("big.png");
    big->setAnchorPoint({0.5f, 0.5f});
    big->setRotation(25);
    eng::Sprite* s = big.get();
    holder->addChild(big);
    draw();
    const std::string size = std::to_string(f.width) + "x" + std::to_string(f.height);
    for (float y : {200.0f, 512.0f, 820.0f}) {
      eng::Vec2 left = s->convertToWorldSpace({256, y}), right = s->convertToWorldSpace({768, y});
      EXPECT_TRUE(close(at(left.x, left.y), kRed)) << size << " left half at " << y << ": " << at(left.x, left.y);
      EXPECT_TRUE(close(at(right.x, right.y), kBlue)) << size << " right half at " << y << ": " << at(right.x, right.y);
    }
  }
}

TEST(TriangleSplit, PiecesStayBelowTheLimitAndCoverTheSameArea) {
  const SDL_Color white{255, 255, 255, 255};
  const SDL_Vertex quad[4] = {{{0, 0}, white, {0, 0}}, {{2400, 300}, white, {1, 0}},
                              {{200, 2600}, white, {0, 1}}, {{2600, 2900}, white, {1, 1}}};
  const int idx[6] = {0, 1, 2, 2, 1, 3};
  const double limit = eng::sdl::safeTriangleArea(1024);
  auto pieces = eng::sdl::splitLargeTriangles(quad, 4, idx, 6, limit);
  ASSERT_EQ(pieces.size() % 3, 0u);
  EXPECT_GT(pieces.size(), 6u);
  double total = 0;
  for (size_t i = 0; i < pieces.size(); i += 3) {
    const auto &a = pieces[i].position, &b = pieces[i + 1].position, &c = pieces[i + 2].position;
    double area = std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    EXPECT_LE(area, limit);
    total += area;
  }
  EXPECT_NEAR(total, 2400.0 * 2900 - 300.0 * 2600, 1.0);  // the parallelogram's area
  // A small triangle is passed through as it is.
  EXPECT_EQ(eng::sdl::splitLargeTriangles(quad, 3, nullptr, 0, 1e12).size(), 3u);
}

TEST(LargeFrameShots, TheGameShootsItsTitleScreenAtEveryFrameSize) {
  for (const FrameCase& f : kFrames) {
    testing_support::TempFolder dir;
    const std::string size = std::to_string(f.width) + "x" + std::to_string(f.height);
    const std::string shot = dir.file("shot.png");
    auto r = testing_support::runProcess({COOKING_EXE, "--headless", "--data", dir.file("data"), "--size", size, "--script", "-"},
                                         "wait 0.5\nshot " + shot + "\nwait 1\nshot " + shot + "\n");
    EXPECT_EQ(r.exitCode, 0) << size << ": " << r.err.substr(0, 2000);
    SDL_Surface* png = IMG_Load(shot.c_str());
    ASSERT_NE(png, nullptr) << size;
    EXPECT_EQ(png->w, f.width);
    EXPECT_EQ(png->h, f.height);
    SDL_FreeSurface(png);
  }
}

}  // namespace
}  // namespace render_test
