#pragma once
// Where the game's pictures, manifest, sounds, particle files and fonts are, found when the game
// runs (nothing is compiled in), so the game can be moved, installed, or pointed elsewhere:
//   1. the folders in the COOKING_RESOURCES environment variable (separated by ':', first wins);
//   2. else "Resources" beside the running executable (the build tree links one there);
//   3. else "../share/cooking/Resources" from the executable's folder (an installed game).
// The command line's --resources sets the list itself (Assets::setResourceFolders).
// The picture art the build draws is found alike: COOKING_ART, else "art" beside the
// executable, else "../share/cooking/art".
#include <filesystem>
#include <string_view>
#include <vector>

namespace eng {

std::vector<std::filesystem::path> findResourceFolders();
// Empty when there is none (the game then draws labelled boxes).
std::filesystem::path findArtFolder();

// The folders of a ':'-separated list, empty entries skipped.
std::vector<std::filesystem::path> splitFolderList(std::string_view list);

// The folder of the running executable (empty when the system does not say).
std::filesystem::path executableFolder();

// Where an installed game's Resources and art are, relative to the folder of its executable:
// the build's install layout (../share/cooking, or ../share/games/cooking, ...).
std::filesystem::path installedDataFolder();

}  // namespace eng
