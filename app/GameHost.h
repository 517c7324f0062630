#pragma once
// The game in a window on SDL, played by a person: the way the phone runs it (the game's shared
// library) and the way the desktop program does when nobody scripts it. The desktop tools (the
// script runner and the autoplay, app/Cooking.h) may drive the same window instead of a player.
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "engine/Geometry.h"

namespace app {

// Writes a picture of what the window shows; false with `error` set.
using WindowShot = std::function<bool(const std::string& path, std::string& error)>;

// What runs in the window instead of a player: `drive` steps the game itself (every frame it
// runs is shown at the game's pace; `closed` tells whether the person closed the window
// meanwhile) and returns the run's exit code. `afterPlay` runs once a player's game is over.
struct WindowDriver {
  std::function<int(GameSession&, const WindowShot&, const std::function<bool()>& closed)> drive;
  std::function<int(GameSession&, const WindowShot&)> afterPlay;
  std::string noWindowAdvice;  // a line after the error when no window can be opened
};

// The exit code of a driven run whose window was closed before the drive ended.
constexpr int kWindowClosed = 3;

// The game's resource folders, searched in this order (pictures, sounds, particle files, fonts).
void useResourceFolders(const std::vector<std::filesystem::path>& folders);

// Opens the window (`size`, or the default fitted to the display), boots the game and runs it
// until the window is closed or the game ends itself; 1 when no window can be opened.
int runInWindow(SessionSettings settings, std::optional<eng::Size> size, std::ostream& err,
                const WindowDriver& driver = {});

}  // namespace app
