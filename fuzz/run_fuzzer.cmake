# Runs one libFuzzer binary for a bounded time on a fresh copy of its seed files and fails when
# it finds a crash, a leak, a timeout or runs out of memory. Called by ctest:
#   cmake -DFUZZER=... -DWORK_DIR=... -DSEED_DIRS=a|b -DSEED_PATTERN=*.plist
#         [-DDICTIONARY=...] -DSECONDS=20 -P run_fuzzer.cmake
if(NOT EXISTS "${FUZZER}")
  message(FATAL_ERROR "fuzzer ${FUZZER} is not built (cmake --preset fuzz && cmake --build --preset fuzz --target fuzz_targets)")
endif()

# The corpus grows while fuzzing, so it lives in the build tree and starts from the seeds each run.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/corpus" "${WORK_DIR}/artifacts")
string(REPLACE "|" ";" seed_dirs "${SEED_DIRS}")
set(seed_count 0)
foreach(dir ${seed_dirs})
  file(GLOB seeds "${dir}/${SEED_PATTERN}")
  foreach(seed ${seeds})
    get_filename_component(base "${seed}" NAME)
    configure_file("${seed}" "${WORK_DIR}/corpus/${base}" COPYONLY)
    math(EXPR seed_count "${seed_count} + 1")
  endforeach()
endforeach()
if(seed_count EQUAL 0)
  message(FATAL_ERROR "no seed files matching ${SEED_PATTERN} in ${SEED_DIRS}")
endif()

set(args -max_total_time=${SECONDS} -rss_limit_mb=2048 -timeout=10
    -print_final_stats=1 -artifact_prefix=${WORK_DIR}/artifacts/)
if(DICTIONARY)
  list(APPEND args -dict=${DICTIONARY})
endif()
message(STATUS "fuzzing ${FUZZER} for ${SECONDS} s on ${seed_count} seed files")
execute_process(COMMAND "${FUZZER}" ${args} "${WORK_DIR}/corpus" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  file(GLOB artifacts "${WORK_DIR}/artifacts/*")
  message(FATAL_ERROR "${FUZZER} failed (exit ${rc}); inputs that broke it: ${artifacts}")
endif()
