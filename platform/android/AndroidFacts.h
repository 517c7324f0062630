#pragma once
// Android only: what the game needs to know on a phone before it starts (the SDL window,
// renderer, mixer and input are the desktop backend's; SDL's Android port maps them). It
//   - lets the back key reach the game as SDL's Android back key instead of closing the app,
//     and keeps SDL to the landscape orientations the app's manifest names;
//   - unpacks the APK's assets into the app's own files folder (AssetUnpacker.h) and makes it
//     the art folder (the caller makes it the resource folder);
//   - keeps the stored progress in the app's own files folder;
//   - sends the ads to the Android side (the bridge its JNI_OnLoad installed);
//   - echoes the game's log to the Android log, each line under its own tag (the native entry's
//     line under "main"), errors at error priority (AndroidLogLine.h).
#include <filesystem>
#include <optional>

namespace eng::android {

struct PhoneFacts {
  std::filesystem::path resources;  // the unpacked assets: the resource folder and the art
  std::filesystem::path files;      // the app's own files folder: the stored progress
};

// std::nullopt (logged) when there is no files folder or the assets cannot be unpacked.
std::optional<PhoneFacts> phoneFacts();

}  // namespace eng::android
