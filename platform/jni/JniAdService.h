#pragma once
// The ad service on Android: each request finds the ad bridge class and its static method
// (platform/jni/BridgeMethods.h) through JNI, calls it and releases the local references. A
// class or method that cannot be found (or a Java exception) is cleared and the call is
// skipped. Works from any thread: a thread the VM does not know is attached (as a daemon) on
// its first call and detached when it ends.
//
// On Android, FindClass from a thread that native code attached sees only the system classes;
// the game calls from the GL thread, which the VM started, so the app's classes are found.
#include <jni.h>

#include <optional>
#include <string>

#include "platform/ads/AdService.h"
#include "platform/jni/BridgeMethods.h"

namespace eng {

class JniAdService : public AdService {
 public:
  // bridgeClass: the JNI (slash-separated) name of the class holding the static methods.
  explicit JniAdService(JavaVM* vm, std::string bridgeClass = std::string(jni::kBridgeClass));

  bool showRewardedVideo() override { return callVoid(AdRequest::ShowRewardedVideo); }
  bool showInterstitial() override { return callVoid(AdRequest::ShowInterstitial); }
  bool showBanner() override { return callVoid(AdRequest::ShowBanner); }
  bool hideBanner() override { return callVoid(AdRequest::HideBanner); }
  // A null Java string reads as empty text.
  std::optional<std::string> bannerHeight() override;
  bool showRectangleBanner(int position) override { return callVoid(AdRequest::ShowRectangleBanner, position); }
  bool hideRectangleBanner() override { return callVoid(AdRequest::HideRectangleBanner); }
  bool showMoreGames() override { return callVoid(AdRequest::ShowMoreGames); }

 private:
  struct Target {
    jclass cls;
    jmethodID method;
  };
  JNIEnv* env();
  std::optional<Target> lookup(JNIEnv* env, const jni::BridgeMethod& method);
  // Clears a Java exception thrown by the call; true when there was one.
  bool clearThrown(JNIEnv* env, const jni::BridgeMethod& method);
  // `arg` for the one method that takes an int (the rectangle's position).
  bool callVoid(AdRequest request, std::optional<int> arg = std::nullopt);

  JavaVM* vm_;
  std::string bridgeClass_;
};

}  // namespace eng
