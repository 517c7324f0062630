# The libraries the game is built on, under their upstream CMake target names:
#   SDL2::SDL2, SDL2_image::SDL2_image, SDL2_mixer::SDL2_mixer, SDL2_ttf::SDL2_ttf,
#   Freetype::Freetype, harfbuzz::harfbuzz, tinyxml2::tinyxml2.
# Either the system's (Debian's packages with their CMake config files: SystemLibraries.cmake) or
# built here from the source trees that scripts/fetch_sources.sh unpacks (SourceTrees.cmake):
# set COOKING_SOURCE_TREES to that folder (the `trees` preset does; the Android app's build always
# does). Everything after this file names only those targets, so both ways share one path.
set(COOKING_SOURCE_TREES "" CACHE PATH
    "folder of the libraries' source trees (scripts/fetch_sources.sh); empty: the system's libraries")
if(ANDROID AND NOT COOKING_SOURCE_TREES)
  message(FATAL_ERROR "The Android build needs COOKING_SOURCE_TREES (scripts/fetch_sources.sh; docs/android.md)")
endif()
if(COOKING_SOURCE_TREES)
  include(${CMAKE_CURRENT_LIST_DIR}/SourceTrees.cmake)
else()
  include(${CMAKE_CURRENT_LIST_DIR}/SystemLibraries.cmake)
endif()
