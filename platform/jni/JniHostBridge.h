#pragma once
// The host bridge on Android: each call finds the ad bridge class and its static method by
// name and signature through JNI, calls it and releases the local references. A class or
// method that cannot be found (or a Java exception) is cleared and the call is skipped.
// Works from any thread: a thread the VM does not know is attached (as a daemon) on its first
// call and detached when it ends.
//
// On Android, FindClass from a thread that native code attached sees only the system classes;
// the game calls from the GL thread, which the VM started, so the app's classes are found.
#include <jni.h>

#include <optional>
#include <string>

#include "engine/HostBridge.h"

namespace eng {

class JniHostBridge : public HostBridge {
 public:
  static constexpr const char* kDefaultBridgeClass = "com/sdk/plinkad/PlinkadBridge";

  // bridgeClass: the JNI (slash-separated) name of the class holding the static methods.
  explicit JniHostBridge(JavaVM* vm, std::string bridgeClass = kDefaultBridgeClass);

  bool callVoid(const char* method, const char* signature) override;
  bool callVoidInt(const char* method, const char* signature, int arg) override;
  std::optional<std::string> callString(const char* method, const char* signature) override;

 private:
  struct Target {
    jclass cls;
    jmethodID method;
  };
  JNIEnv* env();
  std::optional<Target> lookup(JNIEnv* env, const char* method, const char* signature);
  // Clears a Java exception thrown by the call; true when there was one.
  bool clearThrown(JNIEnv* env, const char* method);

  JavaVM* vm_;
  std::string bridgeClass_;
};

}  // namespace eng
