// The ad bridge against a real JVM: every game ad operation reaches the Java bridge class with
// its argument, the banner height text comes back, lookups that fail are skipped cleanly, and
// the rewarded-video natives called from a Java thread reach the game's listener.
#include <gtest/gtest.h>
#include <jni.h>

#include <cstdarg>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "game/GlobalVariables.h"
#include "game/Plinkad.h"
#include "game/SharedStateReset.h"
#include "platform/ads/AdService.h"
#include "platform/jni/JniAdService.h"

// Lets the JVM treat this executable as the library "cookingtest" that the Java stand-in
// loads, so it finds the exported natives by their JNI names.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad_cookingtest(JavaVM*, void*) { return JNI_VERSION_1_8; }

namespace {

constexpr const char* kBridgeClass = "com/sdk/plinkad/PlinkadBridge";

// One JVM for the whole process (a process can start only one); never destroyed.
JavaVM* jvm() {
  static JavaVM* vm = [] {
    std::string classPath = std::string("-Djava.class.path=") + JNI_TEST_CLASS_PATH;
    std::string natives = "-Dcooking.natives=cookingtest";  // the stand-in loads this executable
    // -Xrs: the JVM leaves SIGINT/SIGTERM alone, so ctest can stop the process as usual.
    JavaVMOption options[] = {{classPath.data(), nullptr}, {natives.data(), nullptr}, {const_cast<char*>("-Xrs"), nullptr}};
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(std::size(options));
    args.options = options;
    JavaVM* created = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&env), &args) != JNI_OK) return static_cast<JavaVM*>(nullptr);
    return created;
  }();
  return vm;
}

JNIEnv* env() {
  JNIEnv* e = nullptr;
  jvm()->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_8);
  return e;
}

// Calls a static method of a test class; fails the test on a Java exception.
jobject callStatic(const char* cls, const char* method, const char* signature, ...) {
  JNIEnv* e = env();
  jclass c = e->FindClass(cls);
  if (!c) {
    e->ExceptionDescribe();
    ADD_FAILURE() << "class " << cls;
    return nullptr;
  }
  jmethodID id = e->GetStaticMethodID(c, method, signature);
  if (!id) {
    e->ExceptionDescribe();
    ADD_FAILURE() << "method " << method;
    e->DeleteLocalRef(c);
    return nullptr;
  }
  va_list args;
  va_start(args, signature);
  jobject result = nullptr;
  const std::string sig = signature;
  if (sig.back() == 'V') e->CallStaticVoidMethodV(c, id, args);
  else result = e->CallStaticObjectMethodV(c, id, args);
  va_end(args);
  if (e->ExceptionCheck()) {
    e->ExceptionDescribe();
    ADD_FAILURE() << "Java exception in " << method;
  }
  e->DeleteLocalRef(c);
  return result;
}

std::string takeJavaCalls() {
  auto text = static_cast<jstring>(callStatic(kBridgeClass, "takeCalls", "()Ljava/lang/String;"));
  if (!text) return "<null>";
  const char* chars = env()->GetStringUTFChars(text, nullptr);
  std::string out = chars;
  env()->ReleaseStringUTFChars(text, chars);
  env()->DeleteLocalRef(text);
  return out;
}

void setJavaBannerHeight(const char* text) {
  jstring s = text ? env()->NewStringUTF(text) : nullptr;
  callStatic(kBridgeClass, "setBannerHeight", "(Ljava/lang/String;)V", s);
  if (s) env()->DeleteLocalRef(s);
}

class JniRoundTrip : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(jvm(), nullptr) << "could not start the JVM";
    resetSharedStateForTests();
    Plinkad::connectHostEvents();
    eng::setAdService(std::make_shared<eng::JniAdService>(jvm()));
    takeJavaCalls();
  }
  void TearDown() override {
    callStatic(kBridgeClass, "setThrowOnCall", "(Z)V", JNI_FALSE);
    eng::setAdService(nullptr);
    resetSharedStateForTests();
  }
};

TEST_F(JniRoundTrip, EveryOperationReachesTheJavaBridgeWithItsArgument) {
  Plinkad::showRewardAds();
  Plinkad::showInterstitialAds();
  Plinkad::showBannerAdsTop();
  Plinkad::hideBannerAds();
  Plinkad::getBannerHeight();
  Plinkad::showRectangleBanner(Plinkad::rectangleBannerPostion);
  Plinkad::showRectangleBanner(-17);
  Plinkad::hideRectangleBanner();
  Plinkad::showMoreApps();
  EXPECT_EQ(takeJavaCalls(),
            "RewardVideoAD\ninterstitialAd\nbannerAdTop\nhideBanner\nbannerHeight\n"
            "showRectangleBanner 4\nshowRectangleBanner -17\nrectangleBannerHide\nmoreApps");
}

