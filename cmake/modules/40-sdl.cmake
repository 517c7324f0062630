# The desktop backend: window, renderer, placeholder art, text, sound and input on SDL2.

file(GLOB PLATFORM_SDL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/sdl/*.cpp)
add_library(platform_sdl STATIC ${PLATFORM_SDL_SOURCES})
target_link_libraries(platform_sdl PUBLIC engine platform_ads SDL2::SDL2 SDL2_image::SDL2_image SDL2_mixer::SDL2_mixer SDL2_ttf::SDL2_ttf)
