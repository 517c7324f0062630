// Scene changes, transitions, the frame order and the frame loop switch.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Actions.h"
#include "engine/Layer.h"
#include "tests/support/Harness.h"

using namespace eng;
using testing_support::Harness;

namespace {
// A scene plus a counter of the touches that begin on it. The listener captures this, so the
// object must stay at one address and outlive the last touch its scene gets. The count lives here
// and not in the scene, so a test can drop its scene handle and still read taps.
struct TappableScene {
  ScenePtr scene = Scene::create();
  int taps = 0;
  TappableScene() {
    auto l = std::make_shared<TouchListener>();
    l->onBegan = [this](const Touch&) {
      ++taps;
      return true;
    };
    scene->addTouchListener(l);
  }
};
}  // namespace

TEST(Transitions, BlockInputAndDestroyTheOutgoingSceneWhenTheyEnd) {
  Harness h;
  TappableScene first, second;
  // A weak handle watches the scene without owning it. The two resets below give up the test's own
  // handles, so from then on the director's ownership decides how long the first scene lives, and
  // the expired() checks measure just that.
  std::weak_ptr<Scene> weakFirst = first.scene;
  h.run(first.scene);
  h.step();
  Director::instance().replaceScene(second.scene, Transition::fade(1.0));
  second.scene.reset();
  first.scene.reset();
  // replaceScene merely asks; the change takes hold at the end of a frame, so one step is needed
  // before the transition counts as running.
  h.step();
  EXPECT_TRUE(Director::instance().isInTransition());
  // The tap lands in the middle of the fade. Adding both counters makes the check fail whichever
  // scene hears it.
  h.tap({10, 10});
  EXPECT_EQ(first.taps + second.taps, 0);
  EXPECT_FALSE(weakFirst.expired());
  h.advance(1.0);
  EXPECT_FALSE(Director::instance().isInTransition());
  EXPECT_TRUE(weakFirst.expired());
  h.tap({10, 10});
  EXPECT_EQ(second.taps, 1);
}

TEST(Transitions, SwitchInputBackOnWhenTheyEnd) {
  Harness h;
  TappableScene first, second;
  h.run(first.scene);
  // Input is already off before the change is asked for. The end of the transition must switch it
  // on regardless, not put back the state it found.
  Director::instance().dispatcher().setEnabled(false);
  Director::instance().replaceScene(second.scene, Transition::turnOffTiles(1.0));
  // 0.1 s more than the transition lasts, which leaves room for the frame in which the change
  // takes hold.
  h.advance(1.1);
  EXPECT_TRUE(Director::instance().dispatcher().isEnabled());
}

TEST(Transitions, TheIncomingScenesActionsStartWhenTheTransitionStarts) {
  Harness h;
  h.run(Scene::create());
  auto next = Scene::create();
  auto n = Node::create();
  next->addChild(n);
  n->runAction(MoveTo::create(1.0, {100, 0}));
  // The action sits on a node of a scene that is not running, so stepping the other scene must not
  // use up any of its time.
  h.step();  // still not on stage: waits
  EXPECT_EQ(n->position(), Vec2(0, 0));
  Director::instance().replaceScene(next, Transition::progressInOut(1.0));
  h.step();  // the change takes effect at the end of this frame
  EXPECT_EQ(n->position(), Vec2(0, 0));
  h.advance(0.5);
  // Half of a 1 s move to x = 100 is 50. One frame is worth 100/60, about 1.67 units, so a start
  // that is a whole frame off falls outside the tolerance of 1.
  EXPECT_NEAR(n->position().x, 50, 1.0);
}

TEST(FrameOrder, InputThenActionsThenTimersThenTheSceneChange) {
  Harness h;
  // Each stage adds its word with a space behind it, so the final text shows the order and also
  // that no stage ran twice in the one step.
  std::string order;
  auto scene = Scene::create();
  auto l = std::make_shared<TouchListener>();
  l->onBegan = [&](const Touch&) {
    order += "input ";
    return true;
  };
  scene->addTouchListener(l);
  scene->runAction(CallFunc::create([&] { order += "action "; }));
  // With a delay of 0 the timer is due in the scene's first frame, the same one that runs the
  // action, which makes their order visible.
  scene->scheduleOnce([&](float) { order += "timer "; }, "t", 0);
  h.run(scene);
  h.touchDown({1, 1});
  Director::instance().setDrawHandler([&] { order += "draw "; });
  h.step();
  EXPECT_EQ(order, "input action timer draw ");
}

