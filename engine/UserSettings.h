#pragma once
// The game's stored settings: one store per process, in the data folder the platform chose.
#include <filesystem>

#include "engine/Store.h"

namespace eng {

// "$XDG_DATA_HOME/cooking", or "~/.local/share/cooking".
std::filesystem::path defaultDataFolder();
// Opens (or reopens) the store in `folder`.
void openUserSettings(const std::filesystem::path& folder);
// The open store; opens the default folder on first use.
Store& userSettings();
// Forgets the store in memory without writing anything (a relaunch, a test reset).
void closeUserSettings();

}  // namespace eng
