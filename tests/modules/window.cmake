# The game in a real window under Xvfb, clicked with xdotool (both from Debian, installed by
# scripts/deps.sh). The test skips itself only when Xvfb is missing.
if(NOT TARGET cooking)
  return()
endif()
find_package(X11 REQUIRED)

add_executable(window_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/window/WindowPlayTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/window/XvfbDisplay.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/window/ScreenGrab.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/app/Subprocess.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/app/DumpJson.cpp)
find_package(nlohmann_json 3 REQUIRED)
target_link_libraries(window_tests PRIVATE nlohmann_json::nlohmann_json X11::X11 SDL2::SDL2 SDL2_image::SDL2_image GTest::gtest_main)
target_include_directories(window_tests PRIVATE ${CMAKE_SOURCE_DIR})
add_dependencies(window_tests cooking)
target_compile_definitions(window_tests PRIVATE
  COOKING_EXE="$<TARGET_FILE:cooking>"
  COOKING_ARTIFACTS="${CMAKE_BINARY_DIR}/artifacts")
add_test(NAME window.click_play_in_a_real_window COMMAND window_tests)
set_tests_properties(window.click_play_in_a_real_window PROPERTIES LABELS window TIMEOUT 240)
