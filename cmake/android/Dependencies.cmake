# Android: no pkg-config and no system libraries. SDL2, SDL2_image, SDL2_mixer, SDL2_ttf (with
# the FreeType and HarfBuzz it carries in external/) and tinyxml2 are built from the source
# trees in COOKING_ANDROID_SOURCES (docs/android.md says which versions and how to get them),
# and are offered under the names the rest of the build uses on a desktop:
# PkgConfig::TINYXML2, PkgConfig::HARFBUZZ, Freetype::Freetype and PkgConfig::COOKING_SDL.
set(COOKING_ANDROID_SOURCES "" CACHE PATH
    "folder holding the source trees SDL2, SDL2_image, SDL2_mixer, SDL2_ttf and tinyxml2")
foreach(_tree SDL2 SDL2_image SDL2_mixer SDL2_ttf tinyxml2)
  if(NOT EXISTS "${COOKING_ANDROID_SOURCES}/${_tree}/CMakeLists.txt")
    message(FATAL_ERROR "COOKING_ANDROID_SOURCES (${COOKING_ANDROID_SOURCES}) has no ${_tree} source tree; see docs/android.md")
  endif()
endforeach()
set(_deps ${CMAKE_BINARY_DIR}/android-deps)

# SDL2 as the shared library SDL's Java side loads; no tests.
set(SDL_SHARED ON CACHE BOOL "" FORCE)
set(SDL_STATIC OFF CACHE BOOL "" FORCE)
set(SDL_TEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${COOKING_ANDROID_SOURCES}/SDL2 ${_deps}/SDL2)

# PNG pictures through stb_image, which SDL2_image carries; nothing else.
set(SDL2IMAGE_SAMPLES OFF CACHE BOOL "" FORCE)
set(SDL2IMAGE_VENDORED OFF CACHE BOOL "" FORCE)
set(SDL2IMAGE_BACKEND_STB ON CACHE BOOL "" FORCE)
foreach(_format AVIF JPG JXL TIF WEBP)
  set(SDL2IMAGE_${_format} OFF CACHE BOOL "" FORCE)
endforeach()
add_subdirectory(${COOKING_ANDROID_SOURCES}/SDL2_image ${_deps}/SDL2_image)

# MP3 sounds through minimp3, which SDL2_mixer carries; no other decoder libraries.
set(SDL2MIXER_SAMPLES OFF CACHE BOOL "" FORCE)
set(SDL2MIXER_VENDORED OFF CACHE BOOL "" FORCE)
set(SDL2MIXER_MP3 ON CACHE BOOL "" FORCE)
set(SDL2MIXER_MP3_MINIMP3 ON CACHE BOOL "" FORCE)
set(SDL2MIXER_MP3_MPG123 OFF CACHE BOOL "" FORCE)
foreach(_format FLAC MOD MIDI OPUS WAVPACK)
  set(SDL2MIXER_${_format} OFF CACHE BOOL "" FORCE)
endforeach()
set(SDL2MIXER_VORBIS STB CACHE STRING "" FORCE)
add_subdirectory(${COOKING_ANDROID_SOURCES}/SDL2_mixer ${_deps}/SDL2_mixer)

# Text with the FreeType and HarfBuzz in SDL2_ttf's external/ folder; the engine measures text
# with that same FreeType and HarfBuzz.
set(SDL2TTF_SAMPLES OFF CACHE BOOL "" FORCE)
set(SDL2TTF_VENDORED ON CACHE BOOL "" FORCE)
set(SDL2TTF_HARFBUZZ ON CACHE BOOL "" FORCE)
add_subdirectory(${COOKING_ANDROID_SOURCES}/SDL2_ttf ${_deps}/SDL2_ttf)

set(tinyxml2_BUILD_TESTING OFF CACHE BOOL "" FORCE)
add_subdirectory(${COOKING_ANDROID_SOURCES}/tinyxml2 ${_deps}/tinyxml2)

add_library(PkgConfig::TINYXML2 INTERFACE IMPORTED)
target_link_libraries(PkgConfig::TINYXML2 INTERFACE tinyxml2)
add_library(PkgConfig::HARFBUZZ INTERFACE IMPORTED)
target_link_libraries(PkgConfig::HARFBUZZ INTERFACE harfbuzz)
add_library(Freetype::Freetype INTERFACE IMPORTED)
target_link_libraries(Freetype::Freetype INTERFACE freetype)

# The game includes <SDL2/SDL.h>, <SDL2/SDL_image.h>, ... as on a desktop; the source trees keep
# their headers in include/. Their headers are gathered under one SDL2/ folder of the build tree.
set(_sdl_headers ${_deps}/include/SDL2)
foreach(_tree SDL2 SDL2_image SDL2_mixer SDL2_ttf)
  file(GLOB _headers ${COOKING_ANDROID_SOURCES}/${_tree}/include/*.h)
  file(COPY ${_headers} DESTINATION ${_sdl_headers})
endforeach()
add_library(PkgConfig::COOKING_SDL INTERFACE IMPORTED)
target_include_directories(PkgConfig::COOKING_SDL INTERFACE ${_deps}/include)
target_link_libraries(PkgConfig::COOKING_SDL INTERFACE
  SDL2::SDL2 SDL2_image::SDL2_image SDL2_mixer::SDL2_mixer SDL2_ttf::SDL2_ttf)
