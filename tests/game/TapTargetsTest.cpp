// Finger-sized targets: a small button answers inside a 100 x 100 area around its picture, kept
// on screen; where two areas overlap the nearer button wins; a touch on a picture reaches it;
// anything that is not a button keeps its own box. The problem list names what a finger could
// not use.
#include <gtest/gtest.h>

#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "game/TapTargets.h"
#include "tests/support/Harness.h"

namespace {

using eng::Vec2;

struct Board {
  testing_support::Harness h;
  eng::Layer* layer = nullptr;
  Board() {
    auto scene = eng::Scene::create();
    auto l = eng::Layer::create();
    layer = l.get();
    scene->addChild(l);
    h.run(scene);
  }
  eng::Sprite* add(const std::string& picture, Vec2 at) {
    auto s = eng::Sprite::create(picture);
    s->setPosition(at);
    eng::Sprite* raw = s.get();
    layer->addChild(s);
    return raw;
  }
};

// The pizza oven's button is 50 x 53; the sweet cake oven's switch 56 x 56; a tool is no button.
TEST(TapTargets, ASmallButtonAnswersAroundItsPictureAndNothingElseChanges) {
  Board b;
  eng::Sprite* oven = b.add("PV_S7_OvnBtn_1.png", {400, 400});
  eng::Sprite* tool = b.add("PV_PnlTool_Oil.png", {900, 400});
  const eng::Size toolSize = tool->contentSize();
  struct Case {
    const char* what;
    const eng::Sprite* node;
    Vec2 at;
    bool hits;
  };
  const Case cases[] = {
      {"the button's middle", oven, {400, 400}, true},
      {"beside the picture, inside the finger's area", oven, {445, 355}, true},
      {"just outside the finger's area", oven, {452, 400}, false},
      {"a tool's own box", tool, {900 + toolSize.width / 2 - 1, 400}, true},
      {"next to a tool: tools are not padded", tool, {900 + toolSize.width / 2 + 10, 400}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(tapHits(c.node, c.at), c.hits) << c.what;
  const eng::Rect area = tapAreaOf(oven);
  EXPECT_FLOAT_EQ(area.size.width, kMinTapSide);
  EXPECT_FLOAT_EQ(area.size.height, kMinTapSide);
}

TEST(TapTargets, WhereTwoAreasOverlapTheNearerButtonWins) {
  Board b;
  eng::Sprite* left = b.add("SCV_V2Oven_Off.png", {400, 400});   // 56 wide: 372..428
  eng::Sprite* right = b.add("SCV_V5Stove_Off.png", {480, 400});  // 60 wide: 450..510
  EXPECT_TRUE(tapHits(left, {435, 400}));   // 7 from the left one, 15 from the right one
  EXPECT_FALSE(tapHits(right, {435, 400}));
  EXPECT_TRUE(tapHits(right, {445, 400}));  // 17 from the left, 5 from the right
  EXPECT_FALSE(tapHits(left, {445, 400}));
  right->setVisible(false);  // a hidden button takes nothing
  EXPECT_TRUE(tapHits(left, {445, 400}));
}

TEST(TapTargets, AnAreaAtTheScreensEdgeIsKeptOnScreenAndTheListNamesWhatAFingerCannotUse) {
  Board b;
  eng::Sprite* corner = b.add("PV_S7_OvnBtn_1.png", {1375, 741});  // its picture just fits
  const eng::Rect area = tapAreaOf(corner);
  EXPECT_FLOAT_EQ(area.maxX(), 1400);
  EXPECT_FLOAT_EQ(area.maxY(), 768);
  EXPECT_FLOAT_EQ(area.size.width, kMinTapSide);
  EXPECT_TRUE(tapHits(corner, {1310, 700}));
  b.add("SCV_PanelClose.png", {1367, 743});     // 80 x 80: partly off screen
  b.add("SCV_V5Stove_Off.png", {100000, 100000});  // parked: not on the list
  tapHits(corner, {0, 0});                        // the screen asks about its buttons
  auto problems = tapTargetProblems(b.h.scene());
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].picture, "SCV_PanelClose.png");
  EXPECT_EQ(problems[0].why, "partly off screen");
}

}  // namespace
