// The game's entry when it is a shared library (the Android app, and the JVM test on a
// desktop): SDL's Java side calls SDL_main by name on SDL's thread once the library is loaded.
// The phone's library holds the game and its host only: it runs the game in SDL's window with
// the phone's facts (the APK's assets, the app's own files folder, the Android side's ad
// service). The desktop harness of the JVM test (COOKING_LIBRARY_TOOLS) is the same library
// with the desktop tools added, so a test can drive it by the command line and a script.
#include <iostream>
#include <string>
#include <vector>

#ifdef COOKING_LIBRARY_TOOLS
#include "app/Cooking.h"
#else
#include "app/GameHost.h"
#include "engine/Log.h"
#include "engine/UserSettings.h"
#include "platform/ads/AdServices.h"
#ifdef __ANDROID__
#include "platform/android/AndroidFacts.h"
#endif
#endif

extern "C" __attribute__((visibility("default"))) int SDL_main(int argc, char* argv[]) {
#ifdef COOKING_LIBRARY_TOOLS
  // argv[0] names the host process, not the game.
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  return app::runCooking(args, std::cin, std::cout, std::cerr);
#else
  app::SessionSettings settings;
  settings.ads = eng::AdServiceKind::Host;
#ifdef __ANDROID__
  auto phone = eng::android::phoneFacts();
  if (!phone) return 1;  // the assets could not be unpacked (logged)
  app::useResourceFolders({phone->resources});
  settings.dataFolder = phone->files;
  eng::Log::setEcho(true);  // the game's log goes to the Android log
#else
  settings.dataFolder = eng::defaultDataFolder();
#endif
  return app::runInWindow(std::move(settings), std::nullopt, std::cerr);
#endif
}
