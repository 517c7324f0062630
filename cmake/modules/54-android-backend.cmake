# The Android backend's own pieces. Unpacking the APK's assets into the app's files folder is
# plain C++ over SDL's file access, so it is built (and tested) on a desktop too; the phone's
# facts (files folder, back key, Android log) only for Android.
add_library(platform_android STATIC ${CMAKE_SOURCE_DIR}/platform/android/AssetUnpacker.cpp)
if(ANDROID)
  target_sources(platform_android PRIVATE ${CMAKE_SOURCE_DIR}/platform/android/AndroidFacts.cpp)
  target_link_libraries(platform_android PUBLIC log)
endif()
target_link_libraries(platform_android PUBLIC engine PkgConfig::COOKING_SDL)
