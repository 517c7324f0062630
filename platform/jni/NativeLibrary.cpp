// The game as a shared library loaded by a Java VM: the Android app (and, on a desktop, the
// JVM test). Loading it hands the Android side's ad bridge to the game; SDL's Java side then
// starts the game through SDL_main (app/LibraryMain.cpp).
#include <jni.h>

#include <memory>

#include "platform/ads/AdServices.h"
#include "platform/jni/JniAdService.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  // The service keeps the VM. It is kept as the host's ad service too, so every launch of the
  // game in this process (`--ads host`) finds it again after a relaunch took it down.
  auto service = std::make_shared<eng::JniAdService>(vm);
  eng::setHostAdService(service);
  eng::setAdService(service);
  return JNI_VERSION_1_6;
}
