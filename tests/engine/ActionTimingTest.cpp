// Action timing to the frame: the stage code counts on actions ending exactly when they should.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Easing.h"
#include "engine/Sprite.h"

using namespace eng;

namespace {
// A node on the running scene, stepped by whole frames of the director.
struct Stepper {
  ScenePtr scene = Scene::create();
  std::shared_ptr<Node> node = Node::create();
  // The director is shared by all tests, so it is reset before the scene is run and again in the
  // destructor; otherwise a scene or its actions could carry over from one test to the next.
  Stepper() {
    Director::instance().reset();
    scene->addChild(node);
    Director::instance().runWithScene(scene);
  }
  ~Stepper() { Director::instance().reset(); }
  // Each turn is one whole frame of dt seconds, so step(0.3, 4) is four frames of 0.3 s and not
  // one of 1.2 s.
  void step(double dt, int times = 1) {
    for (int i = 0; i < times; ++i) Director::instance().mainLoop(dt);
  }
};
}  // namespace

TEST(ActionTiming, TwoHalfSecondMovesSteppedInThirdsEndAtOneSecond) {
  Stepper s;
  double endedAt = -1, t = 0;
  s.node->runAction(Sequence::create(MoveTo::create(0.5, {50, 0}), MoveTo::create(0.5, {50, 50}),
                                     CallFunc::create([&] { endedAt = t; })));
  for (int i = 0; i < 3; ++i) {
    // The time is moved on before the frame runs, so the call-back records the end of the frame it
    // fires in: 1.2, although the moves themselves are over at 1.0.
    t += 0.3;
    s.step(0.3);
  }
  EXPECT_EQ(endedAt, -1);
  // Second move: 0.1 s carried over from the first, then 0.3 + 0.3; at 1.2 s it is done.
  EXPECT_NEAR(s.node->position().y, 40, 1e-3);  // 0.4 s into the second move
  t += 0.3;
  s.step(0.3);
  EXPECT_DOUBLE_EQ(endedAt, 1.2);
  EXPECT_EQ(s.node->position(), Vec2(50, 50));
  EXPECT_EQ(s.node->numberOfRunningActions(), 0u);
}

// Four frames make 1.2 s and the first two moves use 1.0 s of it. The remaining 0.2 s of a 1 s
// move by 100 puts x at 50 + 20 = 70.
TEST(ActionTiming, TheTwoMovesEndAtExactlyOneSecondAndHandOnTheRest) {
  Stepper s;
  // A third move after the two: at 1.2 s it must have had exactly the 0.2 s left over.
  s.node->runAction(Sequence::create(MoveTo::create(0.5, {50, 0}), MoveTo::create(0.5, {50, 50}),
                                     MoveBy::create(1.0, {100, 0})));
  s.step(0.3, 4);
  EXPECT_NEAR(s.node->position().x, 50 + 100 * 0.2, 1e-3);
  EXPECT_FLOAT_EQ(s.node->position().y, 50);
}

// A single frame of 0.75 s crosses the border between the moves: 0.5 s finishes the first, and the
// other 0.25 s must count for the second, a quarter of the way to 100.
TEST(ActionTiming, LeftoverTimeGoesToTheNextStep) {
  Stepper s;
  s.node->runAction(Sequence::create(MoveTo::create(0.5, {100, 0}), MoveTo::create(1.0, {100, 100})));
  s.step(0.75);  // 0.25 s into the second move
  EXPECT_FLOAT_EQ(s.node->position().x, 100);
  EXPECT_NEAR(s.node->position().y, 25, 1e-3);
}

// 17 frames are about 0.283 s and 18 are 0.3 s. Adding 1/60 over and over is inexact in floating
// point, so a sum that lands a hair short must not push the end to a 19th frame.
TEST(ActionTiming, EighteenFramesMakeThreeTenths) {
  Stepper s;
  bool done = false;
  s.node->runAction(Sequence::create(DelayTime::create(0.3), CallFunc::create([&] { done = true; })));
  s.step(1.0 / 60, 17);
  EXPECT_FALSE(done);
  s.step(1.0 / 60);
  EXPECT_TRUE(done);
}

