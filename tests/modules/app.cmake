# Tests of the `cooking` program: the script language, the command line, the JSON dump, runs of
# the program itself (scripts, errors, dumps, relaunch, title-screen screenshots) and the
# renderer on a software surface.
if(NOT TARGET cooking)
  return()
endif()

add_executable(app_tests
  app/CommandLineTest.cpp
  app/CookingRunTest.cpp
  app/CookingTellsWhatWentWrongTest.cpp
  app/DumpJson.cpp
  app/HostAdServiceTest.cpp
  app/JsonWriterTest.cpp
  app/PageOptionsTest.cpp
  app/ResourceFolderTest.cpp
  app/ScriptLineTest.cpp
  app/WholeGameDrawnTest.cpp
  app/Subprocess.cpp
  app/WholeGameRunTest.cpp)
find_package(nlohmann_json 3 REQUIRED)
target_link_libraries(app_tests PRIVATE app_lib test_support nlohmann_json::nlohmann_json GTest::gtest_main)
add_dependencies(app_tests cooking)
set(COOKING_ARTIFACTS_DIR ${CMAKE_BINARY_DIR}/artifacts)
target_compile_definitions(app_tests PRIVATE COOKING_EXE="$<TARGET_FILE:cooking>"
                                             COOKING_ARTIFACTS="${COOKING_ARTIFACTS_DIR}")
cooking_discover_tests(app_tests PROPERTIES LABELS app TIMEOUT 300)

# The renderer and the desktop pieces, on a software surface and SDL's dummy drivers.
add_executable(render_tests
  app/render/ClipLengthAgreementTest.cpp
  app/render/DesktopPiecesTest.cpp
  app/render/KeptProportionsTest.cpp
  app/render/LargeFrameTest.cpp
  app/render/RenderFixture.cpp
  app/render/SpriteDrawingTest.cpp
  app/render/TextureBudgetTest.cpp
  app/render/TransitionDrawingTest.cpp
  app/Subprocess.cpp)
target_link_libraries(render_tests PRIVATE platform_sdl platform_headless GTest::gtest_main)
target_include_directories(render_tests PRIVATE ${CMAKE_SOURCE_DIR})
add_dependencies(render_tests cooking)
target_compile_definitions(render_tests PRIVATE COOKING_EXE="$<TARGET_FILE:cooking>")
cooking_discover_tests(render_tests PROPERTIES LABELS render)
