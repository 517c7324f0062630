# Short libFuzzer runs as ordinary tests. ./test builds the fuzz preset first and passes its
# build folder as COOKING_FUZZ_DIR; the binary only has to exist when the test runs.
if(NOT COOKING_FUZZ_DIR)
  return()
endif()

add_test(NAME particle_config_fuzz_short
  COMMAND ${CMAKE_COMMAND}
    -DFUZZER=${COOKING_FUZZ_DIR}/particle_config_fuzz
    -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/fuzz/particle_config
    "-DSEED_DIRS=${CMAKE_SOURCE_DIR}/Resources|${CMAKE_SOURCE_DIR}/fuzz/corpus/particle_config"
    -DSEED_PATTERN=*.plist
    -DDICTIONARY=${CMAKE_SOURCE_DIR}/fuzz/particle_config.dict
    -DSECONDS=20
    -P ${CMAKE_SOURCE_DIR}/fuzz/run_fuzzer.cmake)
set_tests_properties(particle_config_fuzz_short PROPERTIES LABELS fuzz TIMEOUT 180)

# The other parsers of outside input, 15 s each, each from its own seed corpus in fuzz/corpus/.
foreach(target store manifest png_header script)
  add_test(NAME ${target}_fuzz_short
    COMMAND ${CMAKE_COMMAND}
      -DFUZZER=${COOKING_FUZZ_DIR}/${target}_fuzz
      -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/fuzz/${target}
      -DSEED_DIRS=${CMAKE_SOURCE_DIR}/fuzz/corpus/${target}
      -DSEED_PATTERN=*
      -DSECONDS=15
      -P ${CMAKE_SOURCE_DIR}/fuzz/run_fuzzer.cmake)
  set_tests_properties(${target}_fuzz_short PROPERTIES LABELS fuzz TIMEOUT 180)
endforeach()
