# The Android backend's pieces that run on a desktop: unpacking the APK's assets (read through
# SDL's file access, as on a phone) and the Android build's asset index script.
if(NOT TARGET platform_android)
  return()
endif()
add_executable(android_tests ${CMAKE_CURRENT_SOURCE_DIR}/android/AssetUnpackerTest.cpp
                             ${CMAKE_CURRENT_SOURCE_DIR}/android/AndroidLogLineTest.cpp
                             ${CMAKE_CURRENT_SOURCE_DIR}/android/GameAssetsTest.cpp
                             ${CMAKE_CURRENT_SOURCE_DIR}/app/Subprocess.cpp)
target_link_libraries(android_tests PRIVATE platform_android GTest::gtest_main)
target_compile_definitions(android_tests PRIVATE
  COOKING_CMAKE="${CMAKE_COMMAND}"
  COOKING_ASSET_INDEX_SCRIPT="${CMAKE_SOURCE_DIR}/cmake/android/AssetIndex.cmake"
  COOKING_SOURCE_RESOURCES="${CMAKE_SOURCE_DIR}/Resources"
  COOKING_ART_FOLDER="${CMAKE_BINARY_DIR}/art"
  COOKING_GAME_ASSETS_SCRIPT="${CMAKE_SOURCE_DIR}/cmake/android/GameAssets.cmake"
  # The font the Android app packages (the Gradle build's defaults).
  COOKING_FONT="/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"
  COOKING_FONT_LICENCE="/usr/share/doc/fonts-quicksand/copyright")
if(TARGET art)
  add_dependencies(android_tests art)
endif()
gtest_discover_tests(android_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS android)
