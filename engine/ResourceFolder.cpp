#include "engine/ResourceFolder.h"

#include <cstdlib>
#include <system_error>

namespace eng {

std::vector<std::filesystem::path> splitFolderList(std::string_view list) {
  std::vector<std::filesystem::path> out;
  while (!list.empty()) {
    size_t colon = list.find(':');
    std::string_view part = list.substr(0, colon);
    if (!part.empty()) out.emplace_back(part);
    if (colon == std::string_view::npos) break;
    list.remove_prefix(colon + 1);
  }
  return out;
}

std::filesystem::path executableFolder() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe.parent_path();
}

std::filesystem::path installedDataFolder() { return COOKING_DATA_FROM_BINDIR; }

namespace {
// `name` beside the executable, or in the installed game's data folder, found from the
// executable's folder by the path the build was configured to install to (../share/cooking by
// default); empty when neither is there.
std::filesystem::path besideExecutable(const char* name) {
  const std::filesystem::path here = executableFolder();
  if (here.empty()) return {};
  std::error_code ec;
  for (const auto& candidate : {here / name, here / installedDataFolder() / name})
    if (std::filesystem::is_directory(candidate, ec)) return candidate.lexically_normal();
  return {};
}
}  // namespace

std::vector<std::filesystem::path> findResourceFolders() {
  if (const char* env = std::getenv("COOKING_RESOURCES"); env && *env) return splitFolderList(env);
  std::filesystem::path found = besideExecutable("Resources");
  if (found.empty()) return {};
  return {found};
}

std::filesystem::path findArtFolder() {
  if (const char* env = std::getenv("COOKING_ART"); env && *env) return env;
  return besideExecutable("art");
}

}  // namespace eng
