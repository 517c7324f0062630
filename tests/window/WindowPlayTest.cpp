// The game in a real window on a private X server: a click on the title screen's play button,
// sent by xdotool through the X server and SDL's real input path, moves the game on to the
// level select, and what the window shows is a real picture, not a blank.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "tests/app/DumpJson.h"
#include "tests/app/Subprocess.h"
#include "tests/window/ScreenGrab.h"
#include "tests/window/XvfbDisplay.h"

namespace {

using namespace std::chrono_literals;
using testing_support::Json;

const std::string kCooking = COOKING_EXE;

struct WindowGeometry {
  int x = 0, y = 0, width = 0, height = 0;
};

// "Window 123\n  Position: 0,0 (screen: 0)\n  Geometry: 1400x768\n" from xdotool.
bool parseGeometry(const std::string& text, WindowGeometry& g) {
  auto pos = text.find("Position: "), geo = text.find("Geometry: ");
  if (pos == std::string::npos || geo == std::string::npos) return false;
  char sep = 0;
  std::istringstream p(text.substr(pos + 10)), s(text.substr(geo + 10));
  return (p >> g.x >> sep >> g.y) && (s >> g.width >> sep >> g.height) && g.width > 0 && g.height > 0;
}

void sleepFor(std::chrono::milliseconds d) { std::this_thread::sleep_for(d); }

TEST(WindowPlay, ClickingPlayInARealWindowOpensTheLevelSelect) {
  const std::string xvfb = testing_support::XvfbDisplay::findXvfb();
  if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (scripts/deps.sh installs it)";
  testing_support::XvfbDisplay server(xvfb);
  ASSERT_TRUE(server.ready()) << server.error();
  // The X and GL libraries SDL loads at run time leak a little and are unloaded before the leak
  // report, which then cannot name them to suppress them; the game's own code is leak-checked by
  // every headless run of the app tests.
  const std::vector<std::string> env = {"DISPLAY=" + server.display(), "SDL_AUDIODRIVER=dummy", "XAUTHORITY=/dev/null",
                                        "ASAN_OPTIONS=detect_leaks=0"};

  testing_support::TempFolder dir;
  const std::string dump = dir.file("state.json"), windowShot = std::string(COOKING_ARTIFACTS) + "/window_readback.png";
  std::filesystem::create_directories(COOKING_ARTIFACTS);
  testing_support::BackgroundProcess game(
      {kCooking, "--data", dir.file("data"), "--size", "1400x768", "--seed", "5", "--ads", "script", "--dump", dump,
       "--shot", windowShot},
      env, dir.file("cooking.log"));
  ASSERT_TRUE(game.started());

  auto xdotool = [&](std::vector<std::string> args, std::chrono::milliseconds limit = 20s) {
    args.insert(args.begin(), "xdotool");
    return testing_support::runProcess(args, "", limit, env);
  };
  auto found = xdotool({"search", "--sync", "--onlyvisible", "--name", "^Cooking$"}, 40s);
  ASSERT_EQ(found.exitCode, 0) << "no game window appeared: " << testing_support::readFile(dir.file("cooking.log"));
  const std::string window = found.out.substr(0, found.out.find('\n'));
  WindowGeometry g;
  auto geometry = xdotool({"getwindowgeometry", window});
  ASSERT_TRUE(parseGeometry(geometry.out, g)) << geometry.out;

  // What a person would see: the colour under a design point (y up) of the window.
  auto colourAt = [&](const testing_support::ScreenPicture& p, float designX, float designY) {
    int px = g.x + static_cast<int>(designX * g.width / 1400), py = g.y + static_cast<int>((768 - designY) * g.height / 768);
    return p.at(px, py);
  };
  auto near = [](uint32_t c, uint32_t want) {
    auto d = [&](int shift) { return std::abs(static_cast<int>((c >> shift) & 255) - static_cast<int>((want >> shift) & 255)); };
    return d(16) < 60 && d(8) < 60 && d(0) < 60;
  };
  // Below the middle of each piece, clear of its label: the play button and the title.
  auto playShown = [&](const testing_support::ScreenPicture& p) { return near(colourAt(p, 654, 116), 0x6bcb77); };
  auto titleShown = [&](const testing_support::ScreenPicture& p) { return near(colourAt(p, 300, 424), 0xff6f91); };
  // Waits (polling the screen, as long as a loaded machine needs) until `ready` holds.
  auto waitForScreen = [&](auto ready, std::chrono::seconds limit) {
    auto end = std::chrono::steady_clock::now() + limit;
    testing_support::ScreenPicture p;
    std::string error;
    while (std::chrono::steady_clock::now() < end && game.running()) {
      p = testing_support::grabScreen(server.display(), error);
      if (p.width > 0 && ready(p)) return p;
      sleepFor(200ms);
    }
    return testing_support::ScreenPicture{};
  };

  auto before = waitForScreen([&](auto& p) { return playShown(p) && titleShown(p); }, 60s);
  ASSERT_GT(before.width, 0) << "the title screen never showed its play button: "
                             << testing_support::readFile(dir.file("cooking.log"));
  EXPECT_TRUE(before.savePng(std::string(COOKING_ARTIFACTS) + "/window_title.png"));
  sleepFor(500ms);  // the play button finishes scaling in

  // Design (654, 196), y up, in a window that shows the 1400 x 768 design space stretched.
  const int px = 654 * g.width / 1400, py = (768 - 196) * g.height / 768;
  auto click = xdotool({"mousemove", "--window", window, std::to_string(px), std::to_string(py), "click", "1"});
  ASSERT_EQ(click.exitCode, 0) << click.err;

  // 1 s until the title screen leaves, then the tiles of its transition go off one by one.
  auto after = waitForScreen([&](auto& p) { return !playShown(p) && !titleShown(p); }, 60s);
  ASSERT_GT(after.width, 0) << "the title screen stayed after the click";
  sleepFor(1500ms);
  std::string error;
  testing_support::ScreenPicture screen = testing_support::grabScreen(server.display(), error);
  ASSERT_GT(screen.width, 0) << error;
  EXPECT_TRUE(screen.savePng(std::string(COOKING_ARTIFACTS) + "/window_after_play.png"));
  // A drawn screen has many colours (gradients, outlines, letters); a blank window has one.
  EXPECT_GT(screen.distinctColours(g.x, g.y, g.width, g.height), 50u) << "the window looks blank";

  // Closing the window (SDL turns SIGTERM into a quit) writes the end-of-run dump and shot.
  EXPECT_EQ(game.stop(30s), 0) << testing_support::readFile(dir.file("cooking.log"));
  auto state = testing_support::parseJson(testing_support::readFile(dump));
  ASSERT_FALSE(state.is_discarded()) << testing_support::readFile(dump).substr(0, 200);
  EXPECT_GE(state["sceneChanges"].get<double>(), 1) << "the click did not move the game on";
  // On a slow machine the transition may still be finishing when the window closes.
  EXPECT_TRUE(testing_support::textAt(state, "screen") == "Level_Screen" ||
              testing_support::textAt(state, "incomingScreen") == "Level_Screen")
      << state["screen"].get<std::string>();
  bool burst = false;
  for (auto& e : state["audio"]) burst |= e["name"].get<std::string>() == "tool_particle.mp3";
  EXPECT_TRUE(burst) << "the play button's sound never played";
  EXPECT_TRUE(std::filesystem::exists(windowShot));
}

}  // namespace