// The director keeps its lists of nodes to step from frame to frame while nothing changes:
// every change between frames must still count in the very next frame, in draw order.
TEST(FrameOrder, NodesStepInDrawOrderAndChangesCountInTheNextFrame) {
  Harness h;
  std::string log;
  auto scene = Scene::create();
  // Makes a node that writes its letter once per step: the call takes no time, and RepeatForever
  // starts it again in the next frame. The name pointer is captured by value because the parameter
  // is gone once the helper returns; log is shared by reference.
  auto ticking = [&](const char* name) {
    auto n = Node::create();
    n->runAction(RepeatForever::create(CallFunc::create([&log, name] { log += name; })));
    return n;
  };
  auto a = ticking("a"), b = ticking("b");
  auto quiet = Node::create();
  scene->addChild(a, 0);
  scene->addChild(b, 1);
  scene->addChild(quiet, 2);
  h.run(scene);
  std::weak_ptr<Node> weakA = a;

  // Rows build on each other, so their order matters: every change acts on the tree the rows above
  // left. For example c arrives at z 5, behind the quiet node at z 2, giving "bac"; once quiet has
  // an action its q falls between them, "baqc". The T comes last because timers run after the
  // actions of all nodes, and it stays when quiet's actions are stopped.
  const std::vector<std::pair<std::function<void()>, std::string>> frames = {
      {[] {}, "ab"},
      {[] {}, "ab"},
      {[&] { b->setLocalZOrder(-1); }, "ba"},
      {[&] { scene->addChild(ticking("c"), 5); }, "bac"},
      {[&] { quiet->runAction(RepeatForever::create(CallFunc::create([&] { log += "q"; }))); }, "baqc"},
      {[&] { quiet->schedule([&](float) { log += "T"; }, "tick", 0); }, "baqcT"},
      {[&] {
         // Taking the node out of the tree is not enough to destroy it, as the test still owns it
         // through a. The rows capture by reference and so hold no further owner; weakA proves at
         // the end that nothing else did.
         a->removeFromParent();
         a.reset();  // destroyed between frames: never stepped again
       },
       "bqcT"},
      {[&] { quiet->stopAllActions(); }, "bcT"},
      {[&] { b->pause(); }, "cT"},
  };
  for (size_t i = 0; i < frames.size(); ++i) {
    frames[i].first();
    // Cleared after the change and before the step, so the text holds what this one frame wrote
    // and nothing else.
    log.clear();
    h.step();
    EXPECT_EQ(log, frames[i].second) << "frame " << i;
  }
  EXPECT_TRUE(weakA.expired());
}

TEST(FrameLoop, StoppedLoopRunsNothing) {
  Harness h;
  auto scene = Scene::create();
  auto n = Node::create();
  scene->addChild(n);
  n->runAction(MoveBy::create(1.0, {60, 0}));
  h.run(scene);
  Director::instance().stopAnimation();
  // A full second passes while the loop is stopped, as long as the whole move lasts. None of it
  // may be made up later: 0.5 s after the restart the node is half-way, at 30 of 60, and not at
  // the end.
  h.advance(1.0);
  EXPECT_EQ(n->position(), Vec2(0, 0));
  Director::instance().startAnimation();
  h.advance(0.5);
  EXPECT_NEAR(n->position().x, 30, 1.0);
}

TEST(Scheduler, IntervalsRepeatsAndFirstDelay) {
  Harness h;
  auto scene = Scene::create();
  std::vector<double> fired;
  // The arguments after the key are interval, repeats and first delay. Repeats count the calls
  // after the first, so 2 means three calls, here at 1, 2 and 3 s. Running on to 5 s would show a
  // fourth.
  scene->schedule([&](float) { fired.push_back(Director::instance().time()); }, "idle", 1.0f, 2, 1.0f);
  h.run(scene);
  h.advance(5.0);
  ASSERT_EQ(fired.size(), 3u);  // once, then two repeats
  EXPECT_NEAR(fired[0], 1.0, 1e-6);
  EXPECT_NEAR(fired[1], 2.0, 1e-6);
  EXPECT_NEAR(fired[2], 3.0, 1e-6);
}

