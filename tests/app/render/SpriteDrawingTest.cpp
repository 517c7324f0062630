// Sprites drawn the way the scene graph places them: position, anchor, scale, rotation, mirror,
// opacity, colour, z order, visibility, exact fit, and the placeholder looks.
#include <gtest/gtest.h>

#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "tests/app/render/RenderFixture.h"

namespace render_test {
namespace {

class SpriteDrawing : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    writePicture("halves.png", 100, 50, kRed, kBlue);  // red left half, blue right half
    writePicture("white.png", 40, 40, kWhite, kWhite);
  }
  eng::Sprite* add(eng::Node* parent, const std::string& picture, eng::Vec2 at, int z = 0) {
    auto s = eng::Sprite::create(picture);
    s->setPosition(at);
    eng::Sprite* raw = s.get();
    parent->addChild(s, z);
    return raw;
  }
};

// A 100 x 50 picture centred on (200, 100): where its red and blue halves land.
struct TransformCase {
  const char* what;
  float scaleX, scaleY, rotation;
  bool flipped;
  eng::Vec2 redAt, blueAt;  // design points
};

TEST_F(SpriteDrawing, TransformsPutEachHalfOfThePictureWhereItBelongs) {
  const TransformCase cases[] = {
      {"as it is", 1, 1, 0, false, {175, 100}, {225, 100}},
      {"mirrored", 1, 1, 0, true, {225, 100}, {175, 100}},
      {"negative x scale", -1, 1, 0, false, {225, 100}, {175, 100}},
      {"scaled twice as wide", 2, 1, 0, false, {130, 100}, {270, 100}},
      {"turned 90 clockwise", 1, 1, 90, false, {200, 125}, {200, 75}},
      {"turned 180", 1, 1, 180, false, {225, 100}, {175, 100}},
      {"mirrored and turned 90", 1, 1, 90, true, {200, 75}, {200, 125}},
      {"upside down by y scale", 1, -1, 0, false, {175, 100}, {225, 100}},
  };
  for (const auto& c : cases) {
    eng::Director::instance().reset();
    setSizes({1400, 768}, {1400, 768});
    eng::Layer* layer = runScene();
    eng::Sprite* s = add(layer, "halves.png", {200, 100});
    s->setAnchorPoint({0.5f, 0.5f});
    s->setScale(c.scaleX, c.scaleY);
    s->setRotation(c.rotation);
    s->setFlippedX(c.flipped);
    draw();
    EXPECT_TRUE(close(at(c.redAt.x, c.redAt.y), kRed)) << c.what << ": " << at(c.redAt.x, c.redAt.y);
    EXPECT_TRUE(close(at(c.blueAt.x, c.blueAt.y), kBlue)) << c.what << ": " << at(c.blueAt.x, c.blueAt.y);
    EXPECT_EQ(at(200, 160), kBlack) << c.what << ": drawn outside its box";
  }
}

TEST_F(SpriteDrawing, TheAnchorIsThePivotAndTheCornerOfPlacement) {
  eng::Layer* layer = runScene();
  eng::Sprite* s = add(layer, "halves.png", {200, 100});
  s->setAnchorPoint({0, 0});  // the lower-left corner sits at the position
  draw();
  EXPECT_TRUE(close(at(205, 105), kRed));
  EXPECT_TRUE(close(at(295, 145), kBlue));
  EXPECT_EQ(at(195, 95), kBlack);
}

TEST_F(SpriteDrawing, ExactFitStretchesEachAxisOnItsOwn) {
  eng::Director::instance().setFitMode(eng::FitMode::Exact);
  setSizes({700, 768}, {1400, 768});  // half as wide: x squeezed, y kept
  eng::Layer* layer = runScene();
  add(layer, "halves.png", {200, 100})->setAnchorPoint({0.5f, 0.5f});
  draw();
  SDL_Surface* out = shot_.surface();
  EXPECT_EQ(out->w, 700);
  // Design (175, 100) is pixel (87, 668); (225, 100) is pixel (112, 668).
  EXPECT_TRUE(close(at(175, 100), kRed));
  EXPECT_TRUE(close(at(225, 100), kBlue));
  EXPECT_EQ(at(140, 100), kBlack);  // 60 design units left of centre is outside the 100-wide picture
}

