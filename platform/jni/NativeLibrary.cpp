// The game as a shared library loaded by a Java VM: the Android app (and, on a desktop, the
// JVM test). Loading it hands the Android side's ad bridge to the game; SDL's Java side then
// starts the game through SDL_main (app/LibraryMain.cpp).
#include <jni.h>

#include <memory>

#include "engine/HostBridge.h"
#include "platform/ads/AdServices.h"
#include "platform/jni/JniHostBridge.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  // The bridge keeps the VM. It is kept as the host's ad service too, so every launch of the
  // game in this process (`--ads host`) finds it again after a relaunch took it down.
  auto bridge = std::make_shared<eng::JniHostBridge>(vm);
  eng::setHostAdService(bridge);
  eng::setHostBridge(bridge);
  return JNI_VERSION_1_6;
}
