#pragma once
// Android only: what the game needs to know on a phone before it starts, as command-line
// arguments for the same program the desktop runs (the SDL window, renderer, mixer and input
// are the desktop backend's; SDL's Android port maps them). It
//   - lets the back key reach the game as SDL's Android back key instead of closing the app,
//     and keeps SDL to the landscape orientations the app's manifest names;
//   - unpacks the APK's assets into the app's own files folder (AssetUnpacker.h) and makes it
//     the resource folder (--resources) and the art folder;
//   - keeps the stored progress in the app's own files folder;
//   - sends the ads to the Android side (the bridge its JNI_OnLoad installed);
//   - echoes the game's log to the Android log, each line under its own tag (the native entry's
//     line under "main"), errors at error priority (AndroidLogLine.h).
#include <string>
#include <vector>

namespace eng::android {

// The arguments to run the game with, the activity's own `given` last; empty (logged) when the
// assets cannot be unpacked.
std::vector<std::string> gameArguments(const std::vector<std::string>& given);

}  // namespace eng::android
