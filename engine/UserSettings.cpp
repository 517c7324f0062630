/*
 * Keeps one Store for the process behind a function-local pointer, opened on first use and
 * replaced on reopening, so a reference from userSettings() is dead after the next open or close.
 */
#include "engine/UserSettings.h"

#include <cstdlib>
#include <memory>

namespace eng {
namespace {
std::unique_ptr<Store>& current() {
  static std::unique_ptr<Store> store;
  return store;
}
}  // namespace

std::filesystem::path defaultDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "cooking";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "cooking";
  return std::filesystem::current_path() / "cooking-data";
}

void openUserSettings(const std::filesystem::path& folder) {
  // The old store is gone before the new one reads its folder.
  current().reset();
  current() = std::make_unique<Store>(folder);
}

Store& userSettings() {
  if (!current()) openUserSettings(defaultDataFolder());
  return *current();
}

void closeUserSettings() { current().reset(); }

}  // namespace eng
