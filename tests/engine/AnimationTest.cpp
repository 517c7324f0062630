// Frame animations from numbered pictures: each frame in turn, played once per start, the last
// frame kept (or the original picture restored), and the delay changed before playing.
#include <gtest/gtest.h>

#include <limits>

#include "engine/Actions.h"
#include "engine/Animation.h"
#include "engine/Sprite.h"
#include "tests/engine/WidgetFixture.h"

using namespace eng;
using widget_test::Stage;

namespace {
std::vector<std::string> frames(int n) {
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) out.push_back("frame" + std::to_string(i) + ".png");
  return out;
}

struct AnimStage : Stage {
  SpritePtr sprite = Sprite::create("still.png");
  AnimStage() { scene->addChild(sprite); }
};
}  // namespace

TEST(Animation, ShowsEachPictureInTurnAndKeepsTheLast) {
  AnimStage s;
  auto anim = Animation::create(frames(5), 0.8f);
  EXPECT_NEAR(anim->duration(), 4.0, 1e-6);
  s.sprite->runAction(Animate::create(anim));
  // 0.8 s is 48 frames; the picture changes exactly on those frames.
  for (int i = 0; i < 5; ++i) {
    s.h.step();
    EXPECT_EQ(s.sprite->picture(), "frame" + std::to_string(i) + ".png") << "start of frame " << i;
    s.h.step(46);
    EXPECT_EQ(s.sprite->picture(), "frame" + std::to_string(i) + ".png") << "end of frame " << i;
    s.h.step();
  }
  EXPECT_FALSE(s.sprite->isRunningAction());
  EXPECT_EQ(s.sprite->picture(), "frame4.png");
  s.h.advance(2);
  EXPECT_EQ(s.sprite->picture(), "frame4.png");
}

TEST(Animation, RestoresTheOriginalPictureWhenAskedTo) {
  AnimStage s;
  auto anim = Animation::create(frames(3), 0.1f);
  anim->setRestoreOriginalFrame(true);
  s.sprite->runAction(Animate::create(anim));
  s.h.step(7);
  EXPECT_EQ(s.sprite->picture(), "frame1.png");
  s.h.step(12);
  EXPECT_EQ(s.sprite->picture(), "still.png");
}

TEST(Animation, TheDelayIsReadWhenTheAnimationIsPlayed) {
  AnimStage s;
  auto anim = Animation::create(frames(4), 0.1f);
  anim->setDelayPerUnit(1.8f / 4);  // the egg breaking: 1.8 s over its frames
  auto animate = Animate::create(anim);
  EXPECT_NEAR(animate->duration(), 1.8, 1e-6);
  anim->setDelayPerUnit(5);  // too late for the action already made
  s.sprite->runAction(std::move(animate));
  s.h.advance(1.8);
  EXPECT_FALSE(s.sprite->isRunningAction());
  EXPECT_EQ(s.sprite->picture(), "frame3.png");
}

TEST(Animation, PlaysOncePerStartAndLoopsWhenRepeated) {
  AnimStage s;
  auto anim = Animation::create(frames(3), 0.1f);  // 6 frames each
  s.sprite->runAction(RepeatForever::create(Animate::create(anim)));
  s.h.step(19);
  EXPECT_EQ(s.sprite->picture(), "frame0.png") << "the second round";
  s.h.step(6);
  EXPECT_EQ(s.sprite->picture(), "frame1.png");
  s.sprite->stopAllActions();
  EXPECT_EQ(s.sprite->picture(), "frame1.png") << "stopping keeps the frame shown";

  s.sprite->runAction(Sequence::create(DelayTime::create(0.5), Animate::create(anim)));
  s.h.advance(0.5 + 0.3);
  EXPECT_EQ(s.sprite->picture(), "frame2.png");
}

TEST(Animation, EmptyOrOddAnimationsDoNoHarm) {
  AnimStage s;
  s.sprite->runAction(Animate::create(Animation::create({}, 0.5f)));
  s.sprite->runAction(Animate::create(nullptr));
  s.h.step();
  EXPECT_EQ(s.sprite->picture(), "still.png");
  EXPECT_FALSE(s.sprite->isRunningAction());

  s.sprite->runAction(RepeatForever::create(Animate::create(Animation::create({}, 0))));
  s.h.step(3);
  EXPECT_EQ(s.sprite->picture(), "still.png");
  s.sprite->stopAllActions();

  // A delay that is not a number or negative shows the last frame at once.
  auto odd = Animation::create(frames(3), std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(odd->delayPerUnit(), 0);
  s.sprite->runAction(Animate::create(odd));
  s.h.step();
  EXPECT_EQ(s.sprite->picture(), "frame2.png");

  // On a node that is not a sprite it only takes its time.
  auto plain = Node::create();
  s.scene->addChild(plain);
  plain->runAction(Animate::create(Animation::create(frames(2), 0.1f)));
  s.h.step(13);
  EXPECT_FALSE(plain->isRunningAction());
}