struct RepeatCase {
  RepeatCount times;
  int stepsOfHalfSecond;
  // One step of half a second completes one run, so this is the smaller of the repeat count and
  // the number of steps.
  int expectedRuns;
  // Done means that the node has no running action left, not merely that the runs were counted.
  bool expectedDone;
};

class RepeatCounts : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(RepeatCounts, RunTheirActionTheRightNumberOfTimes) {
  const auto& c = GetParam();
  Stepper s;
  int runs = 0;
  auto* a = s.node->runAction(
      Repeat::create(Sequence::create(DelayTime::create(0.5), CallFunc::create([&] { ++runs; })), c.times));
  (void)a;
  s.step(0.5, c.stepsOfHalfSecond);
  EXPECT_EQ(runs, c.expectedRuns);
  EXPECT_EQ(s.node->numberOfRunningActions() == 0, c.expectedDone);
}

// The cases cover no run at all, steps beyond the last run, a stop in the middle, and a count so
// large that it would turn negative in a signed 32-bit integer.
INSTANTIATE_TEST_SUITE_P(ActionTiming, RepeatCounts,
                         ::testing::Values(RepeatCase{0, 1, 0, true}, RepeatCase{1, 1, 1, true}, RepeatCase{1, 5, 1, true},
                                           RepeatCase{3, 2, 2, false}, RepeatCase{4294967294u, 1000, 1000, false}),
                         [](const auto& param) {
                           // The test framework needs a distinct name of letters and digits for
                           // each case, for example Repeat3For2HalfSeconds.
                           const RepeatCase& c = param.param;
                           return "Repeat" + std::to_string(c.times) + "For" + std::to_string(c.stepsOfHalfSecond) +
                                  "HalfSeconds";
                         });

TEST(ActionTiming, RepeatZeroLeavesTheNodeAsItWas) {
  Stepper s;
  s.node->setScale(0.7f);
  s.node->runAction(Sequence::create(DelayTime::create(0.2),
                                     Repeat::create(Sequence::create(ScaleTo::create(0.3, 0.6f), ScaleTo::create(0.3, 0.7f)), 0)));
  s.step(1.0 / 60, 60);
  EXPECT_FLOAT_EQ(s.node->scale(), 0.7f);
  EXPECT_EQ(s.node->numberOfRunningActions(), 0u);
}

// 4294967294 times 1.5 s is about 6.44e9 s. That is more than 32 bits can hold, so a wrapped
// product would come out below 4.3e9 and fail the check.
TEST(ActionTiming, PracticallyForeverDoesNotOverflowItsDuration) {
  auto r = Repeat::create(DelayTime::create(1.5), 4294967294u);
  EXPECT_GT(r->duration(), 6.0e9);
}

// An instant action uses up no time, so a repeat that went on until the frame's time was spent
// would loop endlessly. One run a frame is expected: three frames, three calls.
TEST(ActionTiming, RepeatOfAnInstantActionNeverHangsAFrame) {
  Stepper s;
  int calls = 0;
  s.node->runAction(RepeatForever::create(CallFunc::create([&] { ++calls; })));
  s.step(1.0 / 60, 3);
  EXPECT_EQ(calls, 3);
}

// From 350 to 10 the short way is 20 degrees forward, not 340 back, so half way is 360. The angle
// is not wrapped on the node and ends at 370, hence the fmod.
TEST(ActionTiming, RotateToTurnsTheShortWay) {
  Stepper s;
  s.node->setRotation(350);
  s.node->runAction(RotateTo::create(1.0, 10));
  s.step(0.5);
  EXPECT_NEAR(s.node->rotation(), 360, 1e-3);
  s.step(0.5);
  EXPECT_NEAR(std::fmod(s.node->rotation(), 360.0f), 10, 1e-3);
}

