// The whole game on the screens children hold: the design size, a 20:9 phone, a 4:3 tablet and
// two portrait phones. At each the autoplay plays all five levels through real touches, and
// along the way: the hint hand never points outside the window, no button, knob, switch or
// close button is smaller than a finger or partly off screen, a round picture stays round, and
// no two praises are ever spoken at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "autoplay/Autoplay.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "game/kitchen/Hand_Indication.h"
#include "game/TapTargets.h"
#include "tests/support/GameHarness.h"

namespace {

const char* const kPraise[] = {"amazing.mp3",   "awesome.mp3",   "beautiful.mp3", "excellent.mp3",
                               "fantastic.mp3", "great.mp3",     "perfect.mp3",   "welldone.mp3",
                               "wonderful.mp3", "you_are_very_telented.mp3", "you_have_got_skills.mp3"};

struct Screen {
  const char* what;
  float width, height;
};
const Screen kScreens[] = {{"design size", 1400, 768},
                           {"20:9 phone", 2340, 1080},
                           {"4:3 tablet", 2048, 1536},
                           {"portrait phone", 1080, 1920},
                           {"small portrait phone", 720, 1280}};

std::string describe(const eng::Rect& r) {
  std::ostringstream o;
  o << "(" << r.minX() << ", " << r.minY() << ") " << r.size.width << " x " << r.size.height;
  return o.str();
}

// One whole game at one window size, looked at every quarter of a second.
struct Playthrough {
  testing_support::GameHarness h;
  autoplay::Driver driver{[this] { step(); }};
  std::set<std::string> handOutside, tapProblems;
  std::vector<double> playButtonRatios;  // drawn width over drawn height
  unsigned long frame = 0;

  explicit Playthrough(const Screen& s) : h({s.width, s.height}) {
    driver.scriptAds([](eng::RewardedVideoEvent event) { eng::RecordingAdService::fire(event); });
  }

  void step() {
    h.step();
    if (++frame % 15 != 0 || driver.inTransition()) return;
    const std::string screen = h.screen();
    const eng::Viewport view = eng::Director::instance().viewport();
    const eng::Size window = eng::Director::instance().frameSize();
    for (eng::Node* n : h.findAll([](eng::Node* n) { return dynamic_cast<Hand_Indication*>(n) != nullptr; })) {
      auto* hint = static_cast<Hand_Indication*>(n);
      for (eng::Sprite* pointer : {hint->hand(), hint->arrow()}) {
        if (!autoplay::Driver::isShown(pointer) || pointer->position() == Hand_Indication::kOffScreen) continue;
        eng::Vec2 at = view.toView(autoplay::Driver::worldPosition(pointer));
        if (at.x < 0 || at.y < 0 || at.x > window.width || at.y > window.height)
          handOutside.insert(screen + ": " + pointer->picture());
      }
    }
    for (const auto& p : tapTargetProblems(h.scene()))
      tapProblems.insert(screen + ": " + p.picture + " " + p.why + ", picture " + describe(p.box) + ", answers in " + describe(p.area));
    if (screen == "MainScreen") {
      eng::Node* play = h.findByPicture("MainScreen_PlayBtn.png");
      if (play && play->scaleX() > 0.5f && play->scaleX() == play->scaleY()) {
        eng::Rect box = worldBoxOf(play);
        playButtonRatios.push_back((box.size.width * view.scaleX) / (box.size.height * view.scaleY));
      }
    }
  }

  // Problems of size that remain once every screen has asked about its buttons.
  std::vector<std::string> remainingTapProblems() const {
    std::vector<std::string> out;
    for (const auto& p : tapProblems) {
      const bool tooSmall = p.find(" tap area too small") != std::string::npos;
      if (tooSmall) {
        const size_t from = p.find(": ") + 2, to = p.find(' ', from);
        if (answersInsideItsTapArea(p.substr(from, to - from))) continue;
      }
      out.push_back(p);
    }
    return out;
  }

  // Pairs of praises whose voices overlap in the audio record: a praise is heard from its start
  // for its clip's length, or until its effect or all effects are stopped.
  std::vector<std::string> overlappingPraises() const {
    struct Heard {
      const eng::AudioEvent* e;
      double until;
    };
    std::vector<Heard> praises;
    for (const auto& e : eng::Audio::instance().events()) {
      if (e.kind == "effect" && std::find(std::begin(kPraise), std::end(kPraise), e.name) != std::end(kPraise))
        praises.push_back({&e, e.time + e.length});
      for (auto& p : praises)
        if ((e.kind == "stop-all" || (e.kind == "stop" && e.id == p.e->id)) && e.time < p.until) p.until = e.time;
    }
    std::vector<std::string> out;
    for (size_t i = 1; i < praises.size(); ++i) {
      const Heard& a = praises[i - 1];
      const eng::AudioEvent& b = *praises[i].e;
      if (b.time < a.until - 1e-6)
        out.push_back(a.e->name + " at " + std::to_string(a.e->time) + " (heard until " + std::to_string(a.until) + ") and " +
                      b.name + " at " + std::to_string(b.time));
    }
    return out;
  }
};

class ScreenShapes : public ::testing::TestWithParam<Screen> {};

TEST_P(ScreenShapes, TheWholeGameIsPlayableWithEverythingOnScreenAndFingerSized) {
  Playthrough run(GetParam());
  autoplay::Result result = autoplay::run(run.driver, 1, 5);
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(result.levelsFinished, 5);
  EXPECT_EQ(run.h.screen(), "Level_Screen");

  EXPECT_EQ(std::vector<std::string>(run.handOutside.begin(), run.handOutside.end()), std::vector<std::string>{})
      << "the hint hand pointed outside the window";
  EXPECT_EQ(run.remainingTapProblems(), std::vector<std::string>{});
  ASSERT_FALSE(run.playButtonRatios.empty()) << "the title's play button was never seen at rest";
  for (double ratio : run.playButtonRatios) EXPECT_NEAR(ratio, 1.0, 0.01) << "the round play button is drawn out of round";

  int praises = 0;
  for (const auto& e : eng::Audio::instance().events())
    praises += e.kind == "effect" && std::find(std::begin(kPraise), std::end(kPraise), e.name) != std::end(kPraise);
  EXPECT_GT(praises, 10) << "hardly any praise in a whole game";
  EXPECT_EQ(run.overlappingPraises(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Game, ScreenShapes, ::testing::ValuesIn(kScreens), [](const auto& param) {
  return std::to_string(static_cast<int>(param.param.width)) + "x" + std::to_string(static_cast<int>(param.param.height));
});

}  // namespace
