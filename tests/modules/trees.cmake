# The desktop game built on SDL2 and its libraries from their source trees (the `trees` preset,
# cmake/deps/SourceTrees.cmake) plays the first level. ./test builds that configuration and
# names its build folder here as COOKING_TREES_DIR; the binary only has to exist when the
# test runs.
set(COOKING_TREES_DIR "" CACHE PATH "build folder of the trees preset, whose game the main build runs")
if(NOT COOKING_TREES_DIR OR COOKING_SOURCE_TREES)
  return()
endif()
add_test(NAME trees.plays_level_1_on_libraries_from_source
  COMMAND ${CMAKE_COMMAND} -DCOOKING=${COOKING_TREES_DIR}/app/cooking -DTREES_BUILD=${COOKING_TREES_DIR}
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/trees-run -P ${CMAKE_CURRENT_SOURCE_DIR}/trees/PlaysOnSourceTrees.cmake)
set_tests_properties(trees.plays_level_1_on_libraries_from_source PROPERTIES LABELS trees TIMEOUT 300)