// Two hops in 1 s take 0.5 s each, so the first one peaks at 0.25 s, 20 above the start.
TEST(ActionTiming, JumpInPlaceRisesAndReturns) {
  Stepper s;
  s.node->setPosition(100, 100);
  s.node->runAction(JumpBy::create(1.0, {0, 0}, 20, 2));
  s.step(0.25);  // top of the first hop
  EXPECT_NEAR(s.node->position().y, 120, 1e-3);
  s.step(0.75);
  EXPECT_EQ(s.node->position(), Vec2(100, 100));
}

// At 0.5 s the 0.2 s move is long over, but the 0.6 s fade still holds the sequence back; the
// call-back has to wait for the slower of the two.
TEST(ActionTiming, SpawnEndsWithItsLongestAction) {
  Stepper s;
  bool after = false;
  s.node->runAction(Sequence::create(Spawn::create(MoveTo::create(0.2, {10, 0}), FadeTo::create(0.6, 0)),
                                     CallFunc::create([&] { after = true; })));
  s.step(0.5);
  EXPECT_FALSE(after);
  EXPECT_EQ(s.node->position(), Vec2(10, 0));
  s.step(0.1);
  EXPECT_TRUE(after);
  EXPECT_EQ(s.node->opacity(), 0);
}

TEST(ActionTiming, TagsCountAndStop) {
  Stepper s;
  auto a = DelayTime::create(5);
  a->setTag(1010);
  // The node takes ownership here and the local pointer is empty afterwards, so from now on the
  // action is reached by its tag.
  s.node->runAction(std::move(a));
  s.node->runAction(DelayTime::create(5));
  EXPECT_EQ(s.node->numberOfRunningActions(), 2u);
  ASSERT_NE(s.node->actionByTag(1010), nullptr);
  s.node->stopActionByTag(1010);
  EXPECT_EQ(s.node->actionByTag(1010), nullptr);
  EXPECT_EQ(s.node->numberOfRunningActions(), 1u);
}

// Call-backs may change actions and nodes in every way; under the sanitizers nothing may touch
// freed memory.
TEST(ActionCallbacks, MayStopTheirOwnSequence) {
  Stepper s;
  int after = 0;
  // Both call-backs are instant and would otherwise run in the same frame, so the stop must take
  // effect before the sequence goes on to its next step.
  s.node->runAction(Sequence::create(CallFunc::create([&] { s.node->stopAllActions(); }),
                                     CallFunc::create([&] { ++after; })));
  s.step(0.1, 3);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(s.node->numberOfRunningActions(), 0u);
}

TEST(ActionCallbacks, MayRunNewActionsThatStartNextStep) {
  Stepper s;
  // The new move gets nothing of the frame that started it: x is still 0 after the first 0.5 s,
  // and 30 after the second.
  s.node->runAction(CallFunc::create([&] { s.node->runAction(MoveTo::create(1.0, {60, 0})); }));
  s.step(0.5);
  EXPECT_EQ(s.node->position(), Vec2(0, 0));
  s.step(0.5);
  EXPECT_NEAR(s.node->position().x, 30, 1e-3);
}

TEST(ActionCallbacks, MayRemoveAndDestroyOtherNodes) {
  Stepper s;
  auto& root = s.node;
  auto other = Node::create();
  root->addChild(other);
  std::weak_ptr<Node> weakOther = other;
  other->runAction(RepeatForever::create(MoveBy::create(0.1, {1, 0})));
  // With the test's own reference gone the parent is the only lasting owner, so removing the
  // children destroys a node whose endless move is still running. The weak pointer shows that it
  // really went.
  other.reset();
  root->runAction(CallFunc::create([&] { root->removeAllChildren(); }));
  s.step(0.1);
  EXPECT_TRUE(weakOther.expired());
}

TEST(ActionCallbacks, MayRemoveTheirOwnNodeFromTheTree) {
  Stepper s;
  auto child = Node::create();
  s.node->addChild(child);
  // The test's shared pointer keeps the child alive through its removal, so what is checked is the
  // cleanup: the move after the call-back must be dropped along with the sequence.
  child->runAction(Sequence::create(CallFunc::create([&] { child->removeFromParent(); }), MoveBy::create(1, {5, 5})));
  s.step(0.1);
  EXPECT_EQ(child->parent(), nullptr);
  EXPECT_EQ(child->numberOfRunningActions(), 0u);  // removal cleans up
}

