# The Android backend's own pieces. Unpacking the APK's assets into the app's files folder (plain
# C++ over SDL's file access) and the log lines' tags are built (and tested) on a desktop too;
# the phone's facts (files folder, back key, Android log) only for Android.
if(EMSCRIPTEN)
  return()
endif()
add_library(platform_android STATIC ${CMAKE_SOURCE_DIR}/platform/android/AssetUnpacker.cpp
                                    ${CMAKE_SOURCE_DIR}/platform/android/AndroidLogLine.cpp)
if(ANDROID)
  target_sources(platform_android PRIVATE ${CMAKE_SOURCE_DIR}/platform/android/AndroidFacts.cpp)
  target_link_libraries(platform_android PUBLIC log)
endif()
target_link_libraries(platform_android PUBLIC engine SDL2::SDL2)
