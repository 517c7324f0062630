// Every window shape a child's device has: the design rectangle keeps its proportions, centred;
// the margins show the scene's background, never black and never an object lying outside the
// design rectangle; the stretched fit is still there when asked for.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Button.h"
#include "engine/Sprite.h"
#include "tests/app/render/RenderFixture.h"

namespace render_test {
namespace {

struct WindowCase {
  const char* what;
  float width, height;
};
const WindowCase kWindows[] = {{"design size", 1400, 768},   {"20:9 phone", 2340, 1080}, {"4:3 tablet", 2048, 1536},
                               {"portrait phone", 1080, 1920}, {"small portrait phone", 720, 1280}};

constexpr Rgb kGreen{0, 255, 0};

class KeptProportions : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    writePicture("sky.png", 1400, 768, kBlue, kBlue);
    writePicture("square.png", 200, 200, kRed, kRed);
    writePicture("outside.png", 100, 100, kGreen, kGreen);
  }
  // A scene with a background (sky blue) over the whole design rectangle, a square in its middle and a
  // picture just beyond its right edge.
  void build(float windowW, float windowH, const char* background = "sky.png") {
    eng::Director::instance().reset();
    setSizes({windowW, windowH}, {1400, 768});
    eng::Layer* layer = runScene();
    auto sky = eng::Sprite::create(background);
    sky->setPosition(700, 384);
    layer->addChild(sky, -1);
    auto square = eng::Sprite::create("square.png");
    square->setPosition(700, 384);
    layer->addChild(square);
    auto outside = eng::Sprite::create("outside.png");
    outside->setPosition(1460, 384);
    layer->addChild(outside);
  }
  // The extent of the red pixels on the surface.
  SDL_Rect redBox() const {
    SDL_Surface* s = shot_.surface();
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) {
        Uint8 r, g, b;
        SDL_GetRGB(static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x], s->format, &r, &g, &b);
        if (r > 200 && g < 60 && b < 60) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
  }
  Rgb pixel(int x, int y) const {
    SDL_Surface* s = shot_.surface();
    Uint8 r, g, b;
    SDL_GetRGB(static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x], s->format, &r, &g, &b);
    return {r, g, b};
  }
};

TEST_F(KeptProportions, ASquareStaysSquareAndCentredInEveryWindow) {
  for (const auto& w : kWindows) {
    build(w.width, w.height);
    draw();
    SDL_Rect box = redBox();
    ASSERT_GT(box.w, 0) << w.what << ": the square is not drawn";
    const double ratio = static_cast<double>(box.w) / box.h;
    EXPECT_NEAR(ratio, 1.0, 0.01) << w.what << ": drawn " << box.w << " x " << box.h;
    EXPECT_NEAR(box.x + box.w / 2.0, w.width / 2, 2) << w.what;
    EXPECT_NEAR(box.y + box.h / 2.0, w.height / 2, 2) << w.what;
  }
}

TEST_F(KeptProportions, TheMarginsShowTheBackgroundAndNothingBeyondTheDesignRectangle) {
  for (const auto& w : kWindows) {
    build(w.width, w.height);
    draw();
    const eng::Viewport v = eng::Director::instance().viewport();
    const eng::Rect r = v.viewRect();
    // Look in the middle of each margin there is (left and right, or above and below).
    std::vector<std::pair<int, int>> marginPoints;
    if (r.minX() >= 4) marginPoints = {{static_cast<int>(r.minX() / 2), static_cast<int>(w.height / 2)},
                                       {static_cast<int>((r.maxX() + w.width) / 2), static_cast<int>(w.height / 2)}};
    if (r.minY() >= 4) marginPoints = {{static_cast<int>(w.width / 2), static_cast<int>(r.minY() / 2)},
                                       {static_cast<int>(w.width / 2), static_cast<int>((r.maxY() + w.height) / 2)}};
    for (auto [x, y] : marginPoints) EXPECT_TRUE(close(pixel(x, y), kBlue)) << w.what << " at " << x << ", " << y << ": " << pixel(x, y);
    // The picture past the right edge of the design rectangle shows nowhere.
    const int right = std::min(static_cast<int>(w.width) - 1, static_cast<int>(r.maxX()) + 20);
    EXPECT_FALSE(close(pixel(right, static_cast<int>(w.height / 2)), kGreen)) << w.what << ": an object off screen shows in the margin";
  }
}

