# Text widths measured by the engine agree with what SDL2_ttf draws on the desktop.
if(TARGET SDL2_ttf::SDL2_ttf)
  add_executable(sdl_text_tests ${CMAKE_CURRENT_SOURCE_DIR}/sdl_text/SdlTextAgreementTest.cpp)
  target_link_libraries(sdl_text_tests PRIVATE engine SDL2_ttf::SDL2_ttf SDL2::SDL2 GTest::gtest_main)
  gtest_discover_tests(sdl_text_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS engine)
endif()
