# SDL2, SDL2_image, SDL2_mixer and SDL2_ttf, with FreeType, HarfBuzz and tinyxml2, built from the
# source trees in COOKING_SOURCE_TREES (scripts/fetch_sources.sh names and fills them) with
# add_subdirectory, under the target names their own CMake projects give them.
#
# What is built, and why:
# - SDL2 and its three libraries as shared libraries, the way the Android app loads them
#   (GameActivity.getLibraries()) and the way the desktop links Debian's; static where a
#   platform has no shared libraries (COOKING_SDL_SHARED off; off by default for the web).
# - PNG pictures through the stb_image that SDL2_image carries (PNG saving through its miniz),
#   MP3 sounds through the dr_mp3 that SDL2_mixer carries: no other decoder library.
# - FreeType and HarfBuzz once, static, used by SDL2_ttf and by the engine, which measures text
#   with the same two (docs/fonts.md); FreeType with its internal zlib and no PNG, bzip2, Brotli
#   or HarfBuzz of its own (the game's fonts are plain outline fonts).
# - tinyxml2 static, for the particle files.
foreach(_tree SDL2 SDL2_image SDL2_mixer SDL2_ttf freetype harfbuzz tinyxml2)
  if(NOT EXISTS "${COOKING_SOURCE_TREES}/${_tree}/CMakeLists.txt")
    message(FATAL_ERROR "COOKING_SOURCE_TREES (${COOKING_SOURCE_TREES}) has no ${_tree} source tree: "
                        "run scripts/fetch_sources.sh [folder]")
  endif()
endforeach()
set(_trees "${COOKING_SOURCE_TREES}")
set(_deps "${CMAKE_BINARY_DIR}/deps")

# The libraries' CMake projects look for each other with find_package. Config files in CMake's
# redirect folder answer first, in module and config mode alike, so they find the targets built
# here and never a system copy.
function(cooking_redirect_package name version)
  string(TOLOWER "${name}" _lower)
  file(WRITE "${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/${_lower}-config.cmake"
       "# Built from its source tree (cmake/deps/SourceTrees.cmake).\nset(${name}_FOUND TRUE)\n")
  file(WRITE "${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/${_lower}-config-version.cmake"
       "set(PACKAGE_VERSION ${version})\nset(PACKAGE_VERSION_COMPATIBLE TRUE)\n"
       "if(PACKAGE_FIND_VERSION STREQUAL PACKAGE_VERSION)\n  set(PACKAGE_VERSION_EXACT TRUE)\nendif()\n")
endfunction()

# Builds one tree with the given cache settings, as its own project below the build folder.
macro(cooking_add_tree tree)
  set(_settings ${ARGN})
  while(_settings)
    list(POP_FRONT _settings _name _value)
    set(${_name} ${_value} CACHE STRING "set by cmake/deps/SourceTrees.cmake" FORCE)
  endwhile()
  add_subdirectory("${_trees}/${tree}" "${_deps}/${tree}" EXCLUDE_FROM_ALL SYSTEM)
endmacro()

# FreeType, HarfBuzz and tinyxml2: static, position-independent (they go into shared libraries).
set(BUILD_SHARED_LIBS OFF)
set(SKIP_INSTALL_ALL ON)
cooking_add_tree(freetype
  FT_DISABLE_ZLIB ON FT_DISABLE_BZIP2 ON FT_DISABLE_PNG ON FT_DISABLE_HARFBUZZ ON FT_DISABLE_BROTLI ON)
add_library(Freetype::Freetype ALIAS freetype)
cooking_redirect_package(Freetype 2.12.1)

cooking_add_tree(harfbuzz
  HB_HAVE_FREETYPE ON HB_BUILD_SUBSET OFF HB_BUILD_UTILS OFF HB_HAVE_GLIB OFF HB_HAVE_ICU OFF
  HB_HAVE_GOBJECT OFF SKIP_INSTALL_LIBRARIES ON SKIP_INSTALL_HEADERS ON)
add_library(harfbuzz::harfbuzz ALIAS harfbuzz)
cooking_redirect_package(harfbuzz 6.0.0)

cooking_add_tree(tinyxml2 tinyxml2_BUILD_TESTING OFF)
cooking_redirect_package(tinyxml2 9.0.0)

# SDL2 and its libraries.
if(EMSCRIPTEN)
  set(_shared OFF)
else()
  set(_shared ON)
endif()
option(COOKING_SDL_SHARED "build SDL2 and its libraries from their trees as shared libraries" ${_shared})
if(COOKING_SDL_SHARED)
  set(_static OFF)
else()
  set(_static ON)
