// Which handler gets a touch: front to back, claim, swallow, the global switch.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Actions.h"
#include "engine/Layer.h"
#include "tests/support/Harness.h"

using namespace eng;
using testing_support::Harness;

namespace {
// A node whose listener claims touches inside its box and logs what it got.
struct Target {
  std::shared_ptr<Node> node = Node::create();
  std::shared_ptr<TouchListener> listener = std::make_shared<TouchListener>();
  std::string name;
  // The lambdas keep `this` and a reference to `log`, so a Target must stay where it was built and
  // the log must outlive it. Copying or moving one would leave its handlers pointing at the old
  // object.
  Target(const std::string& n, std::string& log, Rect box, bool swallow) : name(n) {
    node->setContentSize(box.size);
    node->setPosition(box.origin);
    listener->swallow = swallow;
    // The bounding box is in the parent's space, so the touch is converted there first, which
    // keeps the test right inside a moved or scaled parent. The node needs a parent by the time a
    // touch arrives. Returning false declines the touch.
    listener->onBegan = [this, &log](const Touch& t) {
      Vec2 p = node->parent()->convertToNodeSpace(t.location());
      if (!node->boundingBox().containsPoint(p)) return false;
      log += name + ".began ";
      return true;
    };
    // Moves and ends are logged without looking at the box: once claimed, a touch belongs to its
    // target wherever the finger goes.
    listener->onMoved = [this, &log](const Touch&) { log += name + ".moved "; };
    listener->onEnded = [this, &log](const Touch&) { log += name + ".ended "; };
    node->addTouchListener(listener);
  }
};

// Member order matters: `log` is built before the two targets that refer to it and destroyed after
// them.
struct Fixture {
  Harness h;
  std::string log;
  ScenePtr scene = Scene::create();
  // `back` covers the whole design space and `front` spans 100 to 300 on both axes, so (150, 150)
  // lies in both and (700, 700) in `back` alone.
  Target back{"back", log, {0, 0, 1400, 768}, false};
  Target front{"front", log, {100, 100, 200, 200}, false};
  Fixture() {
    scene->addChild(back.node, 0);
    scene->addChild(front.node, 1);
    h.run(scene);
    h.step();
  }
};
}  // namespace

TEST(TouchDispatch, TopMostIsAskedFirstAndANonSwallowingClaimLetsTheTouchGoOn) {
  Fixture f;
  f.h.touchDown({150, 150});
  f.h.touchMove({160, 160});
  f.h.touchUp({160, 160});
  f.h.step();
  // Down, move and up are given before one step, yet the phases do not mix: each passes from front
  // to back before the next begins.
  EXPECT_EQ(f.log, "front.began back.began front.moved back.moved front.ended back.ended ");
}

TEST(TouchDispatch, SwallowingClaimKeepsTheTouchFromTheOnesBelow) {
  Fixture f;
  // The listener is shared with the node, so changing it after it was added still takes effect.
  f.front.listener->swallow = true;
  f.h.tap({150, 150});
  EXPECT_EQ(f.log, "front.began front.ended ");
}

TEST(TouchDispatch, OnlyTheClaimersGetMovesAndEnds) {
  Fixture f;
  // Swallowing counts only together with a claim. `front` declines (700, 700), so its flag does
  // not hide the touch from `back`.
  f.front.listener->swallow = true;
  f.h.tap({700, 700});  // outside front
  EXPECT_EQ(f.log, "back.began back.ended ");
}

TEST(TouchDispatch, ZOrderDecidesNotTheOrderOfAdding) {
  Harness h;
  std::string log;
  auto scene = Scene::create();
  // Both boxes are equal and both swallow, so whoever is asked first is the only one in the log.
  // `a` is added first but has z 5 against 1, so an order based on adding would put `b` on top and
  // fail here.
  Target a{"a", log, {0, 0, 400, 400}, true};
  Target b{"b", log, {0, 0, 400, 400}, true};
  scene->addChild(a.node, 5);
  scene->addChild(b.node, 1);
  h.run(scene);
  h.tap({10, 10});
  EXPECT_EQ(log, "a.began a.ended ");
}

TEST(TouchDispatch, TheGlobalSwitchStopsEveryTouchAndKey) {
  Fixture f;
  int keys = 0;
  auto kl = std::make_shared<KeyListener>();
  kl->onKeyReleased = [&](KeyCode) { ++keys; };
  f.back.node->addKeyListener(kl);
  Director::instance().dispatcher().setEnabled(false);
  f.h.tap({150, 150});
  f.h.back();
  f.h.step();
  EXPECT_EQ(f.log, "");
  EXPECT_EQ(keys, 0);
  Director::instance().dispatcher().setEnabled(true);
  f.h.back();
  f.h.step();
  // One, not two: the key pressed while the switch was off was dropped rather than kept for later.
  EXPECT_EQ(keys, 1);
}