TEST(Scheduler, TenthOfASecondPollKeepsItsRateOverTime) {
  Harness h;
  auto scene = Scene::create();
  int polls = 0;
  scene->schedule([&](float) { ++polls; }, "poll", 0.1f);
  h.run(scene);
  // 10 s are 600 frames and 0.1 s is six of them. If rounding made the timer slip to the seventh
  // frame each time, it would reach about 85 polls, so the exact 100 shows that small errors do
  // not pile up.
  h.advance(10.0);
  EXPECT_EQ(polls, 100);
}

TEST(Scheduler, OnceFiresOnceAfterItsDelay) {
  Harness h;
  auto scene = Scene::create();
  int calls = 0;
  scene->scheduleOnce([&](float) { ++calls; }, "redirect", 1.0f);
  h.run(scene);
  // Just short of the 1 s delay. The next advance goes on to 2.95 s, past the point where a timer
  // that repeated would have fired again.
  h.advance(0.95);
  EXPECT_EQ(calls, 0);
  h.advance(2.0);
  EXPECT_EQ(calls, 1);
}

TEST(Scheduler, PausedWithItsNodeAndGoneWithIt) {
  Harness h;
  auto scene = Scene::create();
  auto owner = Node::create();
  scene->addChild(owner);
  int calls = 0;
  owner->schedule([&](float) { ++calls; }, "tick", 0);
  h.run(scene);
  h.step(3);
  EXPECT_EQ(calls, 3);
  owner->pause();
  h.step(3);
  EXPECT_EQ(calls, 3);
  // The three paused frames are not made up: one step after resuming gives a fourth call, not a
  // seventh.
  owner->resume();
  h.step();
  EXPECT_EQ(calls, 4);
  // The test still owns the node, so it is the removal that ends the timer here, not the node's
  // destruction.
  owner->removeFromParent();
  h.step(3);
  EXPECT_EQ(calls, 4);
}

TEST(Scheduler, ACallMayUnscheduleItselfAndOthers) {
  Harness h;
  auto scene = Scene::create();
  int a = 0, b = 0;
  scene->schedule([&](float) {
    // The first timer clears the scene's whole list while that list is being run. It must not fire
    // again itself, and the second, due later in the same frame, must be skipped, hence 1 and 0.
    ++a;
    scene->unscheduleAll();
  }, "a", 0);
  scene->schedule([&](float) { ++b; }, "b", 0);
  h.run(scene);
  h.step(3);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
}

TEST(Transitions, TheOutgoingSceneCannotAskForAnotherSceneWhileItLeaves) {
  Harness h;
  auto first = Scene::create();
  auto chosen = Scene::create(), late = Scene::create();
  // A call-back of the first scene that fires half-way through the transition away from it.
  first->scheduleOnce([&](float) { Director::instance().replaceScene(late); }, "late", 0.5f);
  h.run(first);
  h.step();
  // The first scene's timer has run for one frame by now, so its 0.5 s are up about half-way
  // through the 1 s fade. Its request must not displace the scene already chosen.
  Director::instance().replaceScene(chosen, Transition::fade(1.0));
  first.reset();
  // Long enough for the fade to end and for a wrongly accepted second change to show up as the
  // running scene.
  h.advance(2.0);
  EXPECT_EQ(Director::instance().runningScene(), chosen.get());
}

TEST(Transitions, TheIncomingSceneMayMoveOnAsSoonAsItLikes) {
  Harness h;
  auto first = Scene::create(), second = Scene::create(), third = Scene::create();
  // The counterpart of the test above: this request comes from the incoming scene. Its timer
  // starts with the transition and fires at about 0.5 s, inside the fade, and here the request
  // must win.
  second->scheduleOnce([&](float) { Director::instance().replaceScene(third); }, "on", 0.5f);
  h.run(first);
  h.step();
  Director::instance().replaceScene(second, Transition::fade(1.0));
  h.advance(2.0);
  EXPECT_EQ(Director::instance().runningScene(), third.get());
}

