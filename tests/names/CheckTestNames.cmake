# Fails when a test of this build has a name that would change from build to build or that
# `ctest -R` cannot select plainly: printed parameter values (raw bytes of a parameter struct),
# spaces, or a parameterised case named only by its index ("/3") because its suite has no name
# generator. Run as: cmake -DCTEST=<ctest> -DBUILD_DIR=<build folder> -P CheckTestNames.cmake
execute_process(COMMAND ${CTEST} -N WORKING_DIRECTORY ${BUILD_DIR}
                OUTPUT_VARIABLE listing RESULT_VARIABLE listed)
if(NOT listed EQUAL 0)
  message(FATAL_ERROR "ctest -N failed in ${BUILD_DIR}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(bad "")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^ *Test +#[0-9]+: (.*)$")
    continue()
  endif()
  set(name "${CMAKE_MATCH_1}")
  if(NOT name MATCHES "^[A-Za-z0-9_./-]+$" OR name MATCHES "/[0-9]+$")
    string(APPEND bad "\n  ${name}")
  endif()
endforeach()
if(bad)
  message(FATAL_ERROR "test names that are not stable or not named by their suite:${bad}")
endif()
