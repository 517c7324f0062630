# The ad services behind the engine's host bridge: the JNI hand-off to the Android side
# (compiled on a desktop against the JDK's headers) and the desktop and recording services.

find_package(Threads REQUIRED)

add_library(platform_ads STATIC
  ${CMAKE_SOURCE_DIR}/platform/ads/AdServices.cpp
  ${CMAKE_SOURCE_DIR}/platform/ads/DesktopAdService.cpp
  ${CMAKE_SOURCE_DIR}/platform/ads/QuietAdService.cpp
  ${CMAKE_SOURCE_DIR}/platform/ads/RecordingAdService.cpp)
target_link_libraries(platform_ads PUBLIC engine Threads::Threads)

# FindJNI does not know every Debian JDK folder: unless JAVA_HOME is given, take the JDK that
# owns the javac on the path, so that headers, libjvm and javac all come from one JDK.
if(NOT DEFINED JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
  find_program(COOKING_JAVAC javac)
  if(COOKING_JAVAC)
    file(REAL_PATH "${COOKING_JAVAC}" _cooking_javac_real)
    cmake_path(GET _cooking_javac_real PARENT_PATH _cooking_jdk_bin)
    cmake_path(GET _cooking_jdk_bin PARENT_PATH JAVA_HOME)
  endif()
endif()
if(ANDROID)
  # jni.h is in the NDK's system headers, and the VM is the app's.
  set(JNI_FOUND ON)
  set(JNI_INCLUDE_DIRS "")
elseif(EMSCRIPTEN)
  set(JNI_FOUND OFF)  # a page has no Java side
else()
  find_package(JNI COMPONENTS JVM)
endif()

if(JNI_FOUND)
  # No libjvm here: on Android the VM is already in the process; the desktop JVM test links it.
  add_library(platform_jni STATIC
    ${CMAKE_SOURCE_DIR}/platform/jni/JniHostBridge.cpp
    ${CMAKE_SOURCE_DIR}/platform/jni/RewardedAdNatives.cpp)
  target_include_directories(platform_jni PUBLIC ${JNI_INCLUDE_DIRS})
  target_link_libraries(platform_jni PUBLIC engine)
else()
  message(STATUS "No JDK found: the JNI bridge and its JVM test are not built")
endif()