TEST_F(SpriteDrawing, OpacityAndColourTintOnlyTheirOwnNode) {
  eng::Layer* layer = runScene();
  eng::Sprite* parent = add(layer, "white.png", {100, 100});
  parent->setOpacity(128);
  parent->setColor({0, 255, 0});
  eng::Sprite* child = add(parent, "white.png", {100, 20});  // to the right of its parent, full look
  (void)child;
  draw();
  Rgb p = at(100, 100);
  EXPECT_NEAR(p.g, 128, 3);
  EXPECT_EQ(p.r, 0);
  EXPECT_TRUE(close(at(160, 100), kWhite)) << at(160, 100);
}

// Pictures without an alpha channel (the backgrounds) are copied without blending when they
// cover; a fade or a tint of one must still show as it does for any other picture.
TEST_F(SpriteDrawing, AnOpaquePictureCoversAndStillFadesAndTints) {
  writePicture("sky.png", 200, 200, kBlue, kBlue, false);
  writePicture("wall.png", 100, 100, kRed, kRed, false);
  struct Case {
    const char* what;
    uint8_t opacity;
    eng::Color3B tint;
    Rgb expected;  // over the blue background
  };
  const Case cases[] = {
      {"full opacity covers", 255, {255, 255, 255}, kRed},
      {"half faded shows the background through", 128, {255, 255, 255}, {128, 0, 127}},
      {"faded out shows only the background", 0, {255, 255, 255}, kBlue},
      {"a tint colours it", 255, {0, 255, 0}, kBlack},
      {"a tinted fade", 128, {128, 128, 128}, {64, 0, 127}},
  };
  eng::Layer* layer = runScene();
  add(layer, "sky.png", {300, 300})->setScale(3);
  eng::Sprite* wall = add(layer, "wall.png", {300, 300});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    wall->setOpacity(c.opacity);
    wall->setColor(c.tint);
    draw();  // the same textures frame after frame, as a fade draws them
    EXPECT_TRUE(close(at(300, 300), c.expected, 4)) << at(300, 300);
    EXPECT_TRUE(close(at(300, 400), kBlue)) << "the background around it" << at(300, 400);
  }
  // A fade run by an action, half way, then back to full.
  wall->setColor({255, 255, 255});
  wall->setOpacity(255);
  wall->runAction(eng::Sequence::create(eng::FadeTo::create(1, 0), eng::FadeTo::create(1, 255)));
  for (int f = 0; f < 30; ++f) eng::Director::instance().mainLoop(1.0 / 60);
  draw();
  EXPECT_TRUE(close(at(300, 300), {128, 0, 127}, 6)) << at(300, 300);
  for (int f = 0; f < 91; ++f) eng::Director::instance().mainLoop(1.0 / 60);
  draw();
  EXPECT_TRUE(close(at(300, 300), kRed)) << at(300, 300);
}

TEST_F(SpriteDrawing, ZOrderAndVisibilityDecideWhatCovers) {
  eng::Layer* layer = runScene();
  eng::Sprite* parent = add(layer, "white.png", {100, 100});
  add(parent, "halves.png", {20, 20}, -1);  // behind the parent: covered where they meet
  add(parent, "halves.png", {20, 60}, 1);   // in front of the parent
  eng::Sprite* hidden = add(layer, "white.png", {400, 100});
  add(hidden, "halves.png", {20, 20});
  hidden->setVisible(false);
  draw();
  EXPECT_TRUE(close(at(100, 100), kWhite)) << "a negative-z child was drawn over its parent";
  EXPECT_TRUE(close(at(95, 120), kRed)) << "a positive-z child was drawn behind its parent";
  EXPECT_EQ(at(400, 100), kBlack) << "an invisible node or its child was drawn";
}

TEST_F(SpriteDrawing, ARotatedChildOfAStretchedParentIsShearedNotSquare) {
  eng::Layer* layer = runScene();
  auto holder = eng::Node::create();
  holder->setPosition(400, 300);
  holder->setScale(3, 1);
  layer->addChild(holder);
  eng::Sprite* s = add(holder.get(), "white.png", {0, 0});
  s->setAnchorPoint({0.5f, 0.5f});
  s->setRotation(45);
  draw();
  // The 40 x 40 square turned 45 degrees is a diamond reaching 28 units out; stretched three
  // times along x it reaches about 85 units left and right but stays 28 units high.
  EXPECT_TRUE(close(at(400, 300), kWhite));
  EXPECT_TRUE(close(at(470, 300), kWhite)) << "not stretched along x";
  EXPECT_EQ(at(400, 340), kBlack) << "stretched along y";
  EXPECT_EQ(at(470, 320), kBlack) << "drawn as a box instead of a sheared diamond";
}