TEST(Scheduler, ATimerStartedByAnActionWaitsAsLongAsAnActionStartedThere) {
  Harness h;
  auto scene = Scene::create();
  int timerFrame = 0, waitFrame = 0, frame = 0;
  scene->runAction(CallFunc::create([&] {
    // The timer and the waiting action start in the same call-back with the same length. Actions
    // run before timers in a frame, so a timer that counted the frame it was started in would come
    // out one frame early.
    scene->scheduleOnce([&](float) { timerFrame = frame; }, "t", 0.5f);
    scene->runAction(Sequence::create(DelayTime::create(0.5), CallFunc::create([&] { waitFrame = frame; })));
  }));
  h.run(scene);
  // frame is declared outside the loop because the call-backs hold a reference to it and read the
  // number of the step they run in.
  for (frame = 1; frame <= 40; ++frame) h.step();
  EXPECT_EQ(timerFrame, waitFrame);
  // This check is needed beside the comparison above: if neither had fired, both would still be 0
  // and agree.
  EXPECT_EQ(timerFrame, 31);  // started in frame 1, 30 frames of 1/60 s later
}

namespace {
// A node that counts the leaving notices it gets.
struct LeaveCounter : Node {
  int notices = 0;
  // Passes the notice on after counting it, so the base class still does its own part of leaving.
  void onLeaving() override {
    ++notices;
    Node::onLeaving();
  }
};
}  // namespace

TEST(Transitions, EveryNodeOfTheOutgoingSceneHearsOnceThatItsScreenIsOverAtTheAsk) {
  Harness h;
  ScenePtr first = Scene::create(), second = Scene::create(), third = Scene::create();
  auto layer = std::make_shared<Node>();
  auto deep = std::make_shared<LeaveCounter>();
  // The counter sits two levels below the scene, under a plain node, so the notice has to travel
  // down the whole tree to reach it.
  layer->addChild(deep);
  first->addChild(layer);
  h.run(first);
  h.step();
  Director::instance().replaceScene(second, Transition::fade(1.0));
  EXPECT_EQ(deep->notices, 1) << "told at the ask, before another frame of it runs";
  EXPECT_TRUE(first->isLeaving());
  EXPECT_FALSE(second->isLeaving());
  h.step();  // the second is on its way in
  // The fade to the second scene is still running, so the first is on its way out and the second
  // on its way in. The new request must tell the second and not tell the first again.
  Director::instance().replaceScene(third);  // asked again: told only once
  h.step();
  EXPECT_EQ(deep->notices, 1);
  EXPECT_TRUE(second->isLeaving()) << "the scene cut short on its way in leaves too";
}

// A looping effect belongs to the scene whose code started it: its touch, its actions or timers,
// or its entry; it stops as that scene starts to leave, however it leaves, and others play on.
TEST(SceneSounds, ALoopStopsWhenTheSceneThatStartedItLeavesAndNoOtherDoes) {
  Harness h;
  ScenePtr first = Scene::create(), second = Scene::create();
  unsigned fromAction = 0, fromTimer = 0, oneShot = 0;
  first->runAction(CallFunc::create([&] { fromAction = Audio::instance().playEffect("a.mp3", true); }));
  first->scheduleOnce([&](float) { fromTimer = Audio::instance().playEffect("b.mp3", true); }, "t", 0);
  h.run(first);
  // Both loops are started from inside the first scene's own frame, by its action and then its
  // timer. That is how they get the scene as owner, though playEffect is not passed one.
  h.step(2);
  oneShot = Audio::instance().playEffect("c.mp3");
  ASSERT_EQ(Audio::instance().loopsPlaying().size(), 2u);
  for (const Audio::Loop& loop : Audio::instance().loopsPlaying()) EXPECT_EQ(loop.owner, first.get());
  // The action waits until its scene comes on stage, so this loop does not exist yet when the
  // first scene's loops are stopped.
  second->runAction(CallFunc::create([] { Audio::instance().playEffect("d.mp3", true); }));
  Director::instance().replaceScene(second, Transition::fade(1.0));
  std::vector<unsigned> stopped;
  // Read without a step in between: the stops must come from the request itself. They are expected
  // in the order the loops were started, action before timer.
  for (const AudioEvent& e : h.audioEvents())
    if (e.kind == "stop") stopped.push_back(e.id);
  EXPECT_EQ(stopped, (std::vector<unsigned>{fromAction, fromTimer})) << "the one-shot " << oneShot << " is left alone";
  h.advance(1.1);
  ASSERT_EQ(Audio::instance().loopsPlaying().size(), 1u);
  EXPECT_EQ(Audio::instance().loopsPlaying()[0].name, "d.mp3");
  EXPECT_EQ(Audio::instance().loopsPlaying()[0].owner, second.get());
}

