// Level 1 through real touches: the sweet cake kitchen's first sub-views.
#include <gtest/gtest.h>


#include "autoplay/Players.h"
#include "engine/Assets.h"
#include "engine/Director.h"
#include "game/GlobalVariables.h"
#include "game/SweetCakeView.h"
#include "tests/support/GameHarness.h"

using testing_support::GameHarness;

namespace {

// Every screen the game showed, in order, with the sweet cake sub-view and whether a
// transition brought it in.
struct Visit {
  std::string screen;
  int subView;
  bool transition;
  bool operator==(const Visit&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Visit& v) {
  return os << v.screen << "(" << v.subView << (v.transition ? ", through a transition)" : ")");
}

struct Recorder {
  GameHarness& h;
  eng::Scene* last = nullptr;
  bool sawTransition = false;
  std::vector<Visit> visits;
  bool shoppingNextWhenTheKitchenWent = false;  // isShoppingView on the kitchen's last frame
  void step() {
    if (h.screen() == "SweetCakeView" && !eng::Director::instance().isInTransition())
      shoppingNextWhenTheKitchenWent = isShoppingView;
    h.step();
    auto& d = eng::Director::instance();
    sawTransition = sawTransition || d.isInTransition();
    if (d.isInTransition() || h.scene() == last) return;
    last = h.scene();
    visits.push_back({h.screen(), SCV_WhichView, sawTransition});
    sawTransition = false;
  }
};

std::unique_ptr<autoplay::ScreenPlayer> playerFor(const std::string& screen) {
  for (auto& p : autoplay::allPlayers())
    if (p->screen() == screen) return std::move(p);
  return nullptr;
}

// Names the game asked for that exist nowhere. The sound files are in Resources/ now, so
// sounds are checked as well.
std::vector<std::string> missingFiles() { return eng::Assets::instance().missing(); }

}  // namespace

TEST(LevelOne, TheAutoplayPlaysButterOvenAndBatterIntoTheColouringStage) {
  GameHarness h;
  whichLevel = 1;
  SCV_WhichView = 1;
  eng::Director::instance().replaceScene(SweetCakeView::createScene());
  Recorder rec{h, nullptr, false, {}, false};
  rec.step();
  autoplay::Driver driver([&] { rec.step(); });
  autoplay::Goal goal;
  auto kitchen = playerFor("SweetCakeView");
  auto loading = playerFor("LoadingScreen");
  ASSERT_TRUE(kitchen && loading);

  for (int call = 0; call < 8 && !(h.screen() == "SweetCakeView" && SCV_WhichView == 4); ++call) {
    driver.waitUntil([&] { return !driver.inTransition(); }, 3);
    auto& player = h.screen() == "LoadingScreen" ? loading : kitchen;
    ASSERT_EQ(player->play(driver, goal), "") << "on " << h.screen();
  }
  driver.waitUntil([&] { return !driver.inTransition(); }, 3);
  EXPECT_EQ(rec.visits, (std::vector<Visit>{{"SweetCakeView", 1, false},
                                            {"SweetCakeView", 2, false},
                                            {"LoadingScreen", 3, true},
                                            {"SweetCakeView", 3, false},
                                            {"SweetCakeView", 4, false}}));
  EXPECT_EQ(missingFiles(), std::vector<std::string>{});
}