TEST_F(SpriteDrawing, PlaceholdersAreSoftShapesAndOverlaysAreSeeThrough) {
  addManifestLine("box.png | 200x100 | rounded | #40a040 | Go");
  addManifestLine("hitbox.png | 300x300 | invisible | #ff0000 |");
  addManifestLine("dim.png | 200x200 | translucent | #ffffff |");
  eng::Layer* layer = runScene();
  add(layer, "white.png", {900, 400})->setScale(10);
  add(layer, "box.png", {200, 200});
  add(layer, "hitbox.png", {600, 200});
  add(layer, "dim.png", {900, 400});
  draw();
  Rgb body = at(200, 170);
  EXPECT_TRUE(std::abs(body.g - 0xa0) < 50 && body.r < 0x80) << "rounded box body " << body;
  EXPECT_EQ(at(101, 151), kBlack) << "the rounded corner is not rounded";
  EXPECT_EQ(at(600, 200), kBlack) << "an invisible hit box was drawn";
  Rgb dim = at(900, 400);  // white at 42 % over white stays white; over black it is grey
  EXPECT_TRUE(close(dim, kWhite)) << dim;
  Rgb edge = at(795, 400);  // outside the dim picture but inside the white backdrop
  EXPECT_TRUE(close(edge, kWhite)) << edge;
}

TEST_F(SpriteDrawing, ATranslucentOverlayDimsWhatIsBelow) {
  addManifestLine("dark.png | 200x200 | translucent | #000000 |");
  eng::Layer* layer = runScene();
  add(layer, "white.png", {300, 300})->setScale(10);
  add(layer, "dark.png", {300, 300});
  draw();
  Rgb c = at(300, 300);
  EXPECT_GT(c.r, 100);
  EXPECT_LT(c.r, 200);
}

TEST_F(SpriteDrawing, AScrollViewShowsItsContentOnlyInsideItsView) {
  eng::Layer* layer = runScene();
  auto list = eng::ScrollView::create();
  list->setContentSize({200, 200});
  list->setPosition(100, 100);
  list->setInnerContainerSize({200, 600});
  auto big = eng::Sprite::create("white.png");
  big->setScale(20);  // 800 x 800, far larger than the view
  big->setPosition(100, 300);
  list->addChild(big);
  layer->addChild(list);
  draw();
  EXPECT_TRUE(close(at(200, 200), kWhite));
  EXPECT_EQ(at(200, 320), kBlack) << "content above the view was drawn";
  EXPECT_EQ(at(80, 200), kBlack) << "content left of the view was drawn";
  EXPECT_EQ(at(320, 200), kBlack) << "content right of the view was drawn";
}

TEST_F(SpriteDrawing, ABarProgressShowsThePartOfThePictureItHasReached) {
  eng::Layer* layer = runScene();
  auto bar = eng::ProgressTimer::create("halves.png");
  bar->setType(eng::ProgressTimer::Type::Bar);
  bar->setMidpoint({0, 0.5f});
  bar->setBarChangeRate({1, 0});
  bar->setPercentage(25);
  bar->setPosition(200, 100);
  layer->addChild(bar);
  draw();
  EXPECT_TRUE(close(at(160, 100), kRed));
  EXPECT_EQ(at(190, 100), kBlack) << "drawn past 25 %";
  bar->setPercentage(100);
  draw();
  EXPECT_TRUE(close(at(240, 100), kBlue));
}

TEST_F(SpriteDrawing, ALabelDrawsItsTextInsideItsBoxInItsColour) {
  eng::Layer* layer = runScene();
  auto label = eng::Label::createWithSystemFont("Pizza", "Arial Rounded MT Bold", 60);
  label->setPosition(400, 300);
  label->setColor({255, 255, 0});
  layer->addChild(label);
  draw();
  eng::Rect box = label->boundingBox();
  int inked = 0, outside = 0;
  for (float x = box.minX() - 20; x < box.maxX() + 20; x += 2)
    for (float y = box.minY() - 20; y < box.maxY() + 20; y += 2) {
      Rgb c = at(x, y);
      bool lit = c.r > 128;
      if (!lit) continue;
      if (box.containsPoint({x, y})) {
        ++inked;
        EXPECT_LT(c.b, 100) << "not yellow";
      } else {
        ++outside;
      }
    }
  EXPECT_GT(inked, 100);
  EXPECT_EQ(outside, 0) << "text drawn outside the label's measured box";
}

}  // namespace
}  // namespace render_test
