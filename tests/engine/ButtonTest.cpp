// Press-and-release buttons: the events a tap and a drag report, what they show, and which
// touches they take from the screen below (the completion panel's blocker).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Actions.h"
#include "engine/Button.h"
#include "engine/EaseActions.h"
#include "engine/Layer.h"
#include "tests/engine/WidgetFixture.h"

using namespace eng;
using widget_test::Stage;

namespace {

const char* kindName(TouchEventKind k) {
  switch (k) {
    case TouchEventKind::Began: return "began";
    case TouchEventKind::Moved: return "moved";
    case TouchEventKind::Ended: return "ended";
    case TouchEventKind::Cancelled: return "cancelled";
  }
  // Reached only for a value outside the enum. With no default case, compilers can warn when a new
  // kind is not handled.
  return "?";
}

// Records a button's events, collapsing runs of moves into one "moved".
struct EventLog {
  std::vector<std::string> events;
  void attach(Button& b) {
    // The listener holds a pointer to this log, so the log must stay in place for as long as the
    // button can send events.
    b.addTouchEventListener([this](Button*, TouchEventKind k) {
      std::string name = kindName(k);
      // Only neighbours collapse: began, moved, moved, ended is kept as began, moved, ended, so
      // results do not depend on how many steps a drag takes.
      if (name == "moved" && !events.empty() && events.back() == "moved") return;
      events.push_back(name);
    });
  }
};

// A full-screen listener under everything: counts the touches that reach the screen.
struct ScreenBelow {
  std::shared_ptr<Layer> layer = Layer::create();
  int began = 0;
  explicit ScreenBelow(Scene& scene) {
    auto l = std::make_shared<TouchListener>();
    // The comma counts the touch and then returns true, which claims it.
    l->onBegan = [this](const Touch&) { return ++began, true; };
    layer->addTouchListener(l);
    // At -10 it lies under the button at 5, so it counts only what the button lets through.
    scene.addChild(layer, -10);
  }
};

struct ButtonStage : Stage {
  // Can use the scene here because the Stage base is built before the members.
  ScreenBelow below{*scene};
  ButtonPtr button = Button::create("btn.png", "btn_pressed.png", "btn_disabled.png");
  EventLog log;
  ButtonStage() {
    button->setPosition({700, 384});  // box 640..760 x 334..434
    scene->addChild(button, 5);
    log.attach(*button);
  }
};

using Events = std::vector<std::string>;

}  // namespace

TEST(Button, ReportsTheEventsOfATapAndADrag) {
  struct Case {
    const char* what;
    std::vector<Vec2> path;
    Events expected;
  } cases[] = {
      {"tap", {{700, 384}}, {"began", "ended"}},
      {"drag that stays inside", {{700, 384}, {740, 420}}, {"began", "moved", "ended"}},
      {"drag that leaves", {{700, 384}, {900, 384}}, {"began", "moved", "cancelled"}},
      {"drag that leaves and comes back", {{700, 384}, {900, 384}, {710, 390}}, {"began", "moved", "ended"}},
      {"touch that begins outside", {{800, 384}, {700, 384}}, {}},
  };
  for (const auto& c : cases) {
    ButtonStage s;
    // One point is a tap; a longer path is dragged through its points.
    if (c.path.size() == 1)
      s.h.tap(c.path[0]);
    else
      s.h.drag(c.path, 0.3);
    EXPECT_EQ(s.log.events, c.expected) << c.what;
    // A touch that starts outside belongs to the screen below, even when it later slides onto the
    // button.
    EXPECT_EQ(s.below.began, c.expected.empty() ? 1 : 0) << c.what << ": a claimed touch is swallowed";
    EXPECT_EQ(s.button->currentPicture(), "btn.png") << c.what << ": normal again after the touch";
  }
}

TEST(Button, ShowsThePressedPictureOnlyWhileTheFingerIsOnIt) {
  ButtonStage s;
  s.h.touchDown({700, 384});
  s.h.step();
  EXPECT_EQ(s.button->currentPicture(), "btn_pressed.png");
  EXPECT_EQ(s.button->state(), Button::State::Pressed);
  // Leaving the box does not end the touch: the button looks normal but still follows the finger,
  // and is pressed again when it comes back.
  s.h.touchMove({1000, 384});
  s.h.step();
  EXPECT_EQ(s.button->currentPicture(), "btn.png");
  s.h.touchMove({700, 400});
  s.h.step();
  EXPECT_EQ(s.button->currentPicture(), "btn_pressed.png");
  s.h.touchUp({700, 400});
  s.h.step();
  EXPECT_EQ(s.button->currentPicture(), "btn.png");
}

