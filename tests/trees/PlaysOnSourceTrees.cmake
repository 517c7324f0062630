# The game of the `trees` build: it loads SDL2, SDL2_image, SDL2_mixer and SDL2_ttf from that
# build (not the system's), the autoplay plays the first level to its end, and the picture of
# the last screen (drawn with those libraries, text included, saved by SDL2_image) is a PNG.
#   cmake -DCOOKING=<exe> -DTREES_BUILD=<build folder> -DWORK=<scratch folder> -P PlaysOnSourceTrees.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT EXISTS "${COOKING}")
  message(FATAL_ERROR "${COOKING} is not built (cmake --build --preset trees)")
endif()

execute_process(COMMAND ldd "${COOKING}" OUTPUT_VARIABLE _ldd RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "ldd ${COOKING} failed:\n${_ldd}")
endif()
foreach(_lib SDL2 SDL2_image SDL2_mixer SDL2_ttf)
  string(REGEX MATCH "lib${_lib}-2\\.0\\.so\\.0 => ([^ ]*)" _line "${_ldd}")
  if(NOT CMAKE_MATCH_1)
    message(FATAL_ERROR "${COOKING} does not load lib${_lib}:\n${_ldd}")
  endif()
  cmake_path(IS_PREFIX TREES_BUILD "${CMAKE_MATCH_1}" NORMALIZE _ours)
  if(NOT _ours)
    message(FATAL_ERROR "${COOKING} loads lib${_lib} from ${CMAKE_MATCH_1}, not from ${TREES_BUILD}")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")
execute_process(
  COMMAND "${COOKING}" --headless --autoplay --levels 1 --data "${WORK}/data" --shot "${WORK}/last.png"
  RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err TIMEOUT 240)
if(NOT _rc EQUAL 0 OR NOT "${_out}${_err}" MATCHES "levels 1 to 1 played to the end")
  message(FATAL_ERROR "the autoplay of level 1 ended with ${_rc}:\n${_out}${_err}")
endif()
file(READ "${WORK}/last.png" _head LIMIT 8 HEX)
file(SIZE "${WORK}/last.png" _size)
if(NOT _head STREQUAL "89504e470d0a1a0a" OR _size LESS 10000)
  message(FATAL_ERROR "${WORK}/last.png is not a picture of the screen (${_size} bytes)")
endif()
message(STATUS "level 1 played on the source-tree libraries; last screen: ${WORK}/last.png (${_size} bytes)")
