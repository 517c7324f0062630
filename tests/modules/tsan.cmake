# The ad callbacks and the desktop ad service under the thread sanitizer.
#
# In the `tsan` configuration this builds ad_callback_tsan_tests (part of tsan_targets). Its
# game sources are compiled in directly, so it needs only the engine and the ad services.
# The main build runs that binary as an ordinary test when COOKING_TSAN_DIR names the tsan
# build folder (./test does this).
set(COOKING_TSAN_DIR "" CACHE PATH "build folder of the tsan preset, whose tests the main build runs")

if(COOKING_TSAN)
  add_executable(ad_callback_tsan_tests
    ${CMAKE_CURRENT_SOURCE_DIR}/tsan/AdCallbackTsanTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/tsan/DesktopAdServiceTest.cpp
    ${CMAKE_SOURCE_DIR}/game/Plinkad.cpp
    ${CMAKE_SOURCE_DIR}/game/GlobalVariables.cpp)
  target_link_libraries(ad_callback_tsan_tests PRIVATE platform_ads engine GTest::gtest_main)
  add_dependencies(tsan_targets ad_callback_tsan_tests)
  # The whole game through the autoplay, with the desktop ad service on its own thread.
  if(TARGET autoplay)
    add_executable(whole_game_tsan_tests ${CMAKE_CURRENT_SOURCE_DIR}/tsan/WholeGameTsanTest.cpp)
    target_link_libraries(whole_game_tsan_tests PRIVATE autoplay test_support platform_ads GTest::gtest_main)
    target_include_directories(whole_game_tsan_tests PRIVATE ${CMAKE_SOURCE_DIR})
    add_dependencies(tsan_targets whole_game_tsan_tests)
  endif()
elseif(COOKING_TSAN_DIR)
  add_test(NAME ad_callback_tsan_tests COMMAND "${COOKING_TSAN_DIR}/tests/ad_callback_tsan_tests")
  set_tests_properties(ad_callback_tsan_tests PROPERTIES
    ENVIRONMENT "TSAN_OPTIONS=halt_on_error=1" LABELS tsan TIMEOUT 300)
  add_test(NAME whole_game_tsan_tests COMMAND "${COOKING_TSAN_DIR}/tests/whole_game_tsan_tests")
  set_tests_properties(whole_game_tsan_tests PROPERTIES
    ENVIRONMENT "TSAN_OPTIONS=halt_on_error=1" LABELS tsan TIMEOUT 600)
endif()
