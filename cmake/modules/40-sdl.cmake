# The desktop backend: window, renderer, placeholder art, text, sound and input on SDL2.
# (On Android and the web, cmake/android/ or cmake/web/Dependencies.cmake has made
# PkgConfig::COOKING_SDL from sources.)
if(NOT ANDROID AND NOT EMSCRIPTEN)
  pkg_check_modules(COOKING_SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer SDL2_ttf)
endif()

file(GLOB PLATFORM_SDL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/sdl/*.cpp)
add_library(platform_sdl STATIC ${PLATFORM_SDL_SOURCES})
target_link_libraries(platform_sdl PUBLIC engine platform_ads PkgConfig::COOKING_SDL)