// A long list of moving nodes takes the director's prefetching path, a short one the plain
// loop: both must step alike, also when a call-back removes, stops or starts nodes further on.
class CrowdStep : public testing::TestWithParam<int> {};

TEST_P(CrowdStep, MovesKeepTimeWhileACallBackChangesLaterNodes) {
  Harness h;
  auto scene = Scene::create();
  std::vector<NodePtr> nodes;
  for (int i = 0; i < GetParam(); ++i) {
    auto n = Node::create();
    n->setPosition(static_cast<float>(i), 0);
    scene->addChild(n);
    nodes.push_back(n);
    // The second node gets its own sequence below, the one that changes its neighbours.
    if (i == 1) continue;
    n->runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(0.25, {10, 0}), MoveBy::create(0.25, {-10, 0}))));
  }
  // After 0.1 s the second node takes the third out, stops the fourth and sends the fifth up.
  nodes[1]->runAction(Sequence::create(MoveBy::create(0.1, {0, 5}), CallFunc::create([&] {
    // The nodes changed here come after the second in draw order, so the change hits the part of
    // the list still to be stepped in this same frame. The vector keeps the removed node alive, so
    // its position can still be read.
    nodes[2]->removeFromParent();
    nodes[3]->stopAllActions();
    nodes[4]->stopAllActions();
    nodes[4]->runAction(MoveBy::create(0.25, {0, 20}));
  })));
  h.run(scene);

  // Six frames of 1/60 s are 0.1 s: the second node has just finished its move from (1, 0) to (1,
  // 5) and its call-back has run in that frame. The positions noted now must not change again.
  h.step(6);
  const Vec2 removedAt = nodes[2]->position(), stoppedAt = nodes[3]->position();
  EXPECT_EQ(nodes[2]->parent(), nullptr);
  EXPECT_EQ(nodes[1]->position(), Vec2(1, 5));
  h.step(9);  // 0.25 s: the first moves end on this frame
  for (size_t i = 5; i < nodes.size(); ++i)
    ASSERT_EQ(nodes[i]->position(), Vec2(static_cast<float>(i) + 10, 0)) << "node " << i;
  h.step(15);  // 0.5 s: back where they started; the fifth node's own move ended at 0.35 s
  for (size_t i = 5; i < nodes.size(); ++i)
    ASSERT_EQ(nodes[i]->position(), Vec2(static_cast<float>(i), 0)) << "node " << i;
  EXPECT_EQ(nodes[2]->position(), removedAt);
  EXPECT_EQ(nodes[3]->position(), stoppedAt);
  // Just y is compared, since the stopped first move left x part of the way along. The new move
  // began at 0.1 s and lasts 0.25 s, so it is over well before this check at 0.5 s.
  EXPECT_EQ(nodes[4]->position().y, 20);
  EXPECT_EQ(nodes[4]->numberOfRunningActions(), 0u);
}

// For the pair to cover both paths, the length at which the director changes over must lie between
// 20 and 700. The body needs more than five nodes, as it names the first five and checks the rest
// in loops.
INSTANTIATE_TEST_SUITE_P(FrameOrder, CrowdStep, testing::Values(20, 700),
                         [](const auto& param) { return std::to_string(param.param) + "Nodes"; });
