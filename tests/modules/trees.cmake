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

# The source trees come only from the files whose sha256 the fetch script pins.
add_test(NAME trees.a_source_package_file_that_does_not_match_its_pin_is_refused
  COMMAND ${CMAKE_COMMAND} -DSCRIPT=${CMAKE_SOURCE_DIR}/scripts/fetch_sources.sh
          -DDOWNLOADS=${CMAKE_SOURCE_DIR}/third_party/src/.downloads -DWORK=${CMAKE_CURRENT_BINARY_DIR}/tampered-sources
          -P ${CMAKE_CURRENT_SOURCE_DIR}/trees/RefusesTamperedSource.cmake)
set_tests_properties(trees.a_source_package_file_that_does_not_match_its_pin_is_refused PROPERTIES LABELS trees)
