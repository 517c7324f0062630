// What a small child's hands do to the kitchens: tapping again while things still move, tapping
// where the next button just was, a second stroke while a tool leaves, and leaving through the
// menu at any moment. Each case is a timing window a kitchen once had open; the kitchen base and
// the scene layer close them for every kitchen.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/UserSettings.h"
#include "game/screens/SettingPanel.h"
#include "tests/game/kitchens/burger/BurgerViewTestSupport.h"
#include "tests/game/kitchens/donut/DonutTest.h"
#include "tests/game/kitchens/pancake/PanCakeTest.h"
#include "tests/game/kitchens/pizza/PizzaViewTestSupport.h"
#include "tests/game/kitchens/sweetcake/SweetCakeTest.h"

using namespace eng;
using testing_support::GameHarness;

namespace {

constexpr Vec2 kMenuButton{70, 618};
constexpr Vec2 kLevelListButton{1300, 500};  // in the open menu

// The menu button, then the menu's level list button as soon as the menu has opened.
void leaveThroughTheMenu(GameHarness& h) {
  h.tap(kMenuButton);
  h.advance(0.3);
  h.tap(kLevelListButton);
}

// The looping effects started and not stopped since the audio record began, by name.
std::vector<std::string> loopsStillPlaying(const std::vector<AudioEvent>& events) {
  std::vector<std::pair<unsigned, std::string>> playing;
  for (const AudioEvent& e : events) {
    if (e.kind == "effect" && e.loop) playing.emplace_back(e.id, e.name);
    if (e.kind == "stop") std::erase_if(playing, [&](const auto& p) { return p.first == e.id; });
    if (e.kind == "stop-all") playing.clear();
  }
  std::vector<std::string> names;
  for (const auto& p : playing) names.push_back(p.second);
  return names;
}

}  // namespace

// The level select resets every kitchen's stage counter as soon as it is made, while the kitchen
// is still fading out; a stage call-back that came due then used to look its stage up by the
// counter and run the first stage's hint on a kitchen that never built it (a crash).
template <typename Kitchen>
void leaveWhileTheNextHintWaits() {
  Kitchen k(3);  // the batter, shared by both cake kitchens
  k.opened();
  k.press(cake::BatterStage::kToolHome, {{950, 350}, {756, 409}});
  k.lift({756, 409});
  k.h.advance(2.05);  // the pour is over; the next tool's hint comes 1 s later
  leaveThroughTheMenu(k.h);
  EXPECT_TRUE(k.h.waitForScreen("Level_Screen", 2));
  k.h.advance(1);
  EXPECT_EQ(k.h.screen(), "Level_Screen");
}

TEST(ChildsHands, LeavingTheSweetCakeKitchenWhileAHintWaitsRunsNothingOfItsStages) {
  leaveWhileTheNextHintWaits<sweet_cake_test::Kitchen>();
}

TEST(ChildsHands, LeavingThePancakeKitchenWhileAHintWaitsRunsNothingOfItsStages) {
  leaveWhileTheNextHintWaits<pancake_test::Kitchen>();
}

TEST(ChildsHands, LeavingTheDonutKitchenWhileTheRingCutterComesRunsNothingOfItsStages) {
  donut_test::Donut k(2);
  // The rolling pin over the dough until it is flat: the ring cutter comes in 1.2 s later.
  k.press({1196, 170});
  k.wiggle({680, 244}, {750, 244}, 200);
  k.lift({680, 244});
  ASSERT_EQ(k.stage<donut::DoughStage>().rollingPin->opacity(), DonutView::kUsed) << "the dough was never rolled flat";
  leaveThroughTheMenu(k.h);
  EXPECT_TRUE(k.h.waitForScreen("Level_Screen", 2));
  k.h.advance(1);
  EXPECT_EQ(k.h.screen(), "Level_Screen");
}

// The extras confirmed, the last next button: a tap on an extras category while the panels
// leave used to bring the item panel back over the completion panel, and the level could end a
// second time, skipping the donut level and opening the burger's supermarket without its video.
TEST(ChildsHands, TheDishEndsOnceWhateverIsTappedAfterTheLastNextButton) {
  pizza_test::LastLayer k;
  k.toServing();
  k.chooseExtrasCategory(1);
  k.chooseExtra(6);
  k.waitForInput();
  k.h.tap(pizza_test::LastLayer::at(k.s().done));
  ASSERT_TRUE(k.waitUntil([&] { return k.s().confirmed && k.nextReady(); }, 3));
  const Vec2 category = pizza_test::LastLayer::at(k.s().categories[0]);
  k.h.tap(k.kNext);
  double now = 0;
  for (double at : {0.55, 0.7, 0.85, 0.95}) {  // the panels leave from 0.6 s to 1.1 s
    k.h.advance(at - now);
    now = at;
    k.h.tap(category);
  }
  k.h.advance(2.5);
  ASSERT_EQ(k.h.screen(), "PizzaView");
  EXPECT_EQ(whichLevel, 3);
  EXPECT_GT(k.s().itemPanel->position().x, 1400) << "the item panel came back over the completion panel";
  // Where the kitchen's next button was: nothing ends the dish again.
  for (int i = 0; i < 3; ++i) {
    k.h.tap(k.kNext);
    k.h.advance(0.4);
  }
  EXPECT_EQ(whichLevel, 3);
  EXPECT_FALSE(userSettings().getBool(levelOpenKey(4), false));
}

