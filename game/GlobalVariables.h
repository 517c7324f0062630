#pragma once
// State shared between screens: plain process-wide variables, one per fact, and the keys of
// the stored progress. Everything is touched on the engine's main thread only, except the two
// atomic flags, which the rewarded-video callbacks may set from another thread.
#include <atomic>
#include <memory>
#include <string>

class Hand_Indication;
class SettingPanel;

// Starting values, used by the definitions and by the test reset alike.
namespace StartingValue {
inline constexpr int whichLevel = 7;  // never read: the level select sets it first
inline constexpr int RedirectView = 0;
inline constexpr bool isShoppingView = false;
inline constexpr bool isVideoWatch = false;
inline constexpr bool LockManage = false;
inline constexpr int sound = 0;
inline constexpr bool isIphone5 = false;
inline constexpr int stageCounter = 1;  // every kitchen's stage counter starts at stage 1
inline constexpr int FruitId = 1;
inline constexpr int storeCookItm = 1;
}  // namespace StartingValue

// Navigation and progress.
extern int whichLevel;         // level being played: 1 sweet cake .. 5 pancake; 0 after level 5
extern int RedirectView;       // the loading screen's target: 0 level select, 1..5 kitchens
extern bool isShoppingView;    // the completion panel's next button goes to the supermarket
extern std::atomic<bool> isVideoWatch;  // a rewarded video was watched, reward not handed out
extern std::atomic<bool> LockManage;    // a rewarded video has loaded once in this process
extern int sound;              // main screen's music toggle: 0 on, 1 muted (not stored)
extern bool isIphone5;         // phone screen class from GameApp::checkDevice

// Kitchen stage counters (1-based) and choices.
extern int SCV_WhichView;    // sweet cake kitchen
extern int CountPizzaView;   // pizza kitchen
extern int DonutSubView;     // donut kitchen
extern int FruitId;          // donut kitchen: the chosen fruit
extern int CountBurgerView;  // burger kitchen
extern int storeCookItm;     // burger kitchen: the chosen stove item
extern int PCV_WhichView;    // pancake kitchen

// Each screen's hint overlay and completion panel. The screen's layer owns them; these
// handles only observe and read empty once the screen is gone.
extern std::weak_ptr<Hand_Indication> BurgerViewNew_Hint;
extern std::weak_ptr<SettingPanel> Burger_Setting;
extern std::weak_ptr<Hand_Indication> Donut_Hint;
extern std::weak_ptr<SettingPanel> Donut_Setting;
extern std::weak_ptr<Hand_Indication> PanCakeView_Hint;
extern std::weak_ptr<SettingPanel> PanCake_Setting;
extern std::weak_ptr<Hand_Indication> PizzaView_Hint;
extern std::weak_ptr<SettingPanel> Pizza_Setting;
extern std::weak_ptr<Hand_Indication> ClsObj_Hint;
extern std::weak_ptr<SettingPanel> Shopping_Setting;
extern std::weak_ptr<Hand_Indication> SweetCake_Hint;
extern std::weak_ptr<SettingPanel> SweetCake_Setting;

// Stored settings keys.
inline constexpr const char* kKeyIsFirst = "isFirst";                 // bool: defaults written
inline constexpr const char* kKeyLevelOpenFormat = "isLevelOpen%d";   // bool, n = 1..7
inline constexpr const char* kKeyCakeColorFormat = "SCV_CakeColor%d";  // int, layer n = 1..3
inline constexpr int kStoredLevelKeys = 7;  // keys 6 and 7 are written on the first run only

// "isLevelOpen<n>" and "SCV_CakeColor<n>" (decimal, no leading zeros).
std::string levelOpenKey(int level);
std::string cakeColorKey(int layer);