TEST(Button, OnePictureForEveryStateKeepsItsSizeAndWorks) {
  Stage s;
  auto b = Button::create("btn.png", "btn.png", "btn.png");
  b->setPosition({100, 100});
  s.scene->addChild(b);
  EventLog log;
  log.attach(*b);
  s.h.tap({100, 100});
  EXPECT_EQ(log.events, (Events{"began", "ended"}));
  EXPECT_EQ(b->contentSize(), Size(120, 100));
  b->setEnabled(false);
  EXPECT_EQ(b->currentPicture(), "btn.png");
}

TEST(Button, TakesNoTouchWhileDisabledOrHidden) {
  struct Case {
    const char* what;
    std::function<void(ButtonStage&)> make;
  } cases[] = {
      {"disabled", [](ButtonStage& s) { s.button->setEnabled(false); }},
      {"hidden", [](ButtonStage& s) { s.button->setVisible(false); }},
      {"parent hidden",
       [](ButtonStage& s) {
         auto parent = Node::create();
         // Taken out of the scene before it joins the new parent; the stage's own pointer keeps it
         // alive in between.
         s.button->removeFromParent();
         parent->addChild(s.button);
         parent->setVisible(false);
         s.scene->addChild(parent, 5);
       }},
      {"scaled to 0", [](ButtonStage& s) { s.button->setScale(0); }},
  };
  for (const auto& c : cases) {
    ButtonStage s;
    c.make(s);
    s.h.tap({700, 384});
    EXPECT_TRUE(s.log.events.empty()) << c.what;
    EXPECT_EQ(s.below.began, 1) << c.what << ": the touch goes on to the screen below";
  }
  // The loop covers touches; this part checks the picture, which must change both ways with the
  // enabled state.
  ButtonStage s;
  s.button->setEnabled(false);
  EXPECT_EQ(s.button->currentPicture(), "btn_disabled.png");
  s.button->setEnabled(true);
  EXPECT_EQ(s.button->currentPicture(), "btn.png");
}

TEST(Button, FollowsItsParentsTransformAndItsTag) {
  Stage s;
  auto parent = Node::create();
  parent->setPosition({300, 200});
  parent->setScale(2);
  auto b = Button::create("btn.png");
  b->setTag(3);
  parent->addChild(b);  // at the parent's origin: 240 x 200 in the world, centred on (300, 200)
  s.scene->addChild(parent);
  int tag = 0;
  b->addTouchEventListener([&](Button* sender, TouchEventKind k) {
    if (k == TouchEventKind::Ended) tag = sender->tag();
  });
  // The doubled box is 180..420 x 100..300. This point is inside it but outside the unscaled
  // 240..360 x 150..250, so it hits only if the parent's scale counts.
  s.h.tap({410, 290});
  EXPECT_EQ(tag, 3);
  // Cleared so that the 3 from the first tap cannot hide a wrong hit by the second.
  tag = 0;
  s.h.tap({430, 200});
  EXPECT_EQ(tag, 0) << "outside the scaled box";
}

// The completion panel: its pop-up layer starts at scale 0 with a full-screen blocker button
// in it; opened, the blocker takes every touch so the kitchen below gets none.
TEST(Button, BlockerUnderAClosedPopupIsHitByNothingAndSwallowsOnceOpen) {
  Stage s;
  ScreenBelow below(*s.scene);
  auto panel = Layer::create();
  auto popup = Layer::create();
  // A parent scaled to 0 leaves the blocker no area, though its own scale is not 0.
  popup->setScale(0);
  panel->addChild(popup, 50);
  auto blocker = Button::create("full.png");
  blocker->setScale(1.0f, 1.3f);
  blocker->setPosition({700, 384});
  popup->addChild(blocker, 10);
  s.scene->addChild(panel, 100);
  EventLog log;
  log.attach(*blocker);

  s.h.tap({700, 384});
  s.h.tap({0, 0});
  EXPECT_TRUE(log.events.empty());
  // Both taps went past the closed pop-up, although its panel lies at 100 and the screen listener
  // at -10.
  EXPECT_EQ(below.began, 2);

  popup->runAction(EaseBackOut::create(ScaleTo::create(0.2, 1.0f)));
  // A little more than the 0.2 s the action takes, so the ease's overshoot is over and the scale
  // rests at 1.
  s.h.advance(0.25);
  below.began = 0;
  s.h.tap({700, 384});
  // Near the corner, to show that the blocker covers the screen and not just its middle.
  s.h.tap({5, 5});
  EXPECT_EQ(below.began, 0);
  EXPECT_EQ(log.events, (Events{"began", "ended", "began", "ended"}));
}

TEST(Button, ACallBackMayRemoveTheButton) {
  ButtonStage s;
  s.button->addTouchEventListener([](Button* b, TouchEventKind k) {
    // Leaves the scene in the middle of its own event. The stage still holds a pointer, so the
    // object outlives the call.
    if (k == TouchEventKind::Began) b->removeFromParent();
  });
  // A drag, not a tap, so that moves and the release still come after the button has gone.
  s.h.drag({{700, 384}, {710, 390}}, 0.1);
  EXPECT_EQ(s.button->parent(), nullptr);
}
