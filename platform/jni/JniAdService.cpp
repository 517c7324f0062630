/*
 * Turns ad requests into static Java method calls. Each call gets a JNIEnv for the current thread,
 * attaching it if needed, looks up the class and method from the bridge table, makes the call,
 * clears a thrown exception and frees its local references. A missing environment, class or method
 * makes the call answer false or nullopt, and lookup failures and throws are logged through
 * errorOnce.
 */
#include "platform/jni/JniAdService.h"

#include <utility>

#include "engine/Log.h"

namespace eng {
namespace {

// Detaches a thread that this bridge attached, when the thread ends.
struct ThreadAttachment {
  // Stays null on threads that were already attached, so their attachment is left to whoever made
  // it.
  JavaVM* vm = nullptr;
  ~ThreadAttachment() {
    if (vm) vm->DetachCurrentThread();
  }
};
thread_local ThreadAttachment attachment;

}  // namespace

JniAdService::JniAdService(JavaVM* vm, std::string bridgeClass)
    : vm_(vm), bridgeClass_(std::move(bridgeClass)) {}

JNIEnv* JniAdService::env() {
  if (!vm_) return nullptr;
  JNIEnv* env = nullptr;
  const jint got = vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  if (got == JNI_OK) return env;
  if (got != JNI_EDETACHED) return nullptr;
#ifdef __ANDROID__
  // The daemon form keeps an attached thread from holding up the JVM's shutdown. The two branches
  // differ because Android's jni.h takes a JNIEnv** here and the desktop one a void**.
  if (vm_->AttachCurrentThreadAsDaemon(&env, nullptr) != JNI_OK) return nullptr;
#else
  if (vm_->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
#endif
  attachment.vm = vm_;
  return env;
}

std::optional<JniAdService::Target> JniAdService::lookup(JNIEnv* env, const jni::BridgeMethod& m) {
  const char* method = m.name;
  const char* signature = m.signature;
  jclass cls = env->FindClass(bridgeClass_.c_str());
  if (!cls) {
    // A failed lookup leaves a Java exception pending, and most JNI calls are not allowed until it
    // is cleared.
    env->ExceptionClear();
    Log::errorOnce("jni-class:" + bridgeClass_, "ad bridge class not found: " + bridgeClass_);
    return std::nullopt;
  }
  jmethodID id = env->GetStaticMethodID(cls, method, signature);
  if (!id) {
    env->ExceptionClear();
    env->DeleteLocalRef(cls);
    Log::errorOnce(std::string("jni-method:") + method + signature,
                   std::string("ad bridge method not found: ") + method + " " + signature);
    return std::nullopt;
  }
  // cls is a local reference the caller must delete: a natively attached thread has no returning
  // Java frame to release it, so references would pile up.
  return Target{cls, id};
}

bool JniAdService::clearThrown(JNIEnv* env, const jni::BridgeMethod& m) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionClear();
  Log::errorOnce(std::string("jni-throw:") + m.name, std::string("ad bridge method threw: ") + m.name);
  return true;
}

bool JniAdService::callVoid(AdRequest request, std::optional<int> arg) {
  JNIEnv* e = env();
  if (!e) return false;
  const auto& method = jni::bridgeMethod(request);
  auto target = lookup(e, method);
  if (!target) return false;
  // The argument goes through C varargs, so its type must match the "(I)V" signature, hence the
  // jint cast.
  if (arg)
    e->CallStaticVoidMethod(target->cls, target->method, static_cast<jint>(*arg));
  else
    e->CallStaticVoidMethod(target->cls, target->method);
  // A throw is logged but the answer stays true, because the method exists and was called;
  // bannerHeight() answers nullopt in that case.
  clearThrown(e, method);
  e->DeleteLocalRef(target->cls);
  return true;
}

std::optional<std::string> JniAdService::bannerHeight() {
  JNIEnv* e = env();
  if (!e) return std::nullopt;
  const auto& method = jni::bridgeMethod(AdRequest::BannerHeight);
  auto target = lookup(e, method);
  if (!target) return std::nullopt;
  auto text = static_cast<jstring>(e->CallStaticObjectMethod(target->cls, target->method));
  std::optional<std::string> result;
  // The exception check comes before the string is touched, since GetStringUTFChars must not run
  // with one pending.
  if (!clearThrown(e, method)) {
    result.emplace();  // a null string reads as empty text
    if (text) {
      if (const char* chars = e->GetStringUTFChars(text, nullptr)) {
        result->assign(chars);
        e->ReleaseStringUTFChars(text, chars);
      } else {
        e->ExceptionClear();  // out of memory: read as empty
      }
    }
  }
  if (text) e->DeleteLocalRef(text);
  e->DeleteLocalRef(target->cls);
  return result;
}

}  // namespace eng
