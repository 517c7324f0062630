# Gathers what the game in a browser reads into OUT, laid out as the page's file system:
#   OUT/Resources        what the game reads of the resource folder (cmake/GameFiles.cmake, the
#                        list the desktop install and the Android assets take), and in its fonts/
#                        the game's font with its licence (found there like any font: docs/fonts.md)
#   OUT/art              the drawn pictures (the art folder's PNGs)
# Run with cmake -DSOURCE=<checkout> -DART=<art folder> -DFONT=<font file> -DFONT_LICENCE=<text>
#                -DOUT=<folder> -P cmake/web/GatherFiles.cmake
cmake_minimum_required(VERSION 3.25)
foreach(_file "${FONT}" "${FONT_LICENCE}")
  if(NOT EXISTS "${_file}")
    message(FATAL_ERROR "${_file} is not there (Debian: fonts-quicksand, which scripts/deps.sh installs)")
  endif()
endforeach()
include(${SOURCE}/cmake/GameFiles.cmake)

file(REMOVE_RECURSE "${OUT}")
cooking_game_files("${SOURCE}/Resources" _files)
foreach(_file IN LISTS _files)
  cmake_path(GET _file PARENT_PATH _dir)
  file(COPY "${SOURCE}/Resources/${_file}" DESTINATION "${OUT}/Resources/${_dir}")
endforeach()
file(MAKE_DIRECTORY "${OUT}/art")
file(GLOB _pictures "${ART}/*.png")
if(_pictures)
  file(COPY ${_pictures} DESTINATION "${OUT}/art")
endif()
cmake_path(GET FONT STEM _font_stem)
file(COPY "${FONT}" DESTINATION "${OUT}/Resources/fonts")
configure_file("${FONT_LICENCE}" "${OUT}/Resources/fonts/${_font_stem}-licence.txt" COPYONLY)
