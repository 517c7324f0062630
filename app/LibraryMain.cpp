// The game's entry when it is a shared library (the Android app, and the JVM test on a
// desktop): SDL's Java side calls SDL_main by name on SDL's thread once the library is loaded.
// It runs the same program as the desktop executable; on Android with the phone's facts added
// (the window, the APK's assets, the app's own files folder, the Android side's ad service).
#include <iostream>
#include <string>
#include <vector>

#include "app/Cooking.h"
#ifdef __ANDROID__
#include "platform/android/AndroidFacts.h"
#endif

extern "C" __attribute__((visibility("default"))) int SDL_main(int argc, char* argv[]) {
  // argv[0] names the host process, not the game.
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
#ifdef __ANDROID__
  args = eng::android::gameArguments(args);
  if (args.empty()) return 1;  // the assets could not be unpacked (logged)
#endif
  return app::runCooking(args, std::cin, std::cout, std::cerr);
}
