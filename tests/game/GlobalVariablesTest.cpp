// The shared state every screen sees: starting values, the test reset and the stored keys.
#include "game/GlobalVariables.h"

#include <gtest/gtest.h>

#include <string>

#include "game/Plinkad.h"
#include "game/SharedStateReset.h"

namespace {

// Checks the shared game state as a table: each row pairs a name with a captureless reader and the
// int it should give, so plain ints, bools, atomics and handles all compare the same way. The
// reset test walks the table after each of its two resets, with every plain value changed in
// between. A separate test compares the stored key names with literal text.
struct Expected {
  const char* name;
  int (*read)();
  int value;
};

// The values a fresh launch starts with.
const Expected kStartingValues[] = {
    {"whichLevel", [] { return whichLevel; }, 7},
    {"RedirectView", [] { return RedirectView; }, 0},
    {"isShoppingView", [] { return int(isShoppingView); }, 0},
    {"isVideoWatch", [] { return int(isVideoWatch.load()); }, 0},
    {"LockManage", [] { return int(LockManage.load()); }, 0},
    {"sound", [] { return sound; }, 0},
    {"isIphone5", [] { return int(isIphone5); }, 0},
    {"SCV_WhichView", [] { return SCV_WhichView; }, 1},
    {"CountPizzaView", [] { return CountPizzaView; }, 1},
    {"DonutSubView", [] { return DonutSubView; }, 1},
    {"FruitId", [] { return FruitId; }, 1},
    {"CountBurgerView", [] { return CountBurgerView; }, 1},
    {"storeCookItm", [] { return storeCookItm; }, 1},
    {"PCV_WhichView", [] { return PCV_WhichView; }, 1},
    {"hint and panel handles empty", [] {
       // One live handle is enough to turn this row into 0; the failure then names the row, not
       // the handle.
       return int(BurgerViewNew_Hint.expired() && Burger_Setting.expired() && Donut_Hint.expired() &&
                  Donut_Setting.expired() && PanCakeView_Hint.expired() && PanCake_Setting.expired() &&
                  PizzaView_Hint.expired() && Pizza_Setting.expired() && ClsObj_Hint.expired() &&
                  Shopping_Setting.expired() && SweetCake_Hint.expired() && SweetCake_Setting.expired());
     }, 1},
};

// EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run reports every wrong
// variable.
void expectStartingValues() {
  for (const auto& e : kStartingValues) EXPECT_EQ(e.read(), e.value) << e.name;
}

// All callbacks share one counter, so zero proves that none of them ran.
struct CountingListener : PlinkadRewardListener {
  void onRewardAdLoaded() override { ++calls; }
  void onRewardAdFailedToLoad() override { ++calls; }
  void onUserEarnedReward() override { ++calls; }
  int calls = 0;
};

TEST(GlobalVariables, ResetPutsEveryVariableBackToItsStartingValue) {
  resetSharedStateForTests();
  expectStartingValues();

  // A played level changes all of it.
  whichLevel = 0;
  // Each value here must differ from its table row, as 5 does from 0, or a variable the reset
  // forgot would still pass.
  RedirectView = 5;
  isShoppingView = true;
  isVideoWatch = true;
  LockManage = true;
  sound = 1;
  isIphone5 = true;
  SCV_WhichView = CountPizzaView = DonutSubView = CountBurgerView = PCV_WhichView = 4;
  FruitId = 3;
  storeCookItm = 2;
  CountingListener listener;
  Plinkad::setPlinkadRewardListener(&listener);

  // The listener is still registered and alive here, so the event fired below would count if the
  // reset had kept it.
  resetSharedStateForTests();
  expectStartingValues();
  Plinkad::onUserEarnedReward();
  EXPECT_EQ(listener.calls, 0) << "the reset also empties the rewarded-video listener";
}

// Level 12 lies past kStoredLevelKeys, which is 7, and still gets its plain number: the builder
// does not clamp.
TEST(GlobalVariables, StoredKeysAreBuiltFromTheirNumbers) {
  EXPECT_STREQ(kKeyIsFirst, "isFirst");
  const struct {
    std::string key;
    const char* expected;
  } cases[] = {
      {levelOpenKey(1), "isLevelOpen1"},     {levelOpenKey(5), "isLevelOpen5"},
      {levelOpenKey(kStoredLevelKeys), "isLevelOpen7"}, {levelOpenKey(12), "isLevelOpen12"},
      {cakeColorKey(1), "SCV_CakeColor1"},   {cakeColorKey(3), "SCV_CakeColor3"},
  };
  // The key is a std::string, so this compares characters, not pointers.
  for (const auto& c : cases) EXPECT_EQ(c.key, c.expected);
}

}  // namespace