TEST_F(JniRoundTrip, BannerHeightTextComesBackFromJava) {
  const struct {
    const char* text;  // nullptr: the Java method returns null
    int height;
  } cases[] = {{"50", 50}, {"", 0}, {"abc", 0}, {" 90dp", 90}, {nullptr, 0}, {"\xef\xbc\x95", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text ? c.text : "null");
    setJavaBannerHeight(c.text);
    EXPECT_EQ(Plinkad::getBannerHeight(), c.height);
  }
}

TEST_F(JniRoundTrip, AFailedLookupOrAJavaExceptionSkipsTheCallCleanly) {
  // No such class, then a class without the bridge's methods (the rewarded-video class).
  for (const char* bridgeClass : {"com/sdk/plinkad/NoSuchBridge", "com/sdk/plinkad/PlinkadRewardedAdmob"}) {
    SCOPED_TRACE(bridgeClass);
    eng::JniAdService wrong(jvm(), bridgeClass);
    setJavaBannerHeight("50");
    EXPECT_EQ(wrong.bannerHeight(), std::nullopt);
    EXPECT_FALSE(wrong.showInterstitial());
    EXPECT_FALSE(wrong.showRectangleBanner(4));
    EXPECT_FALSE(env()->ExceptionCheck());
  }
  eng::setAdService(std::make_shared<eng::JniAdService>(jvm(), "com/sdk/plinkad/NoSuchBridge"));
  EXPECT_EQ(Plinkad::getBannerHeight(), 0);
  EXPECT_EQ(takeJavaCalls(), "");

  // A Java method that throws: the exception is cleared, the height reads 0, the next call works.
  eng::JniAdService service(jvm());
  callStatic(kBridgeClass, "setThrowOnCall", "(Z)V", JNI_TRUE);
  EXPECT_EQ(service.bannerHeight(), std::nullopt);
  EXPECT_FALSE(env()->ExceptionCheck());
  callStatic(kBridgeClass, "setThrowOnCall", "(Z)V", JNI_FALSE);
  EXPECT_TRUE(service.hideBanner());
  EXPECT_EQ(takeJavaCalls(), "bannerHeight\nhideBanner");
}

TEST_F(JniRoundTrip, AThreadTheVmDoesNotKnowIsAttachedForTheCall) {
  setJavaBannerHeight("50");
  int height = -1;
  std::thread([&] {
    Plinkad::showBannerAdsTop();
    height = Plinkad::getBannerHeight();
  }).join();
  EXPECT_EQ(height, 50);
  EXPECT_EQ(takeJavaCalls(), "bannerAdTop\nbannerHeight");
}

// Behaves like the level select: on a reward it flags it and removes itself.
struct LevelSelectLikeListener : PlinkadRewardListener {
  void onRewardAdLoaded() override { calls.push_back("loaded"); }
  void onRewardAdFailedToLoad() override { calls.push_back("failed"); }
  void onUserEarnedReward() override {
    calls.push_back("earned");
    isVideoWatch = true;
    Plinkad::removePlinkadRewardListener();
  }
  std::vector<std::string> calls;  // written on the Java thread, read after it was joined
};

TEST_F(JniRoundTrip, NativesCalledFromAJavaThreadReachTheListener) {
  auto fire = [](const char* events) {
    jstring s = env()->NewStringUTF(events);
    callStatic("com/sdk/plinkad/PlinkadRewardedAdmob", "fireFromJavaThread", "(Ljava/lang/String;)V", s);
    env()->DeleteLocalRef(s);
  };

  fire("failed,loaded");  // nobody listens yet
  EXPECT_TRUE(LockManage);

  LockManage = false;
  LevelSelectLikeListener listener;
  Plinkad::setPlinkadRewardListener(&listener);
  fire("failed,loaded,earned,earned,loaded");
  EXPECT_TRUE(LockManage);
  EXPECT_TRUE(isVideoWatch);
  EXPECT_EQ(listener.calls, (std::vector<std::string>{"failed", "loaded", "earned"}));
}

}  // namespace