TEST(TouchDispatch, AHandlerThatSwitchesInputOffEndsTheDispatch) {
  Fixture f;
  // This replaces the Target's own handler, box check included. `front` does not swallow, so with
  // input left on, `back` would log its began too, and both would log an end.
  f.front.listener->onBegan = [&](const Touch&) {
    f.log += "front.began ";
    Director::instance().dispatcher().setEnabled(false);
    return true;
  };
  f.h.tap({150, 150});
  EXPECT_EQ(f.log, "front.began ");
}

TEST(TouchDispatch, ANodeScaledToZeroIsHitByNothing) {
  Fixture f;
  // At full scale `front` would claim and swallow (150, 150), so the entries from `back` can only
  // come from the zero scale.
  f.front.node->setScale(0);
  f.front.listener->swallow = true;
  f.h.tap({150, 150});
  EXPECT_EQ(f.log, "back.began back.ended ");
}

TEST(TouchDispatch, WindowPixelsAreStretchedToTheDesignSpace) {
  Harness h({700, 384});  // half size window
  std::string log;
  auto scene = Scene::create();
  Target t{"t", log, {1200, 600, 100, 100}, true};
  scene->addChild(t.node);
  h.run(scene);
  // The window is half the design size, so x is 625 / 0.5 = 1250. For y, 109 / 0.5 = 218 measured
  // from the top, which is 768 - 218 = 550 from the bottom.
  Vec2 design = Director::instance().convertToGL({625, 109});  // window pixels, y down
  EXPECT_NEAR(design.x, 1250, 1e-3);
  EXPECT_NEAR(design.y, 550, 1e-3);
  h.tap({1250, 650});
  EXPECT_EQ(log, "t.began t.ended ");
}

// A 20:9 window shows the design rectangle 1080 pixels high and 1969 wide, centred: 185.6
// pixels of margin on either side, where a touch reaches nothing.
TEST(TouchDispatch, WindowPixelsMapThroughTheKeptProportionsAndTheMarginsReachNothing) {
  Harness h({2340, 1080});
  std::string log;
  auto scene = Scene::create();
  Target all{"all", log, {0, 0, 1400, 768}, true};
  scene->addChild(all.node);
  h.run(scene);
  // The scale is 1080 / 768 = 1.40625, so the picture is 1968.75 pixels wide and the margin is
  // (2340 - 1968.75) / 2 = 185.625.
  const float scale = 1080.0f / 768, margin = (2340 - 1400 * scale) / 2;
  Vec2 design = Director::instance().convertToGL({margin + 700 * scale, 540});
  EXPECT_NEAR(design.x, 700, 1e-2);
  EXPECT_NEAR(design.y, 384, 1e-2);
  auto& d = Director::instance().dispatcher();
  // These are window pixels, queued directly because the harness's `tap` takes design units. They
  // lie in the left margin, in the right one (which starts near 2154.4), and one pixel short of
  // the picture's left edge.
  for (Vec2 view : {Vec2{10, 540}, Vec2{2330, 540}, Vec2{margin - 1, 10}}) {
    d.queueTouch(TouchPhase::Began, view);
    d.queueTouch(TouchPhase::Ended, view);
    h.step();
  }
  EXPECT_EQ(log, "") << "a touch in the margins reached the scene";
  // Two pixels inside the picture is design x 2 / 1.40625, about 1.4. This shows that the silence
  // above came from the margins and not from a dead target.
  d.queueTouch(TouchPhase::Began, {margin + 2, 540});
  d.queueTouch(TouchPhase::Ended, {margin + 2, 540});
  h.step();
  EXPECT_EQ(log, "all.began all.ended ");
}

