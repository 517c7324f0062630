// The title screen as a child meets it.
#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "game/GlobalVariables.h"
#include "game/screens/MainScreen.h"
#include "tests/game/screens/ParentalGateSupport.h"
#include "tests/support/GameHarness.h"

using namespace eng;
using testing_support::GameHarness;

namespace {
constexpr Vec2 kPlay{654, 196};
// Where the sound button comes to rest. It slides in from below, so a tap here needs the slide to
// be over; the test that uses it waits 3.2 s first.
constexpr Vec2 kSoundHome{452, 128};
}  // namespace

TEST(TitleScreen, OpensWithoutBannersOrListener) {
  GameHarness h;
  // The record is not cleared here, so it starts with the calls made while the harness brought up
  // the title screen.
  auto m = h.adMethods();
  ASSERT_GE(m.size(), 2u);
  EXPECT_EQ(m[0], "rectangleBannerHide");
  EXPECT_EQ(m[1], "hideBanner");
}

TEST(TitleScreen, EverythingArrivesWhereItBelongs) {
  GameHarness h;
  // Long enough for the entrances to finish; the positions below are compared exactly and would
  // differ in mid-slide.
  h.advance(3.5);
  EXPECT_EQ(h.findByPicture("MainScreen_Charecter.png")->position(), Vec2(1172, 356));
  EXPECT_EQ(h.findByPicture("MainScreen_Title.png")->position(), Vec2(300, 544));
  EXPECT_FLOAT_EQ(h.findByPicture("MainScreen_PlayBtn.png")->scaleX() > 0.8f, true);
  EXPECT_EQ(h.findByPicture("MainScreen_SoundOn.png")->position().x, 452);
  auto effects = h.effectsPlayed();
  EXPECT_NE(std::find(effects.begin(), effects.end(), "Tool Entry & Exit 1.mp3"), effects.end());
}

TEST(TitleScreen, PlayTappedTwiceStartsOneTransitionAndBackDoesNothingMeanwhile) {
  GameHarness h;
  h.advance(1.0);
  // Counted before the first tap, so a total of one more proves that the second tap started no
  // transition of its own.
  unsigned changes = Director::instance().sceneChanges();
  h.tap(kPlay);
  h.tap(kPlay);
  h.back();
  h.step();
  EXPECT_FALSE(Director::instance().hasEnded());
  EXPECT_EQ(h.effectsPlayed().back(), "tool_particle.mp3");
  h.advance(0.9);
  EXPECT_TRUE(h.waitForScreen("Level_Screen", 2.5));
  EXPECT_EQ(Director::instance().sceneChanges(), changes + 1);
  EXPECT_FALSE(Director::instance().hasEnded());
}

// A value of 1 in sound means off and 0 means on. The second MainScreen is a new object, so it can
// only show the off picture and keep the volume at 0 by taking the state from outside the old
// screen.
TEST(TitleScreen, MusicOffSurvivesAVisitToTheNextScreenAndBack) {
  GameHarness h;
  h.advance(3.2);
  h.tap(kSoundHome);
  EXPECT_EQ(sound, 1);
  EXPECT_NE(h.findByPicture("MainScreen_SoundOff.png"), nullptr);
  h.tap(kPlay);
  ASSERT_TRUE(h.waitForScreen("Level_Screen", 3));
  Director::instance().replaceScene(MainScreen::createScene());
  ASSERT_TRUE(h.waitForScreen("MainScreen", 1));
  EXPECT_NE(h.findByPicture("MainScreen_SoundOff.png"), nullptr);
  EXPECT_EQ(h.findByPicture("MainScreen_SoundOn.png"), nullptr);
  EXPECT_FLOAT_EQ(Audio::instance().backgroundMusicVolume(), 0);
}

TEST(TitleScreen, TheSoundButtonAnswersWhileItIsStillSlidingIn) {
  GameHarness h;
  h.advance(2.0);
  Node* button = h.findByPicture("MainScreen_SoundOn.png");
  // On its way up, once its middle has come on screen (a touch below the screen cannot happen).
  for (int i = 0; i < 60 && button->position().y <= 10; ++i) h.step();
  Vec2 now = button->position();
  // These bounds keep the test honest: above 10 the touch is on the screen, and below 120 the
  // button is still short of its resting height of 128. If the button never rose, the loop would
  // stop after 60 steps and fail here.
  ASSERT_GT(now.y, 10);
  ASSERT_LT(now.y, 120);
  h.tap(now);
  EXPECT_EQ(sound, 1);
  EXPECT_FLOAT_EQ(Audio::instance().backgroundMusicVolume(), 0);
  h.advance(0.7);
  // The position is read afresh because the button has moved on since the first tap. This tap
  // switches the music back on at full volume.
  h.tap(button->position());
  EXPECT_EQ(sound, 0);
  EXPECT_FLOAT_EQ(Audio::instance().backgroundMusicVolume(), 1.0f);
}

TEST(TitleScreen, TheBackKeyEndsTheApplication) {
  GameHarness h;
  h.step();
  h.back();
  h.step();
  EXPECT_TRUE(Director::instance().hasEnded());
}

TEST(TitleScreen, RateButtonOpensTheStorePageThroughTheGrownUpsGateOnceASecond) {
  GameHarness h;
  Node* rate = h.findByPicture("MainScreen_RateBtn.png");
  rate->setPosition(844, 300);  // nothing brings it on screen; a test can
  h.step();
  h.tap({844, 300});
  EXPECT_TRUE(h.openedUrls().empty()) << "the store page opened without the gate";
  // answerGate returns false when no gate is open, so this also proves that the tap brought one
  // up.
  ASSERT_TRUE(answerGate(h));
  ASSERT_EQ(h.openedUrls().size(), 1u);
  // Searching backwards from index 0 can match only at the very start, so this tests the prefix.
  EXPECT_EQ(h.openedUrls()[0].rfind("https://", 0), 0u);
  h.tap({844, 300});  // within the second: no gate, nothing
  EXPECT_EQ(openGate(h), nullptr);
  // Gets past the one-second hold. The next answered gate makes two pages in total, which also
  // shows that the tap in between added none.
  h.advance(1.1);
  h.tap({844, 300});
  ASSERT_TRUE(answerGate(h));
  EXPECT_EQ(h.openedUrls().size(), 2u);
}

// The same key has two meanings here: with a gate open it closes only the gate, without opening
// the link, and the application keeps running.
TEST(TitleScreen, TheBackKeyShutsAnOpenGateBeforeItEndsTheApplication) {
  GameHarness h;
  h.findByPicture("MainScreen_RateBtn.png")->setPosition(844, 300);
  h.step();
  h.tap({844, 300});
  ASSERT_NE(openGate(h), nullptr);
  h.back();
  h.step();
  EXPECT_EQ(openGate(h), nullptr);
  EXPECT_FALSE(Director::instance().hasEnded());
  EXPECT_TRUE(h.openedUrls().empty());
}
