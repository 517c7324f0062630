# Makes the Android app's asset folder: what the game reads from the resource folder
# (cmake/GameFiles.cmake), the drawn pictures (the art folder's PNGs), the game's font with its
# licence in fonts/, and the index the game unpacks them by (AssetIndex.cmake). The folder is
# made afresh each time, so nothing else reaches the APK.
#
#   cmake -DRESOURCES=<Resources> -DART=<art folder> -DFONT=<font file> -DFONT_LICENCE=<text>
#         -DOUT=<asset folder> -P cmake/android/GameAssets.cmake
#
# The Gradle build runs it; the desktop tests run it as well.
cmake_minimum_required(VERSION 3.25)
foreach(_var RESOURCES ART FONT FONT_LICENCE OUT)
  if(NOT ${_var})
    message(FATAL_ERROR "usage: cmake -DRESOURCES= -DART= -DFONT= -DFONT_LICENCE= -DOUT= -P GameAssets.cmake (${_var} missing)")
  endif()
endforeach()
foreach(_file "${FONT}" "${FONT_LICENCE}")
  if(NOT EXISTS "${_file}")
    message(FATAL_ERROR "${_file} is not there (Debian: fonts-quicksand, which scripts/deps.sh installs)")
  endif()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/../GameFiles.cmake)

file(REMOVE_RECURSE "${OUT}")
cooking_game_files("${RESOURCES}" _files)
foreach(_file IN LISTS _files)
  cmake_path(GET _file PARENT_PATH _dir)
  file(COPY "${RESOURCES}/${_file}" DESTINATION "${OUT}/${_dir}")
endforeach()
file(GLOB _pictures "${ART}/*.png")
if(NOT _pictures)
  message(FATAL_ERROR "${ART} has no drawn pictures")
endif()
file(COPY ${_pictures} DESTINATION "${OUT}")
# The font, found by its family name like any font in fonts/ (docs/fonts.md), and the licence
# that must go with it.
cmake_path(GET FONT FILENAME _font_name)
cmake_path(GET FONT STEM _font_stem)
file(COPY "${FONT}" DESTINATION "${OUT}/fonts")
configure_file("${FONT_LICENCE}" "${OUT}/fonts/${_font_stem}-licence.txt" COPYONLY)
execute_process(COMMAND ${CMAKE_COMMAND} -DFOLDERS=${OUT} -DOUT=${OUT}/resources.index
                        -P ${CMAKE_CURRENT_LIST_DIR}/AssetIndex.cmake RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "the asset index could not be written")
endif()