// The toppings' next button: a tap on a topping category while the oven slides in used to open
// a topping pop-up at counter 6; its done showed next again, and the oven's step ran twice.
TEST(ChildsHands, TheOvenComesInOnceWhateverIsTappedWhileItSlides) {
  pizza_test::LastLayer k;
  k.openCategory(1);
  k.tapTopping(2);
  k.done();
  const Vec2 secondCategory = k.categoryAt(2);
  k.h.tap(k.kNext);
  for (int i = 0; i < 6; ++i) {
    k.h.advance(0.15);
    k.h.tap(secondCategory);
  }
  ASSERT_TRUE(k.waitUntil([&] { return k.t().peel->opacity() == PizzaView::kReady; }, 3));
  k.h.advance(0.7);
  EXPECT_FALSE(k.t().popupOpen) << "a topping pop-up opened while the oven came in";
  EXPECT_FALSE(k.nextReady());
  EXPECT_NEAR(k.o().oven->position().x, 997, 1) << "the oven moved in more than once";
  // And the rest of the stage still goes: into the oven, baked, taken out.
  k.waitForInput();
  k.h.drag({pizza_test::LastLayer::at(k.t().peel), {997, 286}}, 0.4);
  ASSERT_TRUE(k.waitUntil([&] { return k.o().door->opacity() == PizzaView::kReady; }, 2));
  k.h.tap(k.kDoor);
  k.bakeAndTakeOut();
}

// After the scissors cut the packet they leave for 1.4 s; a second stroke on the corner used to
// cut again, run the packet's exit twice and skip the second flour, so the whisk never came.
TEST(ChildsHands, TheScissorsCutThePacketOnceAndTheWhiskStillComes) {
  donut_test::Donut k(1);
  constexpr Vec2 kBowl{660, 272}, kScissorsHome{276, 254}, kPacketCorner{650, 404};
  for (int tool = 1; tool <= 4; ++tool) {
    k.waitForTool(tool);
    k.dragTo(donut::BatterStage::kToolHome[static_cast<size_t>(tool - 1)], kBowl);
  }
  k.h.advance(1.05);  // the scissors come in
  const int cutsBefore = k.played("Tool Entry & Exit 1.mp3");
  k.dragTo(kScissorsHome, kPacketCorner);
  for (double wait : {0.1, 0.3, 0.3}) {
    k.h.advance(wait);
    k.dragTo(k.at(k.stage<donut::BatterStage>().scissors), kPacketCorner);
  }
  EXPECT_EQ(k.played("Tool Entry & Exit 1.mp3"), cutsBefore + 1) << "the packet was cut again";
  k.waitForTool(5);
  EXPECT_EQ(k.view->tools().currentNumber(), 5);
  k.dragTo(donut::BatterStage::kToolHome[4], kBowl);
  k.waitForTool(6);
}

// The burger and pizza kitchens' pours, machine runs, frying and baking loop their sounds; leaving
// through the menu in the middle of one used to leave it playing on the level select for ever.
TEST(ChildsHands, NoLoopingSoundOutlivesTheKitchenThatStartedIt) {
  struct Case {
    const char* name;
    const char* loop;
    std::function<GameHarness&()> start;  // the kitchen, in the middle of the loop
  };
  std::unique_ptr<burger_test::BurgerKitchen> burger;
  std::unique_ptr<pizza_test::LastLayer> pizza;
  const Case cases[] = {
      {"the burger's oil", "pipette_drop.mp3",
       [&]() -> GameHarness& {
         burger = std::make_unique<burger_test::BurgerKitchen>(3);
         burger->waitForTool(1);
         burger->h.drag({burger->tool(1).home, burger_test::kPan}, 0.3);
         return burger->h;
       }},
      {"the burger's stove", "fire_on.mp3",
       [&]() -> GameHarness& {
         burger = std::make_unique<burger_test::BurgerKitchen>(3);
         burger->oilThePan();
         burger->choosePatty(1);
         burger->pattyDone();
         burger->switchStove();
         return burger->h;
       }},
      {"the burger's dough machine", "candy_floss_machine.mp3",
       [&]() -> GameHarness& {
         burger = std::make_unique<burger_test::BurgerKitchen>(1);
         burger->fillTheMachine();
         burger->openDoor();
         burger->pressButton();
         return burger->h;
       }},
      {"the pizza's oven", "Ovan.mp3",
       [&]() -> GameHarness& {
         pizza = std::make_unique<pizza_test::LastLayer>();
         pizza->readyToBake();
         pizza->h.tap(pizza->kOvenButton);
         pizza->h.advance(1);
         return pizza->h;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    burger.reset();
    pizza.reset();
    GameHarness& h = c.start();
    auto looping = [&] {
      const std::vector<std::string> now = loopsStillPlaying(h.audioEvents());
      return std::find(now.begin(), now.end(), c.loop) != now.end();
    };
    for (int f = 0; f < 180 && !looping(); ++f) h.step();
    ASSERT_TRUE(looping()) << "the loop never started";
    leaveThroughTheMenu(h);
    ASSERT_TRUE(h.waitForScreen("Level_Screen", 2));
    h.advance(1);
    EXPECT_EQ(loopsStillPlaying(h.audioEvents()), std::vector<std::string>{});
    EXPECT_TRUE(Audio::instance().loopsPlaying().empty());
  }
}
