// Desktop only. On Android, SDL's Java side starts the game by calling SDL's own native
// SDLActivity.nativeRunMain (in libSDL2) on SDL's thread, which finds the main function of the
// game's library by name and calls it. A desktop has no SDL Java side, so the host build of the
// library brings this stand-in of that one native, doing the same steps, and the JVM test
// starts the game through the very entry the Android app uses.
#include <dlfcn.h>
#include <jni.h>

#include <string>
#include <vector>

namespace {

std::string utf8(JNIEnv* env, jstring text) {
  if (!text) return {};
  const char* chars = env->GetStringUTFChars(text, nullptr);
  if (!chars) return {};
  std::string out = chars;
  env->ReleaseStringUTFChars(text, chars);
  return out;
}

}  // namespace

extern "C" JNIEXPORT jint JNICALL Java_org_libsdl_app_SDLActivity_nativeRunMain(JNIEnv* env, jclass, jstring library,
                                                                               jstring function, jobject arguments) {
  void* handle = dlopen(utf8(env, library).c_str(), RTLD_NOW | RTLD_GLOBAL);
  if (!handle) return -1;
  using MainFunction = int (*)(int, char**);
  auto mainFunction = reinterpret_cast<MainFunction>(dlsym(handle, utf8(env, function).c_str()));
  if (!mainFunction) {
    dlclose(handle);
    return -1;
  }
  // As SDL does: the process name first, then the activity's arguments.
  std::vector<std::string> args{"app_process"};
  if (auto array = static_cast<jobjectArray>(arguments)) {
    for (jsize i = 0, n = env->GetArrayLength(array); i < n; ++i) {
      auto item = static_cast<jstring>(env->GetObjectArrayElement(array, i));
      args.push_back(utf8(env, item));
      if (item) env->DeleteLocalRef(item);
    }
  }
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const int status = mainFunction(static_cast<int>(args.size()), argv.data());
  dlclose(handle);
  return status;
}
