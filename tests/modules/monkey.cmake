# The monkey: seeded random play of the `cooking` program (docs/monkey.md).
if(NOT TARGET cooking)
  return()
endif()
find_package(nlohmann_json 3 REQUIRED)
add_executable(monkey_tests ${CMAKE_CURRENT_SOURCE_DIR}/monkey/MonkeyTest.cpp ${CMAKE_CURRENT_SOURCE_DIR}/app/Subprocess.cpp
                            ${CMAKE_CURRENT_SOURCE_DIR}/app/DumpJson.cpp)
target_link_libraries(monkey_tests PRIVATE engine nlohmann_json::nlohmann_json GTest::gtest_main)
target_include_directories(monkey_tests PRIVATE ${CMAKE_SOURCE_DIR})
add_dependencies(monkey_tests cooking)
target_compile_definitions(monkey_tests PRIVATE COOKING_EXE="$<TARGET_FILE:cooking>"
                                                COOKING_ARTIFACTS="${CMAKE_BINARY_DIR}/artifacts")
add_test(NAME monkey.random_play_over_every_screen COMMAND monkey_tests)
set_tests_properties(monkey.random_play_over_every_screen PROPERTIES LABELS monkey TIMEOUT 300)

# The toddler: the autoplay over every stage with a small child attacking each first.
add_executable(toddler_tests ${CMAKE_CURRENT_SOURCE_DIR}/monkey/ToddlerTest.cpp ${CMAKE_CURRENT_SOURCE_DIR}/app/Subprocess.cpp)
target_link_libraries(toddler_tests PRIVATE GTest::gtest_main)
target_include_directories(toddler_tests PRIVATE ${CMAKE_SOURCE_DIR})
add_dependencies(toddler_tests cooking)
target_compile_definitions(toddler_tests PRIVATE COOKING_EXE="$<TARGET_FILE:cooking>"
                                                 COOKING_ARTIFACTS="${CMAKE_BINARY_DIR}/artifacts")
add_test(NAME monkey.toddler_over_every_stage COMMAND toddler_tests)
set_tests_properties(monkey.toddler_over_every_stage PROPERTIES LABELS monkey TIMEOUT 900)

# Leaving at any moment: every touch of a recorded whole game, then the menu's way out.
add_executable(leave_sweep_tests ${CMAKE_CURRENT_SOURCE_DIR}/monkey/LeaveAnywhereTest.cpp ${CMAKE_CURRENT_SOURCE_DIR}/app/Subprocess.cpp)
target_link_libraries(leave_sweep_tests PRIVATE app_lib GTest::gtest_main)
target_include_directories(leave_sweep_tests PRIVATE ${CMAKE_SOURCE_DIR})
add_dependencies(leave_sweep_tests cooking)
target_compile_definitions(leave_sweep_tests PRIVATE COOKING_EXE="$<TARGET_FILE:cooking>")
cooking_discover_tests(leave_sweep_tests PROPERTIES LABELS monkey TIMEOUT 1200)
