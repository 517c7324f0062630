# Text widths measured by the engine agree with what SDL2_ttf draws on the desktop.
pkg_check_modules(SDL2_TTF IMPORTED_TARGET SDL2_ttf)
if(SDL2_TTF_FOUND)
  add_executable(sdl_text_tests ${CMAKE_CURRENT_SOURCE_DIR}/sdl_text/SdlTextAgreementTest.cpp)
  target_link_libraries(sdl_text_tests PRIVATE engine PkgConfig::SDL2_TTF GTest::gtest_main)
  cooking_discover_tests(sdl_text_tests PROPERTIES LABELS engine)
endif()