// The margins go on with the background's own edges, and at every fractional scale no column
// or row is left unpainted between the design rectangle and a margin, or at the window's edge.
TEST_F(KeptProportions, EveryMarginPixelContinuesTheNearerEdgeOfTheBackground) {
  writePicture("halves.png", 1400, 768, kBlue, kWhite);
  for (const auto& w : kWindows) {
    build(w.width, w.height, "halves.png");
    draw();
    const eng::Rect r = eng::Director::instance().viewport().viewRect();
    const int width = static_cast<int>(w.width), height = static_cast<int>(w.height);
    int wrong = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const bool inMargin = x < r.minX() - 1 || x > r.maxX() || y < r.minY() - 1 || y > r.maxY();
        const bool nearEdge = std::abs(x - r.minX()) < 2 || std::abs(x - r.maxX()) < 2 || std::abs(y - r.minY()) < 2 ||
                              std::abs(y - r.maxY()) < 2 || x == width - 1 || y == height - 1;
        if (!inMargin && !nearEdge) continue;
        const Rgb want = x < width / 2 ? kBlue : kWhite;
        if (std::abs(x - width / 2) < 3) continue;  // where the halves meet
        const Rgb got = pixel(x, y);
        if (!close(got, want) && wrong++ < 3) ADD_FAILURE() << w.what << " at " << x << ", " << y << ": " << got << ", not " << want;
      }
    EXPECT_EQ(wrong, 0) << w.what;
  }
}

// A pop-up's veil (a picture button over the whole screen that takes the touches beneath) dims
// the margins as it dims the screen.
TEST_F(KeptProportions, AVeilUnderAPopUpDimsTheMarginsToo) {
  writePicture("veil.png", 1400, 768, kBlack, kBlack);
  for (const auto& w : kWindows) {
    build(w.width, w.height);
    auto veil = eng::Button::create("veil.png");
    veil->setPosition(700, 384);
    veil->setOpacity(128);
    eng::Director::instance().runningScene()->children().front()->addChild(veil, 10);
    draw();
    const eng::Rect r = eng::Director::instance().viewport().viewRect();
    if (r.minX() < 4 && r.minY() < 4) continue;  // no margins
    const bool sides = r.minX() >= 4;
    const int x = sides ? static_cast<int>(r.minX() / 2) : static_cast<int>(w.width / 2);
    const int y = sides ? static_cast<int>(w.height / 2) : static_cast<int>(r.minY() / 2);
    EXPECT_TRUE(close(pixel(x, y), {0, 0, 127}, 12)) << w.what << ": " << pixel(x, y);
    // Up to both edges of the design rectangle the margins are dimmed evenly: no line of them
    // dimmed twice where the pieces of the margins meet the picture.
    const float from = sides ? r.minX() : r.minY(), to = sides ? r.maxX() : r.maxY();
    for (const int edge : {static_cast<int>(std::lround(from)) - 4, static_cast<int>(std::lround(to))})
      for (int d = 0; d < 4; ++d) {
        const int ex = sides ? edge + d : x, ey = sides ? y : edge + d;
        EXPECT_TRUE(close(pixel(ex, ey), {0, 0, 127}, 12)) << w.what << " at " << ex << ", " << ey << ": " << pixel(ex, ey);
      }
  }
}

TEST_F(KeptProportions, TheExactFitStillStretchesEachAxisToTheWindow) {
  build(2340, 1080);
  eng::Director::instance().setFitMode(eng::FitMode::Exact);
  draw();
  SDL_Rect box = redBox();
  EXPECT_NEAR(box.w, 200 * 2340 / 1400.0, 2);
  EXPECT_NEAR(box.h, 200 * 1080 / 768.0, 2);
}

}  // namespace
}  // namespace render_test
