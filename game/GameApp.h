#pragma once
// The application object: launch, going to the background and back, the screen-size check and
// the banner allowance that the kitchens and the supermarket apply to their layers.
#include "engine/Director.h"
#include "engine/Node.h"

class GameApp {
 public:
  GameApp();
  ~GameApp();
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  // The one instance made by the native entry (nullptr before it ran).
  static GameApp* instance();
  // How many application objects are alive: one after the native entry, however often it ran.
  static int liveCount();

  // Asked by the platform before it makes the drawing surface.
  void initGLContextAttrs();
  // The launch sequence: view, frame interval, design size, music, first-run defaults, the
  // open levels and the title screen. Always reports success.
  bool applicationDidFinishLaunching();
  void applicationDidEnterBackground();
  void applicationWillEnterForeground();

  // Sets isIphone5 from the window size (which, after the design size is fixed, matches no row).
  void checkDevice();
  // Squeezes the layer to 0.9 high towards its bottom edge once a banner is shown.
  static void GetBannerHeight(eng::Node* layer);
};

// The native entry the host calls when the library is loaded: makes the GameApp, replacing
// any earlier one.
void cookingNativeEntry();
// Ends the process-wide GameApp (a relaunch in tests and the script runner).
void cookingNativeShutdown();
