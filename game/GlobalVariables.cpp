/*
 * Defines the state that outlives a single scene: which level and stage is on, a few flags, and
 * handles to each kitchen's hint and settings panel. The plain values start from StartingValue,
 * and resetSharedStateForTests puts the same constants back, so a new variable has to be added in
 * both places. The storage keys for levels and cake layers are also built here.
 */
#include "game/GlobalVariables.h"

#include <cstdio>

#include "game/Plinkad.h"
#include "game/SharedStateReset.h"

int whichLevel = StartingValue::whichLevel;
int RedirectView = StartingValue::RedirectView;
bool isShoppingView = StartingValue::isShoppingView;
// Atomic, so this flag and LockManage can be used from several threads without a data race. The
// plain variables around them have no such protection.
std::atomic<bool> isVideoWatch{StartingValue::isVideoWatch};
std::atomic<bool> LockManage{StartingValue::LockManage};
int sound = StartingValue::sound;
bool isIphone5 = StartingValue::isIphone5;

// Kitchens receive the address of their counter, and because it lives here it survives the scene
// change that rebuilds the kitchen for the next stage.
int SCV_WhichView = StartingValue::stageCounter;
int CountPizzaView = StartingValue::stageCounter;
int DonutSubView = StartingValue::stageCounter;
int FruitId = StartingValue::FruitId;
int CountBurgerView = StartingValue::stageCounter;
int storeCookItm = StartingValue::storeCookItm;
int PCV_WhichView = StartingValue::stageCounter;

// Weak handles do not keep the overlay alive: once its owners let go, lock() gives null, so test
// the result before use.
std::weak_ptr<Hand_Indication> BurgerViewNew_Hint;
std::weak_ptr<SettingPanel> Burger_Setting;
std::weak_ptr<Hand_Indication> Donut_Hint;
std::weak_ptr<SettingPanel> Donut_Setting;
std::weak_ptr<Hand_Indication> PanCakeView_Hint;
std::weak_ptr<SettingPanel> PanCake_Setting;
std::weak_ptr<Hand_Indication> PizzaView_Hint;
std::weak_ptr<SettingPanel> Pizza_Setting;
std::weak_ptr<Hand_Indication> ClsObj_Hint;
std::weak_ptr<SettingPanel> Shopping_Setting;
std::weak_ptr<Hand_Indication> SweetCake_Hint;
std::weak_ptr<SettingPanel> SweetCake_Setting;

namespace {
// The format must take exactly one int. A key longer than 47 characters would be cut, not overflow
// the buffer.
std::string numberedKey(const char* format, int n) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, format, n);
  return buffer;
}
}  // namespace

std::string levelOpenKey(int level) { return numberedKey(kKeyLevelOpenFormat, level); }
std::string cakeColorKey(int layer) { return numberedKey(kKeyCakeColorFormat, layer); }

void resetSharedStateForTests() {
  whichLevel = StartingValue::whichLevel;
  RedirectView = StartingValue::RedirectView;
  isShoppingView = StartingValue::isShoppingView;
  isVideoWatch = StartingValue::isVideoWatch;
  LockManage = StartingValue::LockManage;
  sound = StartingValue::sound;
  isIphone5 = StartingValue::isIphone5;
  SCV_WhichView = CountPizzaView = DonutSubView = CountBurgerView = PCV_WhichView =
      StartingValue::stageCounter;
  FruitId = StartingValue::FruitId;
  storeCookItm = StartingValue::storeCookItm;
  // Resetting a weak handle only forgets the object; it does not destroy it.
  for (auto* hint : {&BurgerViewNew_Hint, &Donut_Hint, &PanCakeView_Hint, &PizzaView_Hint,
                     &ClsObj_Hint, &SweetCake_Hint})
    hint->reset();
  for (auto* panel : {&Burger_Setting, &Donut_Setting, &PanCake_Setting, &Pizza_Setting,
                      &Shopping_Setting, &SweetCake_Setting})
    panel->reset();
  Plinkad::removePlinkadRewardListener();
}
