#pragma once
// The game's resources on Android are the APK's assets, which are not files: the engine reads
// pictures, particle files, the manifest and fonts as files in a folder. So at start the assets
// are copied into a folder of the app's own, once per build of the assets: the APK carries an
// index of every asset with its size and checksum (made by cmake/android/AssetIndex.cmake at
// build time), and the copy is made again only when that index differs from the one kept
// beside the copy. The copy is made in a side folder and renamed into place, so a process
// killed at any instant leaves either the old complete copy or none.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng::android {

// The asset index's file name, at the top of the assets.
inline constexpr const char* kAssetIndexName = "resources.index";

// Reads one asset whole by its relative name; std::nullopt when it cannot be read.
using AssetReader = std::function<std::optional<std::string>(const std::string& name)>;

struct IndexEntry {
  std::string path;  // relative, '/'-separated
  unsigned long long size = 0;
};

// The entries of an index text; std::nullopt with `error` set when it is not an index or an
// entry's name could leave the folder (absolute, "..", empty parts).
std::optional<std::vector<IndexEntry>> parseAssetIndex(const std::string& text, std::string& error);

// Makes `into`/resources hold the assets the index names (unless it already holds this
// index's copy) and returns that folder; std::nullopt with `error` set when an asset cannot be
// read or written.
std::optional<std::filesystem::path> unpackAssets(const AssetReader& read, const std::filesystem::path& into,
                                                  std::string& error);

// Reads through SDL's file access, which on Android opens a relative name in the APK's assets
// (and elsewhere a file relative to the working folder).
std::optional<std::string> readWithSdl(const std::string& name);

}  // namespace eng::android
