/*
 * Copies the assets named by an index into a folder, unless the index stored there already equals
 * the one the reader supplies. unpackAssets drives it: it reads and parses the index, writes the
 * files into a staging folder with the index last, then swaps that folder into place. A failure
 * before the swap leaves the earlier copy untouched, and the next run starts staging afresh.
 * Reading goes through the given AssetReader, for which readWithSdl is the SDL version.
 */
#include "platform/android/AssetUnpacker.h"

#include <SDL2/SDL.h>

#include <charconv>
#include <fstream>
#include <sstream>

namespace eng::android {
namespace {
namespace fs = std::filesystem;

constexpr std::string_view kIndexHeader = "cooking-assets 1";
constexpr const char* kFolderName = "resources";
constexpr const char* kStagingName = "resources.unpacking";

// A name that stays inside the folder: relative, no empty, "." or ".." parts, no backslash.
bool staysInside(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
  std::stringstream parts(path);
  std::string part;
  while (std::getline(parts, part, '/'))
    if (part.empty() || part == "." || part == "..") return false;
  // getline yields no empty part after a final slash, so "a/" passes the loop as just "a" and has
  // to be refused here.
  return path.back() != '/';
}

std::optional<std::string> readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool writeFile(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Buffered bytes may fail only when they reach the disk, so flush before testing the stream; the
  // destructor would swallow the error.
  out.flush();
  return static_cast<bool>(out);
}

}  // namespace

std::optional<std::vector<IndexEntry>> parseAssetIndex(const std::string& text, std::string& error) {
  std::stringstream lines(text);
  std::string line;
  if (!std::getline(lines, line) || line != kIndexHeader) {
    error = "the asset index does not start with \"" + std::string(kIndexHeader) + "\"";
    return std::nullopt;
  }
  std::vector<IndexEntry> entries;
  int number = 1;
  while (std::getline(lines, line)) {
    ++number;
    if (line.empty()) continue;
    // "<checksum> <size> <path>": the path is the rest of the line and may hold spaces.
    const size_t first = line.find(' ');
    // Without a first space the search must not run: npos + 1 wraps to 0 and would search from the
    // start of the line.
    const size_t second = first == std::string::npos ? first : line.find(' ', first + 1);
    // The checksum is not kept in the entry; it matters because a changed checksum changes the
    // index text that unpackAssets compares.
    IndexEntry e;
    if (second == std::string::npos) {
      error = "asset index line " + std::to_string(number) + " is not 'checksum size path'";
      return std::nullopt;
    }
    const char* sizeBegin = line.data() + first + 1;
    const char* sizeEnd = line.data() + second;
    auto [end, ec] = std::from_chars(sizeBegin, sizeEnd, e.size);
    e.path = line.substr(second + 1);
    // The number must fill the whole field: in "ab 12x pic.png" parsing stops at the x, so end
    // differs from sizeEnd and the line is refused.
    if (ec != std::errc() || end != sizeEnd || sizeBegin == sizeEnd) {
      error = "asset index line " + std::to_string(number) + " has no size";
      return std::nullopt;
    }
    if (!staysInside(e.path)) {
      error = "asset index line " + std::to_string(number) + " names a file outside the folder: " + e.path;
      return std::nullopt;
    }
    entries.push_back(std::move(e));
  }
  return entries;
}

std::optional<fs::path> unpackAssets(const AssetReader& read, const fs::path& into, std::string& error) {
  const auto index = read(kAssetIndexName);
  if (!index) {
    error = std::string("the app has no asset index (") + kAssetIndexName + ")";
    return std::nullopt;
  }
  const fs::path folder = into / kFolderName;
  // A missing stored index reads as nullopt, which never equals the index held here, so a first
  // run goes on to unpack.
  if (readFile(folder / kAssetIndexName) == index) return folder;  // this build's copy is there

  auto entries = parseAssetIndex(*index, error);
  if (!entries) return std::nullopt;
  std::error_code ec;
  const fs::path staging = into / kStagingName;
  // Clears what an interrupted run left; otherwise files absent from this index would be renamed
  // into the new copy.
  fs::remove_all(staging, ec);
  for (const auto& e : *entries) {
    auto bytes = read(e.path);
    if (!bytes || bytes->size() != e.size) {
      error = "cannot read the asset " + e.path;
      return std::nullopt;
    }
    const fs::path file = staging / fs::path(e.path);
    // The result in ec is not tested here, since a folder that could not be made shows up as a
    // failed write just below.
    fs::create_directories(file.parent_path(), ec);
    if (!writeFile(file, *bytes)) {
      error = "cannot write " + file.string();
      return std::nullopt;
    }
  }
  // The index last: a copy without it is never taken for a complete one.
  fs::create_directories(staging, ec);
  if (!writeFile(staging / kAssetIndexName, *index)) {
    error = "cannot write " + (staging / kAssetIndexName).string();
    return std::nullopt;
  }
  // A rename cannot replace a folder that has files in it, so the old copy goes first. If it could
  // not be removed, the rename fails and reports it.
  fs::remove_all(folder, ec);
  fs::rename(staging, folder, ec);
  if (ec) {
    error = "cannot move the assets into " + folder.string() + ": " + ec.message();
    return std::nullopt;
  }
  return folder;
}

std::optional<std::string> readWithSdl(const std::string& name) {
  SDL_RWops* file = SDL_RWFromFile(name.c_str(), "rb");
  if (!file) return std::nullopt;
  std::string bytes;
  char buffer[64 * 1024];
  // SDL_RWread gives 0 both at the end and on an error, so a cut-off read still returns its bytes;
  // for listed assets the size check in unpackAssets catches that.
  size_t got = 0;
  while ((got = SDL_RWread(file, buffer, 1, sizeof buffer)) > 0) bytes.append(buffer, got);
  SDL_RWclose(file);
  return bytes;
}

}  // namespace eng::android