struct ViewportCase {
  const char* what;
  Size window;
  FitMode fit;
  float scaleX, scaleY, offsetX, offsetY;
};
// Keep uses the smaller of the two axis ratios and centres what is left over. For the tablet these
// are 2048 / 1400 = 1.463 and 1536 / 768 = 2, so 1.463 wins and about 206 pixels stay free above
// and below. Exact uses both ratios and leaves no offset.
TEST(Viewport, KeepsProportionsCentredOrStretchesEachAxis) {
  const ViewportCase cases[] = {
      {"design size", {1400, 768}, FitMode::Keep, 1, 1, 0, 0},
      {"half size", {700, 384}, FitMode::Keep, 0.5f, 0.5f, 0, 0},
      {"20:9 phone", {2340, 1080}, FitMode::Keep, 1080 / 768.0f, 1080 / 768.0f, (2340 - 1400 * 1080 / 768.0f) / 2, 0},
      {"4:3 tablet", {2048, 1536}, FitMode::Keep, 2048 / 1400.0f, 2048 / 1400.0f, 0, (1536 - 768 * 2048 / 1400.0f) / 2},
      {"portrait phone", {720, 1280}, FitMode::Keep, 720 / 1400.0f, 720 / 1400.0f, 0, (1280 - 768 * 720 / 1400.0f) / 2},
      {"20:9 phone stretched", {2340, 1080}, FitMode::Exact, 2340 / 1400.0f, 1080 / 768.0f, 0, 0},
  };
  for (const auto& c : cases) {
    Viewport v = Viewport::fit(c.window, {1400, 768}, c.fit);
    EXPECT_FLOAT_EQ(v.scaleX, c.scaleX) << c.what;
    EXPECT_FLOAT_EQ(v.scaleY, c.scaleY) << c.what;
    EXPECT_NEAR(v.offsetX, c.offsetX, 1e-3) << c.what;
    EXPECT_NEAR(v.offsetY, c.offsetY, 1e-3) << c.what;
    // Going to the window and back must return the same point, which catches an offset or flip
    // applied in one direction only.
    Vec2 back = v.toDesign(v.toView({123, 456}));
    EXPECT_NEAR(back.x, 123, 1e-3) << c.what;
    EXPECT_NEAR(back.y, 456, 1e-3) << c.what;
  }
}

// A layer squeezed to 0.9 high under a banner puts its points between whole design units. A
// touch a script or the autoplay places on the top edge of an object in it (where a hint may
// point) must arrive at exactly that point, in every window, and so reach the object.
TEST(TouchDispatch, ATouchGivenInDesignUnitsArrivesAtExactlyThatPointInEveryWindow) {
  const std::pair<Size, FitMode> windows[] = {{{1400, 768}, FitMode::Keep},  {{2340, 1080}, FitMode::Keep},
                                              {{2048, 1536}, FitMode::Keep}, {{720, 1280}, FitMode::Keep},
                                              {{2340, 1080}, FitMode::Exact}};
  for (const auto& [window, fit] : windows) {
    const std::string what = std::to_string(static_cast<int>(window.width)) + "x" +
                             std::to_string(static_cast<int>(window.height)) + (fit == FitMode::Exact ? " exact" : "");
    Harness h(window, fit);
    std::string log;
    auto scene = Scene::create();
    auto squeezed = Layer::create();
    squeezed->setContentSize({1400, 768});
    squeezed->setAnchorPoint({0.5f, 0});
    squeezed->setScaleY(0.9f);
    scene->addChild(squeezed);
    Target tool{"tool", log, {733, 318, 240, 60}, true};  // its top edge at 378
    squeezed->addChild(tool.node);
    std::vector<Vec2> heard;
    // The box-checking handler is copied before it is replaced, and the new one holds that copy by
    // value. Calling `tool.listener->onBegan` from inside would call itself.
    auto began = tool.listener->onBegan;
    tool.listener->onBegan = [&, began](const Touch& t) {
      heard.push_back(t.location());
      return began(t);
    };
    // This replacement records the point but logs nothing, which is why the expected log has no
    // "tool.ended".
    tool.listener->onEnded = [&](const Touch& t) { heard.push_back(t.location()); };
    h.run(scene);
    h.step();
    // The edge lies at 378 * 0.9 = 340.2 in the world. A rounding error upwards on the way through
    // window pixels would put the touch above the box, and the tool would decline it.
    const Vec2 onTheEdge = squeezed->convertToWorldSpace({903, 378});
    h.tap(onTheEdge);
    EXPECT_EQ(log, "tool.began ") << what;
    // One point comes from the began and one from the end. Without this check the loop below would
    // pass on an empty list.
    ASSERT_EQ(heard.size(), 2u) << what;
    for (Vec2 p : heard) {
      // Compared exactly, not with a tolerance, since the smallest drift can decide a hit on an
      // edge.
      EXPECT_EQ(p.x, onTheEdge.x) << what;
      EXPECT_EQ(p.y, onTheEdge.y) << what;
    }
  }
}

TEST(TouchDispatch, ATouchReleasedWhileInputIsOffIsCancelledOnceInputIsBack) {
  Fixture f;
  f.front.listener->swallow = true;
  f.front.listener->onCancelled = [&](const Touch&) { f.log += "front.cancelled "; };
  f.h.touchDown({150, 150});
  // The step lets `front` claim the touch while input is still on; without a claim there would be
  // nobody to cancel.
  f.h.step();
  Director::instance().dispatcher().setEnabled(false);
  f.h.touchUp({150, 150});
  f.h.step(3);
  EXPECT_EQ(f.log, "front.began ");  // nothing reaches a handler while input is off
  Director::instance().dispatcher().setEnabled(true);
  // The claim outlives the time input was off. The missed release then arrives as a cancel, not as
  // an end, so a handler does not take it for a finished tap.
  f.h.step();
  EXPECT_EQ(f.log, "front.began front.cancelled ");
}