endif()
set(BUILD_SHARED_LIBS ${COOKING_SDL_SHARED})
cooking_add_tree(SDL2
  SDL_SHARED ${COOKING_SDL_SHARED} SDL_STATIC ${_static} SDL_TEST OFF SDL2_DISABLE_INSTALL ON SDL2_DISABLE_UNINSTALL ON
  SDL2_DISABLE_SDL2MAIN ON)
cooking_redirect_package(SDL2 2.26.5)

cooking_add_tree(SDL2_image
  SDL2IMAGE_INSTALL OFF SDL2IMAGE_SAMPLES OFF SDL2IMAGE_TESTS OFF SDL2IMAGE_VENDORED OFF
  SDL2IMAGE_DEPS_SHARED OFF SDL2IMAGE_BACKEND_STB ON SDL2IMAGE_PNG ON SDL2IMAGE_PNG_SAVE ON
  SDL2IMAGE_AVIF OFF SDL2IMAGE_BMP OFF SDL2IMAGE_GIF OFF SDL2IMAGE_JPG OFF SDL2IMAGE_JXL OFF
  SDL2IMAGE_LBM OFF SDL2IMAGE_PCX OFF SDL2IMAGE_PNM OFF SDL2IMAGE_QOI OFF SDL2IMAGE_SVG ON
  SDL2IMAGE_TGA OFF SDL2IMAGE_TIF OFF SDL2IMAGE_WEBP OFF SDL2IMAGE_XCF OFF SDL2IMAGE_XPM OFF
  SDL2IMAGE_XV OFF)

cooking_add_tree(SDL2_mixer
  SDL2MIXER_INSTALL OFF SDL2MIXER_SAMPLES OFF SDL2MIXER_VENDORED OFF SDL2MIXER_DEPS_SHARED OFF
  SDL2MIXER_CMD OFF SDL2MIXER_MP3 ON SDL2MIXER_MP3_DRMP3 ON SDL2MIXER_MP3_MPG123 OFF
  SDL2MIXER_FLAC OFF SDL2MIXER_MOD OFF SDL2MIXER_MIDI OFF SDL2MIXER_OPUS OFF
  SDL2MIXER_VORBIS OFF SDL2MIXER_WAVE ON)

cooking_add_tree(SDL2_ttf
  SDL2TTF_INSTALL OFF SDL2TTF_SAMPLES OFF SDL2TTF_VENDORED OFF SDL2TTF_HARFBUZZ ON)
set(BUILD_SHARED_LIBS OFF)
# Built static, each names itself <name>::<name>-static: offer the one name the build uses.
foreach(_lib SDL2_image SDL2_mixer SDL2_ttf)
  if(NOT TARGET ${_lib}::${_lib})
    add_library(${_lib}::${_lib} ALIAS ${_lib})
  endif()
endforeach()

# The game includes <SDL2/SDL.h>, <SDL2/SDL_image.h>, ... as on a desktop system, where they sit
# in one SDL2/ folder. The source trees keep them at different places (SDL2's include/ and, for
# its generated SDL_config.h, its build folder; SDL2_mixer's include/; SDL2_image's and
# SDL2_ttf's tree tops), all of which the targets above already put on the include path. So an
# SDL2/ folder of one-line headers forwards each name to the real header.
set(_forward "${_deps}/include/SDL2")
file(GLOB _sdl_headers RELATIVE "${_trees}/SDL2/include" "${_trees}/SDL2/include/*.h")
list(APPEND _sdl_headers SDL_config.h SDL_revision.h)
foreach(_header IN LISTS _sdl_headers ITEMS SDL_image.h SDL_mixer.h SDL_ttf.h)
  set(_content "#include <${_header}>\n")
  if(EXISTS "${_forward}/${_header}")
    file(READ "${_forward}/${_header}" _old)
    if(_old STREQUAL _content)
      continue()
    endif()
  endif()
  file(WRITE "${_forward}/${_header}" "${_content}")
endforeach()
foreach(_header SDL_image.h SDL_mixer.h SDL_ttf.h)
  if(NOT EXISTS "${_trees}/SDL2_image/${_header}" AND NOT EXISTS "${_trees}/SDL2_mixer/include/${_header}"
     AND NOT EXISTS "${_trees}/SDL2_ttf/${_header}")
    message(FATAL_ERROR "${_header} is in none of the source trees in ${_trees}")
  endif()
endforeach()
if(TARGET SDL2)
  target_include_directories(SDL2 INTERFACE "$<BUILD_INTERFACE:${_deps}/include>")
else()
  target_include_directories(SDL2-static INTERFACE "$<BUILD_INTERFACE:${_deps}/include>")
endif()