TEST(ActionTiming, RotateToAHugeOrBrokenAngleNeverHangs) {
  // At 1e30 neighbouring floats lie far more than 360 apart, so wrapping the angle by repeated
  // subtraction would make no progress. Infinity and not-a-number can't be wrapped either, yet the
  // rotation must stay finite.
  for (float target : {1e30f, -1e30f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
    Stepper s;
    s.node->runAction(RotateTo::create(0.5, target));
    s.step(0.25, 2);
    EXPECT_TRUE(std::isfinite(s.node->rotation()));
  }
}

TEST(ActionTiming, AnEasedSequenceStillRunsItsSteps) {
  Stepper s;
  // A back-out curve passes 1 before it settles, so the sequence can be asked for a point beyond
  // its end and then brought back. It must still finish on the last move's target.
  s.node->runAction(EaseBackOut::create(Sequence::create(MoveTo::create(0.5, {10, 0}), MoveTo::create(0.5, {10, 10}))));
  s.step(0.5, 2);
  EXPECT_EQ(s.node->position(), Vec2(10, 10));
  EXPECT_EQ(s.node->numberOfRunningActions(), 0u);
}

// Most frames step only the innermost running action of a node; what a composite around it
// does (a spawn's clock, a repeat's count, an easing curve, a pause) must still hold exactly.
TEST(ActionTiming, CompositesKeepTheirTimingFrameByFrame) {
  struct Case {
    const char* what;
    // A maker and not an action, because the node takes over the action it runs.
    std::function<ActionPtr()> make;
    int frames;  // of 1/60 s
    Vec2 expected;
  };
  // At 45 frames (0.75 s) the move is half way back, 10 - 5 = 5. At 36 frames (0.6 s) one round
  // has given 4, and 0.1 of the next 0.25 s adds 1.6. 120 frames (2 s) outlast the three rounds of
  // 0.5 s, so x stays at 12.
  const Case cases[] = {
      {"a move and back, forever, three quarters through",
       [] { return RepeatForever::create(Sequence::create(MoveBy::create(0.5, {10, 0}), MoveBy::create(0.5, {-10, 0}))); },
       45, {5, 0}},
      {"three rounds of a move and a wait, in the second round",
       [] { return Repeat::create(Sequence::create(MoveBy::create(0.25, {4, 0}), DelayTime::create(0.25)), 3); }, 36,
       {5.6f, 0}},
      {"three rounds of a move and a wait, all done",
       [] { return Repeat::create(Sequence::create(MoveBy::create(0.25, {4, 0}), DelayTime::create(0.25)), 3); }, 120,
       {12, 0}},
      {"a spawn ends with its longest move, then the next move starts",
       [] {
         // The move, not the shorter scaling, sets the spawn's length of 1 s. 75 frames are 1.25
         // s, which leaves 0.25 s for the second move: half of its -10.
         return Sequence::create(Spawn::create(MoveBy::create(1, {10, 0}), ScaleTo::create(0.5, 2)),
                                 MoveBy::create(0.5, {0, -10}));
       },
       75, {10, -5}},
      {"an eased move half way", [] { return EaseExponentialIn::create(MoveBy::create(1, {10, 0})); }, 30,
       {10 * easing::exponentialIn(0.5f), 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stepper s;
    s.node->runAction(c.make());
    s.step(1.0 / 60, c.frames);
    EXPECT_NEAR(s.node->position().x, c.expected.x, 1e-3);
    EXPECT_NEAR(s.node->position().y, c.expected.y, 1e-3);
  }
}

// Only the frames outside the pause count: 15 frames give x = 15, the 30 paused ones add nothing,
// and 15 more give 30.
TEST(ActionTiming, APausedNodesMoveWaitsAndGoesOnWhereItWas) {
  Stepper s;
  s.node->runAction(RepeatForever::create(MoveBy::create(1, {60, 0})));
  s.step(1.0 / 60, 15);
  s.node->pause();
  s.step(1.0 / 60, 30);
  EXPECT_NEAR(s.node->position().x, 15, 1e-3);
  s.node->resume();
  s.step(1.0 / 60, 15);
  EXPECT_NEAR(s.node->position().x, 30, 1e-3);
}

// A node moving alone is stepped from its own copy of the move; whatever else the node is then
// given or loses, the move must go on from where it was, not from where it last was told.
TEST(ActionTiming, AMoveGoesOnWhereItWasWhateverElseTheNodeIsGiven) {
  Stepper s;
  s.node->runAction(MoveBy::create(1, {60, 0}));
  s.step(1.0 / 60, 15);
  EXPECT_NEAR(s.node->position().x, 15, 1e-3);
  // The returned pointer is a plain handle to an action the node owns, kept only to stop this one
  // action and leave the move running.
  Action* wait = s.node->runAction(DelayTime::create(10));
  s.step(1.0 / 60, 15);
  EXPECT_NEAR(s.node->position().x, 30, 1e-3) << "beside a second action";
  s.node->stopAction(wait);
  s.step(1.0 / 60, 15);
  EXPECT_NEAR(s.node->position().x, 45, 1e-3) << "alone again";
  s.node->pause();
  s.step(1.0 / 60, 15);
  s.node->resume();
  // The 15 paused frames don't count, so this makes 15 + 15 + 15 + 14 = 59 frames of movement at
  // one unit each. The 60th must end the move exactly.
  s.step(1.0 / 60, 14);
  EXPECT_NEAR(s.node->position().x, 59, 1e-3) << "after a pause";
  EXPECT_EQ(s.node->numberOfRunningActions(), 1u);
  s.step(1.0 / 60);
  EXPECT_EQ(s.node->position(), Vec2(60, 0)) << "ends on its frame";
  EXPECT_EQ(s.node->numberOfRunningActions(), 0u);
}

namespace {
// An action with a duration whose update runs a call-back (what a custom action may do).
class Watched : public Action {
 public:
  Watched(double duration, std::function<void(float)> onUpdate) : Action(duration), onUpdate_(std::move(onUpdate)) {}
  // The argument is the part of the duration that has passed, not seconds.
  void update(float t) override { onUpdate_(t); }

 private:
  std::function<void(float)> onUpdate_;
};
}  // namespace

// Under the sanitizers nothing may touch the stopped action after its own update freed it.
TEST(ActionCallbacks, MayStopTheirActionFromTheMiddleOfAMove) {
  for (bool wrapped : {false, true}) {
    SCOPED_TRACE(wrapped ? "inside a repeated sequence" : "alone");
    Stepper s;
    int updates = 0;
    ActionPtr watched = std::make_unique<Watched>(1.0, [&](float t) {
      ++updates;
      // With frames of 0.1 s the updates see 0.1, 0.2 and 0.3, so the third one stops everything
      // and the other seven frames add none. The stop comes last in the call-back because it can
      // destroy the very function that is running.
      if (t > 0.25f) s.node->stopAllActions();
    });
    if (wrapped) watched = RepeatForever::create(Sequence::create(std::move(watched), DelayTime::create(0.5)));
    s.node->runAction(std::move(watched));
    s.step(0.1, 10);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(s.node->numberOfRunningActions(), 0u);
  }
}

TEST(ActionCallbacks, AnUpdateMayRunAnotherActionThatStartsNextFrame) {
  Stepper s;
  bool ran = false;
  s.node->runAction(std::make_unique<Watched>(1.0, [&](float) {
    // Updates come every frame, so the flag keeps this to a single extra move. That move misses
    // the frame it was added in and has had 0.25 s, or 15 units, after the next.
    if (ran) return;
    ran = true;
    s.node->runAction(MoveBy::create(1, {60, 0}));
  }));
  s.step(0.25);
  EXPECT_EQ(s.node->position(), Vec2(0, 0));
  s.step(0.25);
  EXPECT_NEAR(s.node->position().x, 15, 1e-3);
  EXPECT_EQ(s.node->numberOfRunningActions(), 2u);
}
